// The facades over engine services: scene navigation, timers, sound, particles, frame
// animations and the texture cache.
#include <gtest/gtest.h>

#include "Classes/TIVArray.h"
#include "Classes/TIVFrameAnimation.h"
#include "Classes/TIVImage.h"
#include "Classes/TIVMemoryManagement.h"
#include "Classes/TIVNavigation.h"
#include "Classes/TIVParticle.h"
#include "Classes/TIVSound.h"
#include "Classes/TIVString.h"
#include "Classes/TIVTimer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionScene.h"
#include "support/GameTestSupport.h"

namespace {

using vx::Director;

// Each test starts from a plain running scene. root_ serves as the parent for nodes under test and
// as the known scene to compare with after navigation.
class Services : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = vx::Scene::create();
        runScene(root_);
    }
    vx::Scene* root_ = nullptr;
};

// Records when its timers fire, in scheduler time.
class Ticker : public vx::Node {
  public:
    // The new ticker belongs to the autorelease pool, so a test has to add it to a parent before
    // running frames that drain the pool.
    static Ticker* create() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    // Stores the director's total time instead of the passed delta, so a test can compare each
    // call with the moment of scheduling.
    void tick(float) { times.push_back(Director::instance().getTotalTime()); }
    void update(float dt) override { updates.push_back(dt); }
    std::vector<double> times;
    std::vector<float> updates;
};

TEST_F(Services, PresentViewReplacesThroughTheCatalogueOrNotAtAll) {
    // The catalogue ends at 33, so 34 is the first value past it. The request is dropped: the old
    // scene still runs after a frame and none is waiting to replace it.
    TIVNavigation::presentView(vx::Scene::create(), static_cast<TIVTransition>(34), 0.5f);
    frames(1);
    EXPECT_EQ(runningScene(), root_) << "a value outside the catalogue keeps the scene";
    EXPECT_EQ(Director::instance().getNextScene(), nullptr);

    vx::Scene* plain = vx::Scene::create();
    TIVNavigation::presentView(plain);
    frames(1);
    EXPECT_EQ(runningScene(), plain) << "at once, no transition";

    vx::Scene* faded = vx::Scene::create();
    TIVNavigation::presentView(faded, TransitionFade, 0.5f);
    frames(1);
    // While a transition runs, the transition itself is the running scene and holds the target as
    // its incoming scene. Code that asks for the running scene during that time does not get the
    // target.
    auto* transition = dynamic_cast<vx::TransitionScene*>(runningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getInScene(), faded);
    // 0.6 seconds is past the 0.5 second duration, so the target has taken over by now.
    seconds(0.6f);
    EXPECT_EQ(runningScene(), faded);

    vx::Scene* wiped = vx::Scene::create();
    TIVNavigation::presentView(wiped, TransitionProgress, 0.5f);
    frames(1);
    EXPECT_EQ(runningScene(), wiped) << "the general progress form is a plain replacement";
}

TEST_F(Services, EveryCatalogueValueMakesATransitionToTheScene) {
    for (int value = 0; value <= 33; ++value) {
        // The general progress value makes no transition scene, as the previous test shows, so the
        // cast below would fail for it.
        if (value == TransitionProgress) continue;
        SCOPED_TRACE(value);
        vx::Scene* next = vx::Scene::create();
        TIVNavigation::presentView(next, static_cast<TIVTransition>(value), 0.2f);
        frames(1);
        auto* transition = dynamic_cast<vx::TransitionScene*>(runningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->getInScene(), next);
        // Scenes built for a transition are anchored like every other scene.
        EXPECT_EQ(transition->getAnchorPoint(), vx::Vec2(0.5f, 0.0f));
        // Each transition lasts 0.2 seconds, so this wait finishes it before the next value starts
        // from a settled scene.
        seconds(0.3f);
        EXPECT_EQ(runningScene(), next);
    }
}

