/*
 * Carries the game's requests to the Android host as named Java method calls, and squeezes the
 * running scene vertically on demand. A request is carried by the class, method name and
 * signature, at times with one text argument, so these must match the Java side exactly. The
 * full-screen advert goes through AppDelegate instead, and advert availability is read from the
 * key-value store rather than asked of the host. The rescale takes its size from the global
 * ScalePixels, animates the scene and leaves the resulting ratio in the same store.
 */
#include "demoClass.h"

#include <string>

#include "AppDelegate.h"
#include "GameGlobals.h"
#include "HostClassPaths.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

using HostClassPaths::kActivityAccessorSignature;
using HostClassPaths::kVexorialActivity;

void demoClass::getInstance() {
    vx::logDebug("Open Web View......");
    vx::HostCalls::callStaticObject(kVexorialActivity, "getInstance", kActivityAccessorSignature);
    vx::logDebug("Back Key Click");
}

void demoClass::TIVPromotion_ShowMoreButton() {
    vx::HostCalls::callStaticObject(kVexorialActivity, "showMore", kActivityAccessorSignature);
}

void demoClass::TIVPromotion_HideMoreButton() {
    vx::HostCalls::callStaticObject(kVexorialActivity, "hideMore", kActivityAccessorSignature);
}

void demoClass::TIVPromotion_ShowHomeScreenPopup(bool show) {
    // The flag travels as the choice of method name; no argument is passed.
    vx::HostCalls::callStaticObject(kVexorialActivity, show ? "mainScreenTrue" : "mainScreenFalse",
                                    kActivityAccessorSignature);
}

void demoClass::ShowFullScreenAd() {
    if (AppDelegate* app = AppDelegate::shared()) {
        app->ShowFullScreenAd();
        return;
    }
    vx::logWarn("ShowFullScreenAd: no application object, no advert");
}

void demoClass::Open_Share_Sheet() {
    vx::HostCalls::callStatic(HostClassPaths::kAndroidJNI, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                              {"Image_Save.png"});
}

bool demoClass::SaveLookPhoto(const std::string& fileName) {
    return vx::HostCalls::callStatic(HostClassPaths::kAndroidJNI, "SaveLookJNI", "(Ljava/lang/String;)V",
                                     {fileName});
}

void demoClass::OpenMorePage() {
    vx::HostCalls::callStatic(HostClassPaths::kEngineActivity, "openMoreApps", "()V");
}

void demoClass::setMultiTouchOn(bool on) {
    // The host's method takes a text it does not read; the method name carries the switch.
    vx::HostCalls::callStatic(HostClassPaths::kEngineGLSurfaceView, on ? "multitouchon" : "multitouchoff",
                              "(Ljava/lang/String;)V", {""});
}

void demoClass::Show_Banner() {
    // adshow is an instance method, so unlike the static calls it needs a receiver, which getAd
    // supplies first.
    vx::HostObject activity =
        vx::HostCalls::getStaticObject(kVexorialActivity, "getAd", kActivityAccessorSignature);
    vx::HostCalls::callInstance(activity, "adshow", "()V");
}

void demoClass::Hide_Banner() {
    vx::HostObject activity =
        vx::HostCalls::getStaticObject(kVexorialActivity, "getAd", kActivityAccessorSignature);
    vx::HostCalls::callInstance(activity, "adhide", "()V");
}

void demoClass::My_LanguageCodeIs(int code) {
    // The signature takes a Java String, so the number goes over as decimal text: 3 arrives as
    // "3".
    vx::HostCalls::callStatic(HostClassPaths::kEngineActivity, "call_multilang", "(Ljava/lang/String;)V",
                              {std::to_string(code)});
}

void demoClass::ShowAdColonyAd() {
    vx::HostCalls::callStatic(HostClassPaths::kVeltranoActivityWithoutMoreRate, "showAdColonyVideoAd", "()V");
}

bool demoClass::isAdcolonyAdAvailable() {
    // A key that was never stored counts as no advert available.
    return vx::KeyValueStore::instance().getBoolForKey("isAdColonyAdAvailable", false);
}

void demoClass::LoadTIVPromotion() {}
void demoClass::Initialize_AdmobBanner() {}
void demoClass::ShowAdmobBanner(bool) {}
void demoClass::StartAnimation() {}
void demoClass::StopAnimation() {}
void demoClass::ConfigureAdColony() {}
bool demoClass::isValidForAdColonyAd() {
    return false;
}

void demoClass::ScaleMyView_Global() {
    vx::KeyValueStore& settings = vx::KeyValueStore::instance();
    vx::Scene* scene = vx::Director::instance().getRunningScene();
    if (!scene) {
        vx::logWarn("ScaleMyView_Global: no running scene to scale");
        return;
    }

    // The arithmetic keeps its mix of precisions on purpose: the quotient in float, the 0.01 in
    // double, the result back in float, so the stored scale is bit for bit what it always was.
    float s;
    if (settings.getBoolForKey("Ad_Gravity_Bottom", false)) {
        // The anchor is the pivot of the scaling: y = 1 holds the top edge still, so the room is
        // freed at the bottom. ScalePixels 90 gives 0.9 + 0.01 = 0.91.
        scene->setAnchorPoint(vx::Vec2(0.5f, 1.0f));
        s = static_cast<float>(static_cast<double>(ScalePixels / 100) + 0.01);
    } else {
        vx::logDebug("Scale :e %f", ScalePixels);
        scene->setAnchorPoint(vx::Vec2(0.5f, 0.0f));
        // Here 90 gives -0.9 - 0.01 = -0.91, and the sign change below turns it into the same 0.91
        // as in the other branch.
        s = static_cast<float>(static_cast<double>(-(ScalePixels / 100)) - 0.01);
        if (s < 0) s = -s;
    }
    vx::logDebug("Scale : %f", s);

    // Compares with the scene's present scale, not the stored one, so a scene still at 1 is
    // squeezed even when the ratio was saved earlier.
    if (s == scene->getScaleY()) return;

    scene->runAction(vx::ScaleTo::create(0.5f, 1.0f, s));
    // Stored as soon as the animation starts, so a reader gets the final ratio, not one from
    // halfway.
    settings.setFloatForKey("Scale_Ratio", s);
    settings.flush();
    vx::logDebug("Scale : %f", settings.getFloatForKey("Scale_Ratio", 1.0f));
}
