/*
 * Brings the game up and follows the app into and out of the background. Launch hands the GL view
 * to the director, fixes the design size, resets two stored settings and starts the splash scene
 * before the overlays are installed. The two background and foreground methods work as a pair: one
 * stops the animation and sets both volumes to 0, the other restarts it and raises the volumes
 * only while mainsound is 1.
 */
#include "AppDelegate.h"

#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "HintHand.h"
#include "HostClassPaths.h"
#include "LookCamera.h"
#include "SplashActivity.h"
#include "TIVSound.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/KeyValueStore.h"

AppDelegate::AppDelegate(vx::GLView* view) : view_(view) {
    // One reference is held whichever way the view arrives, taken here or at launch for a view
    // created there, and the destructor's single release balances it.
    if (view_) view_->retain();
}

AppDelegate::~AppDelegate() {
    vx::safeRelease(view_);
}

AppDelegate* AppDelegate::shared() {
    return dynamic_cast<AppDelegate*>(vx::Application::instance());
}

bool AppDelegate::applicationDidFinishLaunching() {
    mainsound = 1;

    vx::Director& director = vx::Director::instance();
    if (!view_) {
        view_ = vx::GLView::create();
        view_->retain();
    }
    director.setOpenGLView(view_);
    director.setProjection(vx::Projection::TwoD);
    director.setDisplayStats(false);
    view_->setDesignResolutionSize(768, 1024, vx::ResolutionPolicy::ExactFit);
    director.setAnimationInterval(1.0 / 60);

    GoogleAnalytics::setTrackerWithTrackingId("UA-13572468-9");

    vx::KeyValueStore& settings = vx::KeyValueStore::instance();
    settings.setFloatForKey("Scale_Ratio", 1.0f);
    settings.flush();
    settings.setBoolForKey("Ad_Gravity_Bottom", false);
    settings.flush();

    director.runWithScene(SplashActivity::scene());
    if (HintHand::enabled()) HintHand::install();
    // Over every scene, out of them all: it shows itself where there is a girl to photograph.
    LookCamera::install();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    vx::Director::instance().stopAnimation();
    // Only the volumes drop: the music is not paused and the effects are not stopped.
    TIVSound::applyMusicVolume(0);
    TIVSound::applyEffectsVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    vx::Director::instance().startAnimation();
    // With mainsound at another value this method leaves both volumes at the 0 set on entering the
    // background.
    if (mainsound == 1) {
        TIVSound::applyMusicVolume(0.5f);
        TIVSound::applyEffectsVolume(1.0f);
    }
}

void AppDelegate::ShowFullScreenAd() {
    vx::HostCalls::callStatic(HostClassPaths::kEngineActivity, "showInterstitialAd", "()V");
}
