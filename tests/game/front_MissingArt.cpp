// The front scenes with none of their pictures or sounds: each still builds, says what is
// missing, and takes touches, keys and the share without falling over.
#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/HomeScreen.h"
#include "Classes/SplashActivity.h"
#include "Classes/playgame.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "front_Fixture.h"

namespace {

class MissingArt : public fronttest::FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        vx::FileSystem::instance().setSearchPaths({assetDir()});  // an empty folder
        vx::TextureCache::instance().removeAllTextures();
    }
    void touchAll(const std::vector<vx::Vec2>& points) {
        for (const vx::Vec2& p : points) {
            touchDown(p.x, p.y);
            frames(1);
            touchMove(p.x + 5, p.y + 5);
            frames(1);
            touchUp(p.x + 5, p.y + 5);
            frames(1);
        }
    }
};

TEST_F(MissingArt, SplashBuildsNamesWhatIsMissingAndStays) {
    runScene(SplashActivity::scene());
    ASSERT_NE(layer<SplashActivity>(), nullptr);
    EXPECT_GE(log().count("splash_veltrano_portarit.png"), 1u);
    EXPECT_GE(log().count("play_portrait.png"), 1u);
    touchAll({{398, 177}, {384, 512}});
    backKey();
    frames(1);
    EXPECT_NE(layer<SplashActivity>(), nullptr);
}

TEST_F(MissingArt, HomeScreenBuildsWithEmptyMenusAndTakesTouches) {
    runScene(HomeScreen::scene());
    HomeScreen* home = layer<HomeScreen>();
    ASSERT_NE(home, nullptr);
    for (const char* file :
         {"bg.png", "vexorial-and-dressup.png", "play-button.png", "setting1.png", "share.png"})
        EXPECT_GE(log().count(file), 1u) << file;
    EXPECT_EQ(home->playButton, nullptr);
    EXPECT_EQ(home->settingItem, nullptr);
    touchAll({{90, 970}, {195, 970}, {300, 970}, {384, 350}});
    backKey();
    seconds(1);
    // Play still leads on, picture or not: the title menu and play menu are there, only empty.
    EXPECT_NE(home->playMenu, nullptr);
}

TEST_F(MissingArt, SelectionBuildsAndTouchesChooseNobody) {
    runScene(playgame::scene());
    playgame* selection = layer<playgame>();
    ASSERT_NE(selection, nullptr);
    EXPECT_GE(log().count("diana.png"), 1u);
    seconds(1.5f);
    touchAll({{220, 680}, {600, 680}, {220, 250}, {600, 250}});
    EXPECT_EQ(checkgirl1, 0);
    backKey();
    frames(1);
    EXPECT_NE(layer<HomeScreen>(), nullptr);
}

}  // namespace
