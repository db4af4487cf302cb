// The desktop's share sheet: the saved picture goes to the Pictures folder, nothing else does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileSystem.h"
#include "hosts/common/PictureShare.h"
#include "support/LogCapture.h"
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

}  // namespace
