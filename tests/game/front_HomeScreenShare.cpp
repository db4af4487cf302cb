// The home screen's shared picture, drawn through GL: what it shows, and what the window shows
// right after.
#include <gtest/gtest.h>

#include "Classes/HomeScreen.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"
#include "front_Fixture.h"
#include "support/GLTestContext.h"

namespace {

using fronttest::colorOf;
using vx::test::colorDistance;
using vx::test::pixelAt;

// Runs the home screen in a GL context, presses share, and compares colours at chosen points:
// first in the PNG that the press leaves in the writable folder, then in the window's framebuffer
// one frame later. The fixture makes the context after the base set-up and drops it after the base
// tear-down, so the base tears down with GL still there. Where no context can be made, the test is
// skipped, not failed.
class HomeShare : public fronttest::FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        gl_ = vx::test::GLTestContext::create();
        // Skipping in SetUp keeps the test body from running, but TearDown still runs, so gl_ may
        // be null there.
        if (!gl_) GTEST_SKIP() << "no EGL here: the picture needs GL";
    }
    void TearDown() override {
        FrontTest::TearDown();
        gl_.reset();
    }
    std::unique_ptr<vx::test::GLTestContext> gl_;
};

// The PNG's colour type byte: 6 = RGBA.
int pngColourType(const std::string& bytes) {
    // Index 25 comes after the signature (8 bytes), the header chunk's length and type (4 + 4),
    // the width and height (4 + 4) and the bit depth (1). The unsigned cast keeps high byte values
    // positive, so -1 can only mean too few bytes.
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

TEST_F(HomeShare, PictureShowsTheSceneWithoutPlayButtonAndPanelWhichAreBackAtOnce) {
    runScene(HomeScreen::scene());
    HomeScreen* home = layer<HomeScreen>();
    ASSERT_NE(home, nullptr);
    seconds(2);  // the title's intro is over
    tap(90, 970);
    seconds(1.1f);  // unfolded and awake
    // The finger stays down and no frame is run before the file is read, so the press itself has
    // to write the picture.
    touchDown(300, 970);

    const std::string path = vx::FileSystem::instance().writablePath() + "Image_Save.png";
    std::string bytes;
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr) << path;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    EXPECT_EQ(pngColourType(bytes), 6) << "kept its alpha channel";
    vx::Image picture;
    ASSERT_TRUE(vx::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), picture));
    ASSERT_EQ(picture.width, 768);
    ASSERT_EQ(picture.height, 1024);

    const vx::Color4B bg = colorOf("bg.png");
    struct Spot {
        const char* what;
        int x, y;
        vx::Color4B expected;
    };
    // y counts up from the bottom edge, as it does for touches. An upside-down picture would fail
    // here: the title's row 700 would land near 324.
    const Spot spots[] = {
        {"play button's middle", 384, 350, bg},
        {"play button's top", 384, 430, bg},
        {"play button's bottom", 384, 270, bg},
        {"gear", 90, 970, bg},
        {"sound switch", 195, 970, bg},
        {"share button", 300, 970, bg},
        // The rest of the scene is there, the right way up.
        {"title", 400, 700, colorOf("vexorial-and-dressup.png")},
        {"bottom strip", 384, 40, colorOf("penal.png")},
        {"background", 700, 450, bg},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_LE(colorDistance(pixelAt(picture, s.x, s.y), s.expected), 2)
            << testing::PrintToString(pixelAt(picture, s.x, s.y));
    }

    // The next frame on the window shows both again.
    touchUp(300, 970);
    // The window has to be drawn again before it is read back, and this single frame is all the
    // scene gets to restore what it hid.
    frames(1);
    vx::Image screen;
    ASSERT_TRUE(vx::Renderer::current().readFramebuffer(screen));
    const Spot back[] = {
        {"play button", 384, 350, colorOf("play-button.png")},
        {"gear", 90, 970, colorOf("setting1.png")},
        {"sound switch", 195, 970, colorOf("soundon.png")},
        {"share button", 300, 970, colorOf("share.png")},
        {"title", 400, 700, colorOf("vexorial-and-dressup.png")},
    };
    for (const Spot& s : back) {
        SCOPED_TRACE(s.what);
        EXPECT_LE(colorDistance(pixelAt(screen, s.x, s.y), s.expected), 2)
            << testing::PrintToString(pixelAt(screen, s.x, s.y));
    }
}

}  // namespace