// The game passes numbers and the engine's catalogue is ordered by name: the two must agree.
TEST_F(Services, EachNumberMakesTheTransitionItNames) {
    const struct {
        TIVTransition value;
        const char* type;
    } cases[] = {{TransitionCrossFade, "TransitionCrossFade"},
                 {TransitionFade, "TransitionFade"},
                 {TransitionFlipAngular, "TransitionFlipAngular"},
                 {TransitionPageTurn, "TransitionPageTurn"},
                 {TransitionProgressHorizontal, "TransitionProgressHorizontal"},
                 {TransitionZoomFlipY, "TransitionZoomFlipY"}};
    // The sample is spread over the catalogue, so an entry inserted or moved between two of these
    // would shift a number and produce the wrong type name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TIVNavigation::presentView(vx::Scene::create(), c.value, 0.2f);
        frames(1);
        auto* transition = dynamic_cast<vx::TransitionScene*>(runningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_STREQ(transition->typeName(), c.type);
        // Only the page turn has a direction, so the other types skip this check.
        if (auto* page = dynamic_cast<vx::TransitionPageTurn*>(transition))
            EXPECT_FALSE(page->isBackwards()) << "a forward page turn";
        seconds(0.3f);
    }
}

TEST_F(Services, PushAndPopKeepTheSceneBelow) {
    vx::Scene* top = vx::Scene::create();
    // Pushing leaves root_ on the stack beneath the new scene, which is why popView can bring back
    // the same object instead of a new one.
    TIVNavigation::pushView(top);
    frames(1);
    EXPECT_EQ(runningScene(), top);
    EXPECT_EQ(top->getScaleY(), 1.0f)
        << "no stored view scale yet: shown at full height, not squeezed to nothing";
    TIVNavigation::popView();
    frames(1);
    EXPECT_EQ(runningScene(), root_);
    TIVNavigation::pause();
    EXPECT_TRUE(Director::instance().isPaused());
    TIVNavigation::resume();
    EXPECT_FALSE(Director::instance().isPaused());
}

TEST_F(Services, ScheduleWithRepeatAndDelayFiresRepeatPlusOneTimes) {
    // repeat counts the calls after the first, so 2 gives three calls. With a delay the first call
    // comes when the delay ends, without an added interval: interval 1 and delay 0.5 give 0.5, 1.5
    // and 2.5 seconds.
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<double> at;  // seconds after scheduling
    } cases[] = {
        {1.0f, 2, 0.5f, {0.5, 1.5, 2.5}},
        {0.5f, 0, 1.0f, {1.0}},
        {0.25f, 3, 0.0f, {0.25, 0.5, 0.75, 1.0}},  // no delay: the first call after one interval
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Ticker* ticker = Ticker::create();
        root_->addChild(ticker);
        const double start = Director::instance().getTotalTime();
        TIVTimer::TIVSchedule(ticker, vx_schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
        // Four seconds run well past the latest expected call at 2.5, so a timer that failed to
        // stop would show up as extra entries.
        seconds(4.0f);
        ASSERT_EQ(ticker->times.size(), c.at.size());
        // Timers fire on frame boundaries, so each call may miss its ideal time by up to one frame
        // of a sixtieth of a second.
        for (size_t i = 0; i < c.at.size(); ++i)
            EXPECT_NEAR(ticker->times[i] - start, c.at[i], 1.0 / 60 + 1e-6);
        ticker->removeFromParent();
    }
}

