// The engine context: what a host makes at start and lets go at the end. Its teardown lets the
// scenes go while every service their nodes use is there, joins the workers it started, puts the
// backends back as they were and leaves nothing of its own behind; a backend installed while a
// worker decodes with the one before never leaves the worker with a codec that has gone.
#include <dirent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/director/EngineContext.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "native/backends/NativeBackends.h"
#include "support/TempDir.h"

namespace vx {
namespace {

// The threads of this process, counted in /proc.
int threadCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// A node that, as it goes, asks for what nodes use while they live, and says what it found.
class Witness : public Node {
  public:
    static Witness* make(std::vector<std::string>* seen) {
        auto* w = new Witness();
        w->init();
        w->seen_ = seen;
        w->autorelease();
        return w;
    }
    void onExit() override {
        seen_->push_back(std::string("exit, scheduler ") +
                         (Stage::instance().scheduler() ? "there" : "gone"));
        Node::onExit();
    }
    ~Witness() override {
        Stage::instance().scheduler()->unscheduleAllForTarget(this);
        AudioEngine::instance().stopAllEffects();
        seen_->push_back("gone, with the file system at " + FileSystem::instance().writablePath());
    }

  private:
    std::vector<std::string>* seen_ = nullptr;
};

TEST(EngineContext, TearsDownScenesFirstJoinsItsWorkersAndGivesBackTheOneBefore) {
    Director& outer = Director::instance();
    const auto outerCodec = ImageCodec::current();
    FreedMemory::giveBackSoon();  // the give-back's thread is the outer context's: there before
    FreedMemory::settle();
    const int threadsBefore = threadCount();
    vxtest::TempDir dir;
    dir.write("a.png", "bytes the prefetcher reads");
    std::vector<std::string> seen;
    {
        EngineContext engine(nativeBackends());
        EXPECT_NE(&Director::instance(), &outer) << "a context made inside another stands in for it";
        EXPECT_NE(ImageCodec::current(), outerCodec);
        FileSystem::instance().setWritablePath(dir.path());
        FileSystem::instance().setSearchPaths({dir.path()});
        ImagePrefetcher::instance().setWorkers(2);
        ImagePrefetcher::instance().prefetch({"a.png"}, 1);  // starts the workers
        EXPECT_GE(threadCount(), threadsBefore + 2);

        Scene* scene = Scene::create();
        scene->addChild(Witness::make(&seen));
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(1.0f / 60);
        ASSERT_TRUE(seen.empty());
    }
    // The scene went first, while the Stage and the file system were there; nothing was left for
    // a static destructor.
    EXPECT_EQ(seen, (std::vector<std::string>{"exit, scheduler there",
                                              "gone, with the file system at " + dir.path()}));
    EXPECT_EQ(threadCount(), threadsBefore) << "the prefetcher's workers were joined";
    EXPECT_EQ(&Director::instance(), &outer);
    EXPECT_EQ(ImageCodec::current(), outerCodec);
}

// Lets the test hold a decode in the middle until it has installed another codec.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, open = false;
    std::atomic<bool> codecGone{false};

    bool waitFor(bool Gate::*flag) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return this->*flag; });
    }
    void set(bool Gate::*flag) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            this->*flag = true;
        }
        changed.notify_all();
    }
};

// Decodes every file to a 4 x 4 picture of its own colour, kept on the heap, so a decode that
// outlives its codec reads freed memory (AddressSanitizer stops there).
class GatedCodec : public ImageCodec {
  public:
    GatedCodec(Gate& gate, uint8_t shade) : gate_(gate), colour_(std::make_unique<uint8_t[]>(4)) {
        for (int i = 0; i < 4; ++i) colour_[i] = shade;
    }
    ~GatedCodec() override { gate_.codecGone = true; }
    bool decode(const uint8_t*, size_t, Image& out, std::string&) const override {
        gate_.set(&Gate::entered);
        gate_.waitFor(&Gate::open);
        out.width = out.height = 4;
        out.rgba.resize(64);
        for (size_t i = 0; i < out.rgba.size(); ++i) out.rgba[i] = colour_[i % 4];
        return true;
    }
    bool encodePng(const Image&, std::vector<uint8_t>& out) const override {
        out.clear();
        return false;
    }

  private:
    Gate& gate_;
    std::unique_ptr<uint8_t[]> colour_;
};

TEST(EngineContext, ACodecInstalledWhileAWorkerDecodesLeavesTheWorkerTheOneItBeganWith) {
    vxtest::TempDir dir;
    dir.write("swap.png", "any bytes: the codec reads none");
    FileSystem& fs = FileSystem::instance();
    const std::vector<std::string> searchPaths = fs.searchPaths();
    fs.setSearchPaths({dir.path()});
    ImagePrefetcher& prefetcher = ImagePrefetcher::instance();
    const unsigned workers = prefetcher.workers();
    prefetcher.setWorkers(1);

    Gate gate;
    const auto before = ImageCodec::install(std::make_shared<GatedCodec>(gate, 200));
    prefetcher.prefetch({"swap.png"}, 0);
    ASSERT_TRUE(gate.waitFor(&Gate::entered)) << "the worker began decoding";
    Gate later;
    later.open = true;
    ImageCodec::install(std::make_shared<GatedCodec>(later, 50));  // lets go of the first codec
    EXPECT_FALSE(gate.codecGone) << "the worker still holds the codec it decodes with";
    gate.set(&Gate::open);

    ImagePrefetcher::Picture picture;
    ASSERT_TRUE(prefetcher.take(dir.file("swap.png"), picture));
    EXPECT_TRUE(picture.decoded);
    ASSERT_FALSE(picture.cut.rgba.empty());
    EXPECT_EQ(picture.cut.rgba[0], 200) << "decoded by the codec it began with";
    EXPECT_TRUE(gate.codecGone) << "and that codec went once the worker let go";

    ImageCodec::install(before);
    prefetcher.setWorkers(workers);
    fs.setSearchPaths(searchPaths);
}

}  // namespace
}  // namespace vx
