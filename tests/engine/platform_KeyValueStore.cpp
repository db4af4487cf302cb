/*
 * Checks a store of typed settings that is held in memory and written to a text file by flush. The
 * store is one instance for the whole process, so the fixture points it at a file in a temporary
 * folder and away again afterwards. Setting the path drops what is in memory and reads the file,
 * which stands in for a restart. The tests take values through set, flush and reopen, then disturb
 * that path with failed writes, damaged lines, leftover temporaries and missing permissions. Some
 * fork or change process limits and file owners, so they need a POSIX system.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using vx::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { kv().setFilePath(file()); }
    // An empty path selects the default file, so the store no longer points into the temporary
    // folder when that goes away.
    void TearDown() override { kv().setFilePath(""); }
    static KeyValueStore& kv() { return KeyValueStore::instance(); }
    std::string file() const { return tmp.file("settings.kv"); }
    // Forget memory and read the file again, as a new process would.
    void reopen() { kv().setFilePath(file()); }

    vxtest::TempDir tmp;
};

TEST_F(KeyValueStoreTest, EveryTypeRoundTripsThroughTheFileBitExact) {
    // Negative zero, the smallest and largest values and an infinity are here because a careless
    // text form loses their sign or their last bits.
    const float floats[] = {0.9f,
                            1.0f,
                            0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.1, 1.0 / 3.0, -1e-300, 1e308, std::numeric_limits<double>::denorm_min(),
                              -0.0};
    const int ints[] = {0, -1, 84, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Most of these hold characters that could be mistaken for the file's own syntax: =, line
    // breaks, backslashes, outer blanks and #. The length 11 counts ten characters and the
    // literal's terminator, so that string also ends in a zero byte.
    const std::string strings[] = {"",
                                   "plain",
                                   "a=b=c",
                                   "line\nbreak\r\n",
                                   "back\\slash\\n",
                                   "\ttab  ",
                                   std::string("nul\0byte\x01\x7f", 11),
                                   "Grüße ✓",
                                   " lead",
                                   "# not a comment"};
    // A key is a letter for the type and the row's index, which is how the loops after reopen()
    // find it again.
    for (size_t i = 0; i < std::size(floats); ++i) kv().setFloatForKey("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) kv().setDoubleForKey("d" + std::to_string(i), doubles[i]);
    for (size_t i = 0; i < std::size(ints); ++i) kv().setIntegerForKey("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) kv().setStringForKey("s" + std::to_string(i), strings[i]);
    kv().setBoolForKey("yes", true);
    kv().setBoolForKey("no", false);
    const std::string oddKey = "key with = and\nnewline";
    // Kept out of the table because only its being a NaN is checked later, not its bits.
    kv().setFloatForKey("nan", std::numeric_limits<float>::quiet_NaN());
    kv().setStringForKey(oddKey, "v");
    ASSERT_TRUE(kv().flush());
    // This has to be a copy, since reopen() replaces the store's own entries.
    auto before = kv().allEntries();

    reopen();
    // Bits are compared because -0.0 == 0.0 would hide a lost sign. The default 7 is in none of
    // the number tables, so a key that was not loaded cannot pass by chance.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(kv().getFloatForKey("f" + std::to_string(i), 7.f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    for (size_t i = 0; i < std::size(doubles); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(kv().getDoubleForKey("d" + std::to_string(i), 7.0)),
                  std::bit_cast<uint64_t>(doubles[i]))
            << doubles[i];
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(kv().getIntegerForKey("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(kv().getStringForKey("s" + std::to_string(i), "x"), strings[i]);
    EXPECT_TRUE(kv().getBoolForKey("yes", false));
    EXPECT_FALSE(kv().getBoolForKey("no", true));
    EXPECT_TRUE(std::isnan(kv().getFloatForKey("nan")));
    EXPECT_EQ(kv().getStringForKey(oddKey), "v");
    EXPECT_EQ(kv().allEntries().size(), before.size());
    // Values were compared above; this loop checks that the types survive as well, so a float does
    // not come back as a double or a string.
    for (const auto& [key, entry] : before) {
        ASSERT_TRUE(kv().allEntries().count(key)) << key;
        EXPECT_EQ(kv().allEntries().at(key).type(), entry.type()) << key;
    }
    // One key a line, whatever the values hold.
    std::string text = tmp.read("settings.kv");
    // One line for each entry and one that holds none. An unescaped line break in a key or a
    // string would raise the count.
    EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\n')), before.size() + 1);
}

TEST_F(KeyValueStoreTest, GettersConvertBetweenTypesOrAnswerTheDefault) {
    kv().setIntegerForKey("int", 3);
    kv().setFloatForKey("float", 3.75f);
    kv().setBoolForKey("bool", true);
    // Blanks around a number do not stop the conversion to 12, but the string form keeps them.
    kv().setStringForKey("numeric", " 12 ");
    kv().setStringForKey("word", "abc");
    // Too large for an int, so that getter answers its default, while the double, bool and string
    // forms still work.
    kv().setDoubleForKey("huge", 1e20);
    kv().setFloatForKey("nan", std::nanf(""));
    struct Case {
        const char* key;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    } cases[] = {
        {"int", 3, 3.0, true, "3"},           {"float", 3, 3.75, true, "3.75"},
        {"bool", 1, 1.0, true, "true"},       {"numeric", 12, 12.0, true, " 12 "},
        {"word", -5, -5.0, false, "abc"},     {"huge", -5, 1e20, true, "1e+20"},
        {"missing", -5, -5.0, false, "dflt"},
    };
    // The defaults are -5, false and "dflt". Where the table shows -5 the value had no such form:
    // "abc" is no number, and 1e20 does not fit an int.
    for (const auto& c : cases) {
        EXPECT_EQ(kv().getIntegerForKey(c.key, -5), c.asInt) << c.key;
        EXPECT_EQ(kv().getDoubleForKey(c.key, -5.0), c.asDouble) << c.key;
        EXPECT_EQ(kv().getBoolForKey(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(kv().getStringForKey(c.key, "dflt"), c.asString) << c.key;
    }
    // A NaN has no integer form, so the default 9 comes back.
    EXPECT_EQ(kv().getIntegerForKey("nan", 9), 9);
    EXPECT_TRUE(kv().getBoolForKey("nan", true));
    kv().deleteValueForKey("int");
    EXPECT_FALSE(kv().hasKey("int"));
    EXPECT_EQ(kv().getIntegerForKey("int", 42), 42);
}

TEST_F(KeyValueStoreTest, DefaultFileLivesInTheWritableDirectory) {
    // The writable directory is shared by the process, so it is remembered here and put back on
    // the last line.
    std::string savedWritable = vx::FileSystem::instance().writablePath();
    vx::FileSystem::instance().setWritablePath(tmp.file("data"));
    kv().setFilePath("");
    EXPECT_EQ(kv().filePath(), tmp.file("data/settings.kv"));
    kv().setFloatForKey("Scale_Ratio", 1.0f);
    EXPECT_TRUE(kv().flush());  // creates the directory on demand
    // A line is the type, a blank, the key, = and the value; 1.0f is written as plain 1.
    EXPECT_EQ(tmp.read("data/settings.kv").find("float Scale_Ratio=1\n") != std::string::npos, true);
    vx::FileSystem::instance().setWritablePath(savedWritable);
}

// Answers the file's inode number, or 0 if stat fails. Two different numbers for one path mean
// that another file has taken the name.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(KeyValueStoreTest, FlushReplacesTheFileByRenameAndLeavesNoTemporary) {
    kv().setBoolForKey("Ad_Gravity_Bottom", false);
    ASSERT_TRUE(kv().flush());
    ino_t first = inodeOf(file());
    // The value differs from the first flush, so the read at the end can tell which of the two
    // files it got.
    kv().setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(kv().flush());
    EXPECT_NE(inodeOf(file()), first);  // a new file took the name; the old one was never rewritten in place
    EXPECT_EQ(tmp.list(), std::vector<std::string>{"settings.kv"});
    reopen();
    EXPECT_TRUE(kv().getBoolForKey("Ad_Gravity_Bottom"));
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsTheOldFileAndTheKeysInMemory) {
    kv().setStringForKey("keep", "me");
    ASSERT_TRUE(kv().flush());
    const std::string old = tmp.read("settings.kv");
    // 65536 bytes in one value, far more than the limit of 4096 set below, so the write cannot
    // finish.
    kv().setStringForKey("big", std::string(1 << 16, 'x'));

    vxtest::LogCapture log;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error that flush can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    small.rlim_cur = 4096;  // the disk "fills up" halfway through the write
    setrlimit(RLIMIT_FSIZE, &small);
    bool flushed = kv().flush();
    // Limit and handler go back before the first check, because other files written by this
    // process, a test report for one, fall under the same limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_EQ(tmp.read("settings.kv"), old);
    EXPECT_EQ(tmp.list(), std::vector<std::string>{"settings.kv"});
    EXPECT_EQ(kv().getStringForKey("big").size(), size_t(1 << 16));
    // The value that could not be saved is still in memory, so a second flush under the old limit
    // writes it without its being set again.
    EXPECT_TRUE(kv().flush());
    reopen();
    EXPECT_EQ(kv().getStringForKey("keep"), "me");
    EXPECT_EQ(kv().getStringForKey("big").size(), size_t(1 << 16));
}

TEST_F(KeyValueStoreTest, DamagedFilesGiveDefaultsAndKeepEveryReadableKey) {
    std::string binary;
    // A repeatable pattern. As 73 is odd, the sequence runs through all 256 byte values, zero
    // bytes and line breaks included.
    for (int i = 0; i < 512; ++i) binary += char((i * 73 + 11) & 0xff);
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::pair<std::string, std::string>> readable;  // key -> text
        bool backup;                                                // the original is kept as .corrupt
    } cases[] = {
        {"missing", "", {}, false},
        {"empty", "", {}, false},
        {"binary", binary, {}, true},
        {"text garbage", "hello world\nthis is = not settings\n", {}, true},
        {"good and bad lines",
         "# key-value store\n"
         "float Scale_Ratio=0.9\n"
         "int broken=12x\n"
         "colour hue=red\n"
         "bool Ad_Gravity_Bottom=true\r\n"
         "string bad\\qescape=1\n"
         "bool maybe=yes\n"
         "=novalue\n"
         "string name=Anna \\x41\n"
         "float cut=",
         {{"Scale_Ratio", "0.9"}, {"Ad_Gravity_Bottom", "true"}, {"name", "Anna A"}},
         true},
    };
    // Of the ten lines in the last case three are readable: the \r at a line's end is dropped, and
    // \x41 turns "Anna" into "Anna A". A number with letters after it, an unknown type, an unknown
    // escape, "yes" for a bool, a missing key and a missing value each cost only their own line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir dir;
        const std::string path = dir.file("settings.kv");
        // "missing" leaves the folder bare, while "empty" has a file of no bytes; both must give
        // defaults and no backup.
        if (std::string(c.what) != "missing") dir.write("settings.kv", c.content);
        vxtest::LogCapture log;
        kv().setFilePath(path);
        EXPECT_EQ(kv().allEntries().size(), c.readable.size());
        for (const auto& [key, text] : c.readable) EXPECT_EQ(kv().getStringForKey(key), text) << key;
        // The last case holds "int broken=12x", which must not be read as 12.
        EXPECT_EQ(kv().getIntegerForKey("broken", 5), 5);
        // One line for each case, however many of its lines are bad.
        EXPECT_EQ(log.records().size(), 1u);

        kv().setIntegerForKey("added", 1);
        ASSERT_TRUE(kv().flush());
        // Setting the same path again reads the file that flush has just written.
        kv().setFilePath(path);
        EXPECT_EQ(kv().allEntries().size(), c.readable.size() + 1);
        for (const auto& [key, text] : c.readable) EXPECT_EQ(kv().getStringForKey(key), text) << key;
        EXPECT_EQ(kv().getIntegerForKey("added"), 1);
        EXPECT_EQ(log.records().size(), 1u);  // the rewritten file reads cleanly
        // The rewritten file holds only the readable keys and the added one, so the backup must
        // have the original bytes, bad lines included.
        if (c.backup)
            EXPECT_EQ(dir.read("settings.kv.corrupt"), c.content);
        else
            EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.kv"});
    }
}

// A pid that surely names no process: a child that has exited and been reaped.
pid_t deadPid() {
    pid_t pid = ::fork();
    // _exit skips exit handlers and buffered output copied from the parent. The pid is free only
    // after the waitpid below: until then the dead child is a zombie and still counts as a
    // process.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(KeyValueStoreTest, StartUpRemovesTemporariesThatKilledWritersLeft) {
    kv().setIntegerForKey("kept", 7);
    ASSERT_TRUE(kv().flush());
    const std::string dead = std::to_string(deadPid());
    const std::string own = std::to_string(::getpid());
    // These must go. They have the form name, pid, number, with a pid that is dead, too large to
    // be one, or this process's own, which is not flushing at this moment.
    const std::vector<std::string> stale = {
        "settings.kv.tmp." + dead + ".0", "settings.kv.tmp." + dead + ".12", "settings.kv.tmp." + own + ".3",
        "settings.kv.tmp.99999999999999999999.1"};
    // These must stay: the backup, a running process's temporary, another store's file, and names
    // that do not fit the form because the pid is no number, the last part is lacking or there is
    // one part too many.
    const std::vector<std::string> others = {
        "settings.kv.corrupt",
        "settings.kv.tmp.1.0",  // pid 1 is always running: another writer may be mid-flush
        "settings.kv.tmp.x.1",         "settings.kv.tmp." + dead, "settings.kv.tmp." + dead + ".1.2",
        "other.kv.tmp." + dead + ".0",
    };
    for (const auto& name : stale) tmp.write(name, "int kept=");  // half-written
    for (const auto& name : others) tmp.write(name, "x");

    vxtest::LogCapture log;
    reopen();
    EXPECT_EQ(kv().getIntegerForKey("kept"), 7);
    // The 4 is the size of `stale`, written out in the text, so a name added there needs a new
    // number here.
    EXPECT_EQ(log.count("removed 4 stale temporary file(s)"), 1u);
    std::vector<std::string> expected = others;
    expected.push_back("settings.kv");
    // The folder listing is compared in order, so the expected names are sorted first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tmp.list(), expected);

    log.clear();
    reopen();
    EXPECT_EQ(kv().getIntegerForKey("kept"), 7);
    EXPECT_EQ(log.records().size(), 0u);  // nothing left to remove, nothing to say
}

// Runs `body` in a child process that cannot read past file permissions (as "nobody" when the
// tests run as root, who ignores them) and answers what it wrote to `out`.
std::string asUnprivilegedChild(const std::function<void(std::string& out)>& body) {
    // The body works on a forked copy of the store, so its changes and any failed check stay in
    // the child. Only the text written to the pipe comes back, which is why the body reports and
    // the parent checks.
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        // The group has to change first: once setuid has given up root, setgid would be refused.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            out = "cannot drop privileges";
        else
            body(out);
        (void)!::write(fds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    // read answers 0 once all write ends are closed, which is why the parent has closed its own.
    // Reading comes before waitpid, because a child with more text than the pipe holds would block
    // while the parent waited for it.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return out;
}

TEST_F(KeyValueStoreTest, AFileThatMayNotBeReadIsReportedAsSuchAndKept) {
    namespace fs = std::filesystem;
    const std::string original = "bool Ad_Gravity_Bottom=true\n";
    struct Case {
        const char* what;
        std::string file;   // relative to the temp dir
        std::string chmod;  // what loses its permissions
        // A printf format; %s takes the full path, known only at run time.
        const char* line;
        bool flushes;  // the folder is writable: the new file replaces it, the original set aside
    } cases[] = {
        {"file without read permission", "data/settings.kv", "data/settings.kv",
         "cannot open \"%s\": Permission denied; using defaults", true},
        {"folder that may not be searched", "data/locked/settings.kv", "data/locked",
         "cannot reach \"%s\": Permission denied; using defaults", false},
    };
    // Execute permission for others lets the unprivileged child pass through the temporary folder
    // to what lies below it.
    fs::permissions(tmp.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left behind, its backup included.
        fs::remove_all(tmp.file("data"));
        tmp.write(c.file, original);
        // Gives the tree to the user the child becomes, so that the mode alone decides. Without
        // root chown fails harmlessly, since the child then runs as the files' owner anyway.
        for (const auto& p : fs::recursive_directory_iterator(tmp.file("data")))
            (void)::chown(p.path().c_str(), 65534, 65534);
        (void)::chown(tmp.file("data").c_str(), 65534, 65534);
        // Comes after writing and changing owners, because an ordinary user could not walk into
        // the locked folder any more.
        fs::permissions(tmp.file(c.chmod), fs::perms::none);
        const std::string path = tmp.file(c.file);

        std::string out = asUnprivilegedChild([&](std::string& text) {
            // Captured inside the child, as its log lines never reach the parent's memory.
            vxtest::LogCapture log;
            kv().setFilePath(path);
            kv().setIntegerForKey("added", 1);
            text = kv().flush() ? "flushed\n" : "not flushed\n";
            for (const auto& line : log.texts()) text += line + "\n";
        });
        char expectedLine[512];
        std::snprintf(expectedLine, sizeof expectedLine, c.line, path.c_str());
        EXPECT_NE(out.find(expectedLine), std::string::npos) << out;
        // A file that is there but barred must not be reported as missing.
        EXPECT_EQ(out.find("not found"), std::string::npos) << out;

        // Given back before the parent reads the files and before the next round deletes them,
        // which it could not do as an ordinary user.
        fs::permissions(tmp.file(c.chmod), fs::perms::owner_all);
        if (c.flushes) {
            // The first 8 characters are compared instead of searching, since "not flushed"
            // contains the same word.
            EXPECT_EQ(out.substr(0, 8), "flushed\n") << out;
            EXPECT_EQ(tmp.read(c.file + ".corrupt"), original);  // the unread keys are not lost
            EXPECT_NE(tmp.read(c.file).find("int added=1\n"), std::string::npos);
        } else {
            // Nothing can be written into the locked folder, so the original must be there
            // unchanged.
            EXPECT_EQ(tmp.read(c.file), original);
        }
    }
}

}  // namespace
