/*
 * Exercises the FileSystem singleton on real files: finding names through search paths, reading,
 * reporting missing names and writing atomically. The fixture lays out two search folders that
 * hold one name in common, so the path or text that comes back shows which folder won. The
 * singleton outlives each test, so its settings are saved before the test body and put back after
 * it. Tests that care about logging capture the lines and compare their text or count.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using vx::FileSystem;

namespace {

class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = fs().searchPaths();
        savedWritable_ = fs().writablePath();
        // A missing name is logged only once until this reset, so a name already missed by an
        // earlier test would otherwise stay silent here.
        fs().resetMissingLog();
        tmp.write("first/shared.txt", "from first");
        tmp.write("second/shared.txt", "from second");
        tmp.write("second/only-second.txt", "only second");
        tmp.write("first/sub/nested.txt", "nested");
        tmp.write("second/dir-named.txt/inner", "x");  // a directory under a file's name
        fs().setSearchPaths({tmp.file("first"), tmp.file("second")});
    }
    void TearDown() override {
        fs().setSearchPaths(saved_);
        fs().setWritablePath(savedWritable_);
        // The observers set by the tests capture a local vector that is gone once the test body
        // returns, so a later write must not call them.
        fs().setWriteObserver(nullptr);
    }
    static FileSystem& fs() { return FileSystem::instance(); }

    // As a member, the directory is destroyed only after TearDown has pointed the singleton away
    // from it.
    vxtest::TempDir tmp;
    std::vector<std::string> saved_;
    std::string savedWritable_;
};

TEST_F(FileSystemTest, FindsNamesThroughSearchPathsInOrder) {
    struct Case {
        const char* name;
        std::string expected;  // "" = not found
    } cases[] = {
        {"shared.txt", tmp.file("first/shared.txt")},
        {"only-second.txt", tmp.file("second/only-second.txt")},
        {"sub/nested.txt", tmp.file("first/sub/nested.txt")},
        {"dir-named.txt", ""},  // directories are not files
        {"absent.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fs().findFile(c.name), c.expected) << c.name;

    // The path is already second in the list, so asking for it at the front must not make a third
    // entry.
    fs().addSearchPath(tmp.file("second"), /*front=*/true);  // already present: no duplicate
    EXPECT_EQ(fs().searchPaths().size(), 2u);
    // With the order reversed, shared.txt must now come from second, although the loop above found
    // it in first. The trailing slash must not turn into a double one in the result.
    fs().setSearchPaths({tmp.file("second/"), tmp.file("first")});
    EXPECT_EQ(fs().findFile("shared.txt"), tmp.file("second/shared.txt"));
    EXPECT_EQ(*fs().readText("shared.txt"), "from second");
}

// A player's folder holding a folder or a FIFO under a pack file's name: the pack's file is used,
// and one line says which path was passed over and what it is.
TEST_F(FileSystemTest, SomethingThatIsNoFileIsPassedOverWithOneLine) {
    tmp.write("second/bg.png", "pack picture");
    tmp.write("second/click.mp3", "pack sound");
    std::filesystem::create_directories(tmp.file("first/bg.png"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // lookup that opened it that way would hang.
    ASSERT_EQ(::mkfifo(tmp.file("first/click.mp3").c_str(), 0644), 0);
    vxtest::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fs().findFile("bg.png"), tmp.file("second/bg.png"));
        EXPECT_EQ(fs().findFile("click.mp3"), tmp.file("second/click.mp3"));
        // Dropping the remembered answers makes each round search again and meet the same two
        // obstacles. Three rounds still give two lines, so the report is once per path, not once
        // per search.
        fs().forgetFound();
    }
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "FileSystem: \"" + tmp.file("first/bg.png") + "\" is a folder, not a file; passed over",
                  "FileSystem: \"" + tmp.file("first/click.mp3") + "\" is a FIFO, not a file; passed over",
              }));
}

TEST_F(FileSystemTest, WhereANameWasFoundHoldsUntilAFileIsWrittenWhereNamesAreLookedFor) {
    EXPECT_EQ(fs().findFile("only-second.txt"), tmp.file("second/only-second.txt"));
    EXPECT_EQ(fs().findFile("later.txt"), "");
    tmp.write("second/later.txt", "made after a miss");
    EXPECT_EQ(fs().findFile("later.txt"), tmp.file("second/later.txt")) << "a miss is not remembered";

    // This folder is not a search path, so a file of the same name written there must not change
    // the answer. The write into first below must change it, because first is searched before
    // second.
    const std::string outside = tmp.file("elsewhere/only-second.txt");
    ASSERT_TRUE(fs().writeFileAtomic(outside, "x", 1));
    EXPECT_EQ(fs().findFile("only-second.txt"), tmp.file("second/only-second.txt"));
    const std::string first = tmp.file("first/only-second.txt");
    ASSERT_TRUE(fs().writeFileAtomic(first, "now first", 9));
    EXPECT_EQ(fs().findFile("only-second.txt"), first) << "a write under a search path is seen";
}

