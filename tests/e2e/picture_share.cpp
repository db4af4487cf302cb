// The desktop's share sheet: the saved picture goes to the Pictures folder, nothing else does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileSystem.h"
#include "hosts/common/PictureShare.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

namespace {

using vx::host::PictureShare;

TEST(PictureShare, CopiesTheSavedPictureUnderNewTimestampedNames) {
    vxtest::TempDir data, home;
    // Picture names are looked up in this folder. The file system is one shared instance, so each
    // test sets its own path before copying.
    vx::FileSystem::instance().setWritablePath(data.path());
    data.write("Image_Save.png", "picture bytes");
    // Only named here, not created: the first copy has to make the folder itself.
    const std::string pictures = home.file("Pictures");
    vxtest::LogCapture log;

    const std::string first = PictureShare::copyToPictures("Image_Save.png", pictures);
    const std::string second = PictureShare::copyToPictures("Image_Save.png", pictures);
    // An empty string is how copyToPictures reports failure, as the refusals below show.
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);  // two shares in one second keep both pictures
    for (const std::string& path : {first, second}) {
        const std::filesystem::path p(path);
        EXPECT_EQ(p.parent_path(), std::filesystem::path(pictures));
        EXPECT_TRUE(p.filename().string().starts_with("Vexorial-")) << path;
        EXPECT_EQ(p.extension(), ".png");
        EXPECT_EQ(home.read("Pictures/" + p.filename().string()), "picture bytes");
        EXPECT_EQ(log.count("Share: picture saved to " + path), 1u);
    }
    EXPECT_EQ(data.read("Image_Save.png"), "picture bytes");  // the game's copy stays
}

TEST(PictureShare, RefusesOtherFoldersAndMissingPictures) {
    vxtest::TempDir data, home;
    // The writable folder lies one level below Outside.png, so "../Outside.png" names a file that
    // does exist. Its refusal must come from the name, not from a failed read.
    vx::FileSystem::instance().setWritablePath(data.path() + "inner/");
    std::filesystem::create_directories(data.path() + "inner");
    data.write("Outside.png", "not the game's");
    const std::string pictures = home.file("Pictures");
    for (const char* name :
         {"../Outside.png", "sub/Image_Save.png", "/etc/passwd", "..", "", "Missing.png"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the count below covers this one call.
        vxtest::LogCapture log;
        EXPECT_EQ(PictureShare::copyToPictures(name, pictures), "");
        EXPECT_EQ(log.records().size(), 1u);  // one line says why
    }
    // The folder may have been created or not; what matters is that no file landed in it.
    EXPECT_FALSE(std::filesystem::exists(pictures) && !std::filesystem::is_empty(pictures));
}

// A share hands on the picture of its own moment: one the game wrote since the share before. An
// older picture left there (by an earlier share, an earlier run) is not it, nor is a failed write.
TEST(PictureShare, TakesOnlyThePictureTheGameWroteForThisShare) {
    vxtest::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    vx::FileSystem& fs = vx::FileSystem::instance();
    fs.setWritablePath(disk.path());
    const std::string picture(20 * 1024, 'p');
    std::ofstream(disk.file("Image_Save.png")) << "an older picture";  // not written in this run
    uint64_t lastShared = 0;
    std::string why;
    vxtest::LogCapture log;

    EXPECT_FALSE(PictureShare::writtenForThisShare("Image_Save.png", lastShared, why));
    EXPECT_EQ(why, "the game wrote no new picture");

    ASSERT_TRUE(fs.writeFileAtomic(disk.file("Image_Save.png"), picture.data(), picture.size()));
    EXPECT_TRUE(PictureShare::writtenForThisShare("Image_Save.png", lastShared, why));
    EXPECT_FALSE(PictureShare::writtenForThisShare("Image_Save.png", lastShared, why));  // taken
    EXPECT_EQ(why, "the game wrote no new picture");

    disk.fill();
    EXPECT_FALSE(fs.writeFileAtomic(disk.file("Image_Save.png"), picture.data(), picture.size()));
    EXPECT_FALSE(PictureShare::writtenForThisShare("Image_Save.png", lastShared, why));
    EXPECT_EQ(why, "No space left on device");
    EXPECT_EQ(log.count("No space left on device"), 1u);  // the write's own line
    EXPECT_EQ(std::filesystem::file_size(disk.file("Image_Save.png")), picture.size());  // kept whole

    // Written again once there is room: the next share takes it.
    std::filesystem::remove(disk.file("filler"));
    ASSERT_TRUE(fs.writeFileAtomic(disk.file("Image_Save.png"), picture.data(), picture.size()));
    EXPECT_TRUE(PictureShare::writtenForThisShare("Image_Save.png", lastShared, why));
}

// A full Pictures folder: no share is reported, the log says why in the system's words, and no
// part of the picture is left there.
TEST(PictureShare, AFullPicturesFolderKeepsNoPartOfThePicture) {
    vxtest::TempDir data;
    vxtest::SmallDisk pictures(64 * 1024);
    if (!pictures.mounted()) GTEST_SKIP() << pictures.why();
    vx::FileSystem::instance().setWritablePath(data.path());
    data.write("Image_Save.png", std::string(200 * 1024, 'p'));  // more than the disk holds
    vxtest::LogCapture log;

    std::string why;
    EXPECT_EQ(PictureShare::copyToPictures("Image_Save.png", pictures.path(), &why), "");
    EXPECT_EQ(why, "No space left on device");
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_NE(log.records()[0].text.find("Share: cannot copy " + data.file("Image_Save.png") + " to " +
                                         pictures.path() + "Vexorial-"),
              std::string::npos)
        << log.records()[0].text;
    EXPECT_NE(log.records()[0].text.find(": No space left on device"), std::string::npos);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(pictures.path()))
        left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.front();

    // The same copy fits once the picture is small enough: written whole, under its own name.
    data.write("Image_Save.png", std::string(8 * 1024, 'p'));
    const std::string saved = PictureShare::copyToPictures("Image_Save.png", pictures.path(), &why);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::filesystem::file_size(saved), 8u * 1024);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