TEST_F(Services, TimerOperationsStartStopPauseAndCallTheUpdate) {
    // arrange sets up the timers on a ticker that is already in the scene, and the count is what
    // must be recorded during the following second. Without an interval the timer fires on every
    // frame, which makes 60.
    struct Case {
        const char* name;
        std::function<void(Ticker*)> arrange;
        size_t ticksInOneSecond;
    } cases[] = {
        {"every frame", [](Ticker* t) { TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick)); }, 60},
        {"interval", [](Ticker* t) { TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick), 0.25f); },
         4},
        {"once", [](Ticker* t) { TIVTimer::TIVScheduleOnce(t, vx_schedule_selector(Ticker::tick), 0.5f); },
         1},
        {"unscheduled",
         [](Ticker* t) {
             TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick));
             // The removal has to name the same selector that was scheduled. It happens before any
             // frame runs, so not a single call gets through.
             TIVTimer::TIVUnschedule(t, vx_schedule_selector(Ticker::tick));
         },
         0},
        {"all unscheduled",
         [](Ticker* t) {
             TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick), 0.1f);
             TIVTimer::TIVUnscheduleAllSelectors(t);
         },
         0},
        {"paused",
         [](Ticker* t) {
             TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick));
             // Pausing keeps the timer registered but stops its calls, which is what allows the
             // resume in the next case to revive it.
             TIVTimer::TIVPauseSchedulerAndActions(t);
         },
         0},
        {"resumed",
         [](Ticker* t) {
             TIVTimer::TIVSchedule(t, vx_schedule_selector(Ticker::tick), 0.5f);
             TIVTimer::TIVPauseSchedulerAndActions(t);
             // Pause and resume happen within the same frame, so no time is lost and the
             // half-second timer still fires at 0.5 and 1.0.
             TIVTimer::TIVResumeSchedulerAndActions(t);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier tickers stay in the scene and may go on firing, but each one records into its
        // own list, so the counts do not mix.
        Ticker* ticker = Ticker::create();
        root_->addChild(ticker);
        c.arrange(ticker);
        seconds(1.0f);
        EXPECT_EQ(ticker->times.size(), c.ticksInOneSecond);
    }

    Ticker* updated = Ticker::create();
    root_->addChild(updated);
    TIVTimer::TIVScheduleUpdate(updated);
    frames(3);
    // Three frames before this call give three updates, and the three after it must add none.
    TIVTimer::TIVUnscheduleUpdate(updated);
    frames(3);
    EXPECT_EQ(updated->updates.size(), 3u);
    // Calls the node's update directly with the given delta, even though it is no longer
    // scheduled, so no frame has to run.
    TIVTimer::TIVUpdate(updated, 0.125f);
    ASSERT_EQ(updated->updates.size(), 4u);
    EXPECT_EQ(updated->updates.back(), 0.125f);
}

TEST_F(Services, SoundFacadeLoopsOnlyWhenAskedAndKeepsStoppedMusicLoaded) {
    const std::string tone = std::string(VX_FIXTURE_DIR) + "/audio/tone440_mono_44k.mp3";
    vx::AudioEngine& audio = vx::AudioEngine::instance();

    // The returned identifier is matched against the engine's list of effects, which shows that
    // each loop flag belongs to the right sound.
    const unsigned once = TIVSound::playEffect(tone.c_str());
    const unsigned looped = TIVSound::playEffect(tone.c_str(), true);
    // This is a copy taken at one moment; the check after stopAllEffects asks the engine again,
    // because the copy would still hold two entries.
    auto effects = audio.state().effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].id, once);
    EXPECT_FALSE(effects[0].loop);
    EXPECT_EQ(effects[1].id, looped);
    EXPECT_TRUE(effects[1].loop);
    TIVSound::stopAllEffects();
    EXPECT_TRUE(audio.state().effects.empty());

    TIVSound::playMusic(tone.c_str(), true);
    EXPECT_TRUE(TIVSound::checkMusicPlaying());
    // Stopping without an argument ends playback but keeps the music loaded, so checkMusicPlaying
    // and checkPlayMusic differ here. Passing true unloads it as well, and then both are false.
    TIVSound::stopMusic();
    EXPECT_FALSE(TIVSound::checkMusicPlaying());
    EXPECT_TRUE(TIVSound::checkPlayMusic()) << "the data stays loaded";
    TIVSound::stopMusic(true);
    EXPECT_FALSE(TIVSound::checkPlayMusic());

    // The two volumes get different values, so a mix-up between music and effects would show. Both
    // are exact in binary, which permits comparison without a tolerance.
    TIVSound::applyMusicVolume(0.25f);
    TIVSound::applyEffectsVolume(0.75f);
    EXPECT_EQ(TIVSound::fetchMusicVolume(), 0.25f);
    EXPECT_EQ(TIVSound::fetchEffectsVolume(), 0.75f);
}

