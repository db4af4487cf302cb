#include "engine/platform/FreedMemory.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <utility>
#if !(defined(VX_NO_THREADS) && VX_NO_THREADS)
#include <thread>
#define VX_FREED_MEMORY_THREAD 1
#endif

namespace vx {

namespace {

class Returner {
  public:
    Returner() = default;

    FreedMemory::GiveBack install(FreedMemory::GiveBack giveBack) {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !running_; });  // never swapped under a running one
        std::swap(giveBack_, giveBack);
        return giveBack;
    }

    void ask() {
#ifdef VX_FREED_MEMORY_THREAD
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!giveBack_) return;
            ++asked_;
            if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        }
        wake_.notify_one();
#else
        if (giveBack_) giveBack_();
#endif
    }

    void settle() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return served_ == asked_ && !running_; });
    }

    ~Returner() {
#ifdef VX_FREED_MEMORY_THREAD
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
#endif
    }

  private:
#ifdef VX_FREED_MEMORY_THREAD
    void work() {
        // Frames come first. (On Linux the nice value is the calling thread's own.) A refusal only
        // leaves the give-back at the normal priority, so it is not reported; the result is kept
        // only because nice() is declared warn_unused_result.
        [[maybe_unused]] const int niceness = nice(10);
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || served_ != asked_; });
            if (stopping_) return;
            // Every ask so far is served by this one pass: memory freed before it starts is seen.
            served_ = asked_;
            running_ = true;
            FreedMemory::GiveBack giveBack = giveBack_;
            lock.unlock();
            if (giveBack) giveBack();
            lock.lock();
            running_ = false;
            idle_.notify_all();
        }
    }
    std::thread thread_;
#endif

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    FreedMemory::GiveBack giveBack_;
    unsigned long asked_ = 0, served_ = 0;
    bool running_ = false, stopping_ = false;
};

// Made by start() and deleted by stop(), on the engine context's thread (the asks come from it too).
Returner* g_returner = nullptr;

}  // namespace

FreedMemory::GiveBack FreedMemory::install(GiveBack giveBack) {
    return g_returner ? g_returner->install(std::move(giveBack)) : nullptr;
}

void FreedMemory::giveBackSoon() {
    if (g_returner) g_returner->ask();
}

void FreedMemory::settle() {
    if (g_returner) g_returner->settle();
}

bool FreedMemory::start() {
    if (g_returner) return false;
    g_returner = new Returner();
    return true;
}

void FreedMemory::stop() {
    delete g_returner;  // joins its thread
    g_returner = nullptr;
}

}  // namespace vx
