// Freed memory given back to the system: asks are served off the frame's thread, asks made while a
// give-back runs are joined into one more, and the engine asks when a scene has gone and when
// decoded pictures nobody took are dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/TempDir.h"

using namespace vx;

namespace {

// Counts give-backs; while `hold` is set, each waits until it is cleared.
struct Counter {
    std::atomic<int> runs{0};
    std::atomic<std::thread::id> where{};
    std::mutex m;
    std::condition_variable cv;
    bool hold = false, started = false;

    FreedMemory::GiveBack giveBack() {
        return [this] {
            where = std::this_thread::get_id();
            std::unique_lock<std::mutex> lock(m);
            started = true;
            cv.notify_all();
            cv.wait(lock, [this] { return !hold; });
            ++runs;
        };
    }
    void waitStarted() {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return started; });
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(m);
            hold = false;
        }
        cv.notify_all();
    }
};

class FreedMemoryTest : public vxtest::DirectorTest {
  protected:
    void SetUp() override {
        vxtest::DirectorTest::SetUp();
        FreedMemory::settle();
        previous = FreedMemory::install(counter.giveBack());
    }
    void TearDown() override {
        FreedMemory::settle();
        FreedMemory::install(previous);
        vxtest::DirectorTest::TearDown();
    }
    Counter counter;
    FreedMemory::GiveBack previous;
};

TEST_F(FreedMemoryTest, AsksDuringAGiveBackAreServedByOneMoreOffTheCallersThread) {
    counter.hold = true;
    FreedMemory::giveBackSoon();
    counter.waitStarted();
    for (int i = 0; i < 5; ++i) FreedMemory::giveBackSoon();  // while the first one runs
    EXPECT_EQ(counter.runs, 0);
    counter.release();
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, 2);
    EXPECT_NE(counter.where.load(), std::this_thread::get_id()) << "no frame waits for it";

    FreedMemory::install(nullptr);  // nothing installed: asking does nothing
    FreedMemory::giveBackSoon();
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(FreedMemoryTest, TheEngineAsksWhenASceneHasGoneOrUntakenPicturesAreDropped) {
    Director& director = Director::instance();
    director.runWithScene(Scene::create());
    frames(2);
    FreedMemory::settle();
    const int before = counter.runs;
    frames(3);  // frames alone free nothing worth giving back
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, before);

    director.replaceScene(Scene::create());
    frames(1);
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, before + 1);

    ImagePrefetcher::instance().cancel();  // nothing asked for: nothing dropped
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, before + 1);
    vxtest::TempDir dir;
    dir.write("p.png", "not a picture; decoded or not, it is dropped untaken");
    const std::vector<std::string> paths = FileSystem::instance().searchPaths();
    FileSystem::instance().setSearchPaths({dir.path()});
    ImagePrefetcher::instance().prefetch({"p.png"}, 1);
    ASSERT_EQ(ImagePrefetcher::instance().waiting(), 1u);
    ImagePrefetcher::instance().cancel();
    FreedMemory::settle();
    EXPECT_EQ(counter.runs, before + 2);
    FileSystem::instance().setSearchPaths(paths);
}

}  // namespace