TEST_F(Services, ParticlesArePlacedFromTheirFileAndChangingThemIsReported) {
    writeAsset("spark.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>10</real>
<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real>
</dict></plist>)");
    // The position comes from the arguments, and the system is attached to the parent in the same
    // call.
    vx::ParticleSystem* particle = TIVParticle::particleAdd(root_, "spark.plist", 30, 40);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), root_);
    EXPECT_EQ(particle->getPosition(), vx::Vec2(30, 40));
    EXPECT_EQ(particle->getLocalZOrder(), 0);
    // As with images, a missing file must give null and leave the parent's children as they were.
    const size_t children = root_->getChildrenCount();
    EXPECT_EQ(TIVParticle::particleAdd(root_, "missing.plist", 0, 0), nullptr);
    EXPECT_EQ(root_->getChildrenCount(), children);

    log().clear();
    // The call changes nothing and reports itself through the toolkit assertion, even for a file
    // that exists. Execution then carries on, so the log is the only sign of it.
    TIVParticle::particleChange("spark.plist");
    const auto& records = log().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Assert failed: TIVParticle: particle change not implemented.");
    EXPECT_EQ(records[1].level, vx::LogLevel::Error);
    EXPECT_EQ(records[1].text, "jni/../../Classes/TIVParticle function:particleChange line:19");
}

TEST_F(Services, FrameAnimationPlaysOnceAndStaysOnTheLastFrame) {
    makeImage("f1.png", 8, 8);
    makeImage("f2.png", 8, 8);
    makeImage("f3.png", 8, 8);
    TIVImage* sprite = TIVImage::imageAdd(root_, "f1.png");
    // The array holds file names as string objects, here f2.png and f3.png. It leaves out f1.png,
    // the picture the sprite starts with, so seeing f3.png proves that the animation ran.
    TIVArray* files = TIVArray::setObjects(TIVString::stringWithFormat("f%d.png", 2),
                                           TIVString::stringWithFormat("f%d.png", 3), nullptr);
    sprite->applyAction(TIVFrameAnimation::applyFrame(0.1f, files));
    seconds(0.1f);
    EXPECT_NE(sprite->imageFile().find("f3.png"), std::string::npos);
    // After another half second the action has ended by itself, and the sprite has not gone back
    // to its first picture.
    seconds(0.5f);
    EXPECT_EQ(sprite->fetchRunAction(), 0u);
    EXPECT_NE(sprite->imageFile().find("f3.png"), std::string::npos);
}

TEST_F(Services, MemoryManagementEmptiesTheTextureCache) {
    makeImage("kept.png", 4, 4);
    makeImage("dropped.png", 4, 4);
    // The image in the scene holds on to the texture of kept.png, whereas dropped.png is loaded
    // into the cache alone. That difference decides which one survives releaseUnusedImageCatch.
    TIVImage::imageAdd(root_, "kept.png");
    vx::TextureCache& cache = vx::TextureCache::instance();
    ASSERT_NE(cache.addImage("dropped.png"), nullptr);
    frames(1);  // the frame's pool lets go of what it held
    TIVMemoryManagement::releaseUnusedImageCatch();
    EXPECT_EQ(cache.textureForKey("dropped.png"), nullptr);
    EXPECT_NE(cache.textureForKey("kept.png"), nullptr);
    // Releasing by name does not ask whether the texture is in use: the entry goes although an
    // image in the scene still shows it.
    TIVMemoryManagement::releaseImageCatchForName("kept.png");
    EXPECT_EQ(cache.textureForKey("kept.png"), nullptr);
    cache.addImage("dropped.png");
    // Nothing is compared here; the call only has to run with a filled cache.
    TIVMemoryManagement::fetchImageCatchMemory();
    // This clears used and unused entries alike, so the count must reach zero.
    TIVMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
