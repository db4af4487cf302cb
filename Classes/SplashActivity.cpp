/*
 * Builds the splash layer and takes the player on to the home screen. init picks the artwork,
 * scales and play position by comparing window width with height, then adds the splash picture
 * before the play picture. Touch handlers share touchPoint, kept in layer space, and only the end
 * of a touch tests it against the play picture's box.
 */
#include "SplashActivity.h"

#include "DesignSpace.h"
#include "HomeScreen.h"
#include "SceneFactory.h"
#include "TIVImage.h"
#include "demoClass.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

vx::Scene* SplashActivity::scene() {
    return SceneFactory<SplashActivity>::scene();
}

SplashActivity* SplashActivity::create() {
    return SceneFactory<SplashActivity>::create();
}

bool SplashActivity::init() {
    if (!vx::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    winSize = vx::Director::instance().getWinSize();
    demoClass::TIVPromotion_HideMoreButton();

    const float W = winSize.width, H = winSize.height;
    const char* splashFile = nullptr;
    vx::Vec2 playAt;
    if (H > W) {
        // The factor 0.0009765625 is 1/1024, so portrait is measured against 768 x 1024. Each axis
        // scales on its own: a 768 x 1280 window gives 1 and 1.25, stretching the pictures
        // vertically.
        splashScaleX = W / 768;
        splashScaleY = H * 0.0009765625f;
        splashFile = "splash_veltrano_portarit.png";
        // Both coordinates come from the window width: (398, 177) on the design window.
        playAt = vx::Vec2(W / 768 * 398, W * 0.0009765625f * 236);
    } else if (W > H) {
        splashScaleX = W * 0.0009765625f;
        splashScaleY = H / 768;
        splashFile = "splash_veltrano_landscape.png";
        playAt = vx::Vec2(W * 0.0009765625f * 538, H / 768 * 203);
    } else {
        // Both picture pointers stay null here, which is why ccTouchesEnded checks playImage
        // before using it.
        return true;  // a square window shows nothing
    }

    splashImage = DesignSpace::addPicture(this, splashFile, vx::Vec2(W * 0.5f, H * 0.5f), splashScaleX,
                                          splashScaleY, 0, "splashImage");
    playImage = DesignSpace::addPicture(this, "play_portrait.png", playAt, splashScaleX, splashScaleY, 0,
                                        "playImage");
    return true;
}

void SplashActivity::storeTouch(const std::vector<vx::Touch*>& touches) {
    // An empty list leaves touchPoint at its previous value.
    if (touches.empty()) return;
    touchPoint = convertToNodeSpace(touches.front()->getLocation());
}

void SplashActivity::ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void SplashActivity::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void SplashActivity::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    // Stored before the test so the release point decides: a finger that began elsewhere and slid
    // onto the picture still counts.
    storeTouch(touches);
    if (playImage && playImage->boundingBox().containsPoint(touchPoint)) openHomeScreen();
}

void SplashActivity::keyBackClicked() {
    demoClass::getInstance();
}

void SplashActivity::ScaleMyViewTopAds() {
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 0.0f));
}

void SplashActivity::ScaleMyViewBottomAds() {
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 1.0f));
}

// At once, through the director: no transition (the replace still applies the host's view scale).
void SplashActivity::openHomeScreen() {
    vx::Director::instance().replaceScene(HomeScreen::scene());
}
