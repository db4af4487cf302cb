// Every call the game makes into the host (class path, method, signature, arguments, kind), the
// analytics facade without a host, and the host's calls into the game.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/AndroidJNI.h"
#include "Classes/AppDelegate.h"
#include "Classes/GoogleAnalytics.h"
#include "Classes/HostClassPaths.h"
#include "Classes/demoClass.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/KeyValueStore.h"
#include "support/GameTestSupport.h"

namespace {

using namespace HostClassPaths;

// The defaults describe a static call that returns no object, so a row for such a call can stop
// after the signature or the arguments. Rows that fetch an object, or call a method on one, spell
// out both flags.
struct Expected {
    std::string classPath, method, signature;
    std::vector<vx::HostValue> args;
    bool isStatic = true;
    bool returnsObject = false;
};

// The fixture turns an operation into the list of host calls it recorded, so tests can state the
// calls as data and compare them in order.
class HostBridge : public vxtest::GameTest {
  protected:
    // The calls one operation makes, in order.
    std::vector<vx::HostCall> callsOf(const std::function<void()>& operation) {
        // Calls recorded by earlier operations are dropped first, so the result holds just what
        // this operation did.
        vx::HostCalls::clearRecorded();
        operation();
        return hostCalls();
    }
    // Compares the recorded calls with the rows one to one. Order counts, and an empty list of
    // rows demands that the operation makes no host call at all.
    void expectCalls(const std::function<void()>& operation, const std::vector<Expected>& expected) {
        auto calls = callsOf(operation);
        // A differing count must stop here, as the loop indexes both vectors with the same i.
        // ASSERT returns from this helper only, so the caller's loop goes on to its next case.
        ASSERT_EQ(calls.size(), expected.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(expected[i].method);
            EXPECT_EQ(calls[i].classPath, expected[i].classPath);
            EXPECT_EQ(calls[i].method, expected[i].method);
            EXPECT_EQ(calls[i].signature, expected[i].signature);
            EXPECT_EQ(calls[i].args, expected[i].args);
            EXPECT_EQ(calls[i].isStatic, expected[i].isStatic);
            EXPECT_EQ(calls[i].returnsObject, expected[i].returnsObject);
            // A call is recorded even when its lookup fails, so this needs the host methods
            // registered before the operation runs.
            EXPECT_TRUE(calls[i].found);
        }
    }
};

// A table pairs each operation with the calls it must make. The banner rows list two: a static
// getAd that returns an object, then adshow or adhide as a non-static call. Reversing that pair
// would fail on the first compare.
TEST_F(HostBridge, EachOperationCallsItsHostMethod) {
    registerGameHostMethods();
    AppDelegate app;  // the full-screen advert goes through the application object
    const std::string accessor = kActivityAccessorSignature;
    const std::string text = "(Ljava/lang/String;)V";
    // The operation is a std::function so that a plain static function and a lambda that binds
    // arguments fit the same column. Numbers may change form on the way: My_LanguageCodeIs(12)
    // must reach the host as the text "12", while setDispatchInterval(30) passes the integer.
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<Expected> calls;
    } cases[] = {
        {"getInstance",
         demoClass::getInstance,
         {{kVexorialActivity, "getInstance", accessor, {}, true, true}}},
        {"ShowMore",
         demoClass::TIVPromotion_ShowMoreButton,
         {{kVexorialActivity, "showMore", accessor, {}, true, true}}},
        {"HideMore",
         demoClass::TIVPromotion_HideMoreButton,
         {{kVexorialActivity, "hideMore", accessor, {}, true, true}}},
        {"PopupTrue",
         [] { demoClass::TIVPromotion_ShowHomeScreenPopup(true); },
         {{kVexorialActivity, "mainScreenTrue", accessor, {}, true, true}}},
        {"PopupFalse",
         [] { demoClass::TIVPromotion_ShowHomeScreenPopup(false); },
         {{kVexorialActivity, "mainScreenFalse", accessor, {}, true, true}}},
        {"FullScreenAd", demoClass::ShowFullScreenAd, {{kEngineActivity, "showInterstitialAd", "()V"}}},
        {"Share",
         demoClass::Open_Share_Sheet,
         {{kAndroidJNI, "SaveImageAndroidJNI", text, {"Image_Save.png"}}}},
        {"MorePage", demoClass::OpenMorePage, {{kEngineActivity, "openMoreApps", "()V"}}},
        {"MultiTouchOn",
         [] { demoClass::setMultiTouchOn(true); },
         {{kEngineGLSurfaceView, "multitouchon", text, {""}}}},
        {"MultiTouchOff",
         [] { demoClass::setMultiTouchOn(false); },
         {{kEngineGLSurfaceView, "multitouchoff", text, {""}}}},
        {"ShowBanner",
         demoClass::Show_Banner,
         {{kVexorialActivity, "getAd", accessor, {}, true, true},
          {kVexorialActivity, "adshow", "()V", {}, false, false}}},
        {"HideBanner",
         demoClass::Hide_Banner,
         {{kVexorialActivity, "getAd", accessor, {}, true, true},
          {kVexorialActivity, "adhide", "()V", {}, false, false}}},
        {"Language",
         [] { demoClass::My_LanguageCodeIs(12); },
         {{kEngineActivity, "call_multilang", text, {"12"}}}},
        {"AdColony",
         demoClass::ShowAdColonyAd,
         {{kVeltranoActivityWithoutMoreRate, "showAdColonyVideoAd", "()V"}}},
        {"Tracker",
         [] { GoogleAnalytics::setTrackerWithTrackingId("UA-13572468-9"); },
         {{kGoogleAnalytics, "setTrackerWithTrackingId", text, {"UA-13572468-9"}}}},
        {"Screen",
         [] { GoogleAnalytics::sendScreen("Vexorial_MainScreen"); },
         {{kGoogleAnalytics, "sendScreen", text, {"Vexorial_MainScreen"}}}},
        {"Exceptions",
         [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         {{kGoogleAnalytics, "setTrackUncaughtExceptions", "(Z)V", {true}}}},
        {"Interval",
         [] { GoogleAnalytics::setDispatchInterval(30); },
         {{kGoogleAnalytics, "setDispatchInterval", "(I)V", {30}}}},
        {"Dimension",
         [] { GoogleAnalytics::setCustomDimension(2, "girl"); },
         {{kGoogleAnalytics, "setCustomDimension", "(ILjava/lang/String;)V", {2, "girl"}}}},
        {"Event",
         [] { GoogleAnalytics::sendEvent("ui", "tap", "play", 7); },
         {{kGoogleAnalytics,
           "sendEvent",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           {"ui", "tap", "play", 7}}}},
        // Facade operations with nothing behind them.
        {"Empty",
         [] {
             // These run as one case because together they must record nothing; the value
             // isValidForAdColonyAd returns is not looked at here.
             demoClass::LoadTIVPromotion();
             demoClass::Initialize_AdmobBanner();
             demoClass::ShowAdmobBanner(true);
             demoClass::StartAnimation();
             demoClass::StopAnimation();
             demoClass::ConfigureAdColony();
             demoClass::isValidForAdColonyAd();
         },
         {}},
    };
    for (const Case& c : cases) {
        // The trace adds the case name to a failure, and expectCalls adds the method, so a
        // mismatch can be placed without a line of its own per case.
        SCOPED_TRACE(c.name);
        expectCalls(c.operation, c.calls);
    }
}

TEST_F(HostBridge, BackKeyCallLogsAroundTheHostCall) {
    registerGameHostMethods();
    demoClass::getInstance();
    auto texts = log().texts();
    // The count is asserted before indexing, and it also shows that the call adds no third line.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Open Web View......");
    EXPECT_EQ(texts[1], "Back Key Click");
}

// With nothing registered, the facade must return normally and leave a trace in the log instead of
// reaching a host.
TEST_F(HostBridge, AHostWithoutTheAnalyticsClassOnlyGetsLogLines) {
    // No host method is registered: every lookup fails.
    GoogleAnalytics::sendScreen("Vexorial_LevelScreen");
    GoogleAnalytics::setTrackerWithTrackingId("UA-13572468-9");

    const auto& records = log().records();
    // sendScreen gives two records, "called" and then its failure, while setTrackerWithTrackingId
    // gives just the failure, which makes three.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "called");
    EXPECT_EQ(records[1].tag, "GoogleAnalyticsJni");
    EXPECT_EQ(records[1].text, "Failed to find static method of sendScreen");
    EXPECT_EQ(records[1].level, vx::LogLevel::Debug);
    EXPECT_EQ(records[2].tag, "GoogleAnalyticsJni");
    EXPECT_EQ(records[2].text, "Failed to find static method of setTrackerWithTrackingId");
    // Whatever attempts were recorded must be marked as not found.
    for (const auto& call : hostCalls()) EXPECT_FALSE(call.found);
}

TEST_F(HostBridge, AGameWithoutAHostStillLaunches) {
    launch();  // nothing registered: every host call is a no-op
    EXPECT_NE(runningScene(), nullptr);
    // The launch sets the tracker id once, so one failure line shows that the lookup was tried and
    // that the launch carried on past it.
    EXPECT_EQ(logCount("Failed to find static method of setTrackerWithTrackingId"), 1u);
}

// Each callback is a plain function without arguments, as the host would invoke it. The first case
// leaves the flag true and the second turns it to false, so the second also proves that a stored
// true is overwritten.
TEST_F(HostBridge, VideoAdvertCallbacksShowAMessageAndStoreTheFlag) {
    struct Case {
        const char* name;
        void (*callback)();
        const char* message;
        bool available;
    } cases[] = {
        {"available", AndroidJNI::isAdColonyAdAvailable, "AdColony ad Available", true},
        {"shown", AndroidJNI::AdColonyVideoShown, "AdColony Video Compelte", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Message boxes pile up across the cases, so the check is for one more than before and not
        // for a fixed count.
        const size_t before = messageBoxes().size();
        c.callback();
        // This must hold before back() is read, because back() on an empty list is undefined.
        ASSERT_EQ(messageBoxes().size(), before + 1);
        EXPECT_EQ(messageBoxes().back().first, c.message);
        EXPECT_EQ(messageBoxes().back().second, c.message);
        EXPECT_EQ(demoClass::isAdcolonyAdAvailable(), c.available);
        // Flushed: a new process reads it back.
        vx::KeyValueStore::instance().setFilePath(dir().file("settings.kv"));
        // The default is the opposite of the expected value, so a key missing from the file fails:
        // when true is expected, a lost key would read as false.
        EXPECT_EQ(vx::KeyValueStore::instance().getBoolForKey("isAdColonyAdAvailable", !c.available),
                  c.available);
    }
}

TEST_F(HostBridge, ShareCallbackLogsSharingDone) {
    // The callback takes no arguments and its visible effect here is a single log line.
    AndroidJNI::saveShareCallback();
    EXPECT_EQ(logCount("Sharing Done"), 1u);
}

}  // namespace