TEST_F(FileSystemTest, AbsoluteNamesBypassSearchPaths) {
    vxtest::TempDir elsewhere;
    // The explicit length is needed because the text starts with a null byte, which would
    // otherwise end it at once.
    elsewhere.write("abs.bin", std::string("\0\1\2", 3));
    EXPECT_EQ(fs().findFile(elsewhere.file("abs.bin")), elsewhere.file("abs.bin"));
    auto bytes = fs().readBytes(elsewhere.file("abs.bin"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 1, 2}));
    // An absolute name is not re-rooted under a search path.
    EXPECT_EQ(fs().findFile(tmp.path() + "shared.txt"), "");
}

// Three different calls miss ghost.png but share one line. The silent probe of other.png must not
// use up that name's line, so the read after it still logs, which makes two; after the reset
// ghost.png adds the third.
TEST_F(FileSystemTest, MissingNameIsLoggedOncePerName) {
    vxtest::LogCapture log;
    EXPECT_FALSE(fs().readBytes("ghost.png"));
    EXPECT_FALSE(fs().readText("ghost.png"));
    EXPECT_EQ(fs().fullPathForFilename("ghost.png"), "");
    EXPECT_FALSE(fs().isFileExist("other.png"));  // probing is silent
    EXPECT_FALSE(fs().readBytes("other.png"));
    ASSERT_EQ(log.records().size(), 2u);
    EXPECT_EQ(log.texts()[0], "FileSystem: \"ghost.png\" not found");
    EXPECT_EQ(log.texts()[1], "FileSystem: \"other.png\" not found");
    fs().resetMissingLog();
    EXPECT_FALSE(fs().readBytes("ghost.png"));
    EXPECT_EQ(log.records().size(), 3u);
}

TEST_F(FileSystemTest, AtomicWriteCreatesDirectoriesReplacesAndReports) {
    std::vector<std::string> reported;
    fs().setWriteObserver([&](const std::string& p) { reported.push_back(p); });
    fs().setWritablePath(tmp.file("data/deeper"));
    // The path was set without a trailing slash and must come back with one, since the file name
    // is appended to it directly below.
    EXPECT_EQ(fs().writablePath(), tmp.file("data/deeper/"));

    const std::string target = fs().writablePath() + "out.bin";
    ASSERT_TRUE(fs().writeFileAtomic(target, "old", 3));
    ASSERT_TRUE(fs().writeFileAtomic(target, "newer", 5));
    EXPECT_EQ(tmp.read("data/deeper/out.bin"), "newer");
    ASSERT_TRUE(fs().replaceFileContents(target, "quiet", 5));  // not a game file: not reported
    EXPECT_EQ(tmp.read("data/deeper/out.bin"), "quiet");
    // The target appears twice, once for each writeFileAtomic, including the one that replaced an
    // existing file.
    EXPECT_EQ(reported, (std::vector<std::string>{target, target}));

    std::vector<std::string> left;  // no temporaries left behind
    for (const auto& e : std::filesystem::directory_iterator(fs().writablePath()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"out.bin"});
}

TEST_F(FileSystemTest, FailedWriteLeavesOldFileAndNoTemporary) {
    std::vector<std::string> reported;
    fs().setWriteObserver([&](const std::string& p) { reported.push_back(p); });
    vxtest::TempDir dir;
    dir.write("keep.txt", "original");
    vxtest::LogCapture log;

    // Writing over a directory fails at the rename.
    dir.write("occupied/child", "c");
    EXPECT_FALSE(fs().writeFileAtomic(dir.file("occupied"), "data", 4));
    // A parent that is a regular file cannot be created.
    EXPECT_FALSE(fs().writeFileAtomic(dir.file("keep.txt/inside.txt"), "data", 4));

    // A write that runs out of room halfway (file size limit; applies to root too).
    std::string big(1 << 16, 'x');
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process when a write passes the limit. With it ignored, the
    // write call returns an error that the code under test can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, so it can be raised again without privileges. The 65536 bytes of
    // big cannot fit in 1024, so the write breaks off partway.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    bool wrote = fs().writeFileAtomic(dir.file("keep.txt"), big.data(), big.size());
    // The limit covers the whole process, so it is lifted before anything else writes to a file,
    // such as redirected test output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);

    EXPECT_EQ(dir.read("keep.txt"), "original");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"keep.txt", "occupied"}));
    EXPECT_TRUE(reported.empty());
    // One line for each of the three failed writes: onto the directory, below a regular file, and
    // past the size limit.
    EXPECT_EQ(log.records().size(), 3u);
}

}  // namespace
