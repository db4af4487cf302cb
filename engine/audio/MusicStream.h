#pragma once
// Background music decoded a little ahead of playback into a lock-free ring, kept topped up by a
// worker thread. The null output, which mixes faster than real time, also fills up to what it is
// about to mix before each mix, so what it mixes never depends on how far the worker got and
// headless runs stay deterministic. A build without threads (VX_NO_THREADS: the browser's) has no
// worker: the reader decodes what it takes, on its one thread.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SampleRing.h"

namespace vx {

class MusicStream {
  public:
    static constexpr size_t kRingFrames = 65536;  // about 1.5 s ahead
    static constexpr size_t kChunkFrames = 2048;  // decoded per step, so a rewind never waits long

    // Opens the file and decodes its first chunk, so a file that cannot be decoded is refused here.
    static std::unique_ptr<MusicStream> open(const std::string& path, std::string* error);
    explicit MusicStream(std::unique_ptr<AudioDecoder> decoder);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    void setLoop(bool loop) { loop_.store(loop, std::memory_order_release); }
    bool loop() const { return loop_.load(std::memory_order_acquire); }

    // Producer side: decodes until `frames` frames are buffered (at most the ring's capacity) or
    // the track has ended. Safe from any thread; the worker and the engine never decode at once.
    void fill(size_t frames);
    void startWorker();
    void stopWorker();
    // The consumer took frames: a worker wakes now, not at its next round, if the ring is below
    // half. For a reader faster than real time, which drains the ring between rounds.
    void nudge();
    bool hasWorker() const { return worker_.joinable(); }

    // Consumer side (the mixer).
    size_t read(float* out, size_t frames) {
        if (fillOnRead_) fill(frames);
        return ring_.read(out, frames);
    }
    size_t bufferedFrames() const { return ring_.availableFrames(); }
    // The decoder has delivered its last frame (a looping track never ends).
    bool ended() const { return ended_.load(std::memory_order_acquire); }

    // Back to the first frame, dropping what was buffered. Only while no mixer reads the stream.
    void rewind();

  private:
    void workerLoop();

    std::mutex decodeMutex_;
    std::unique_ptr<AudioDecoder> decoder_;
    SampleRing ring_;
    std::vector<float> scratch_;
    size_t framesThisPass_ = 0;
    std::atomic<bool> loop_{false};
    std::atomic<bool> ended_{false};
    bool fillOnRead_ = false;  // startWorker in a build without threads

    std::thread worker_;
    std::mutex workerMutex_;
    std::condition_variable workerWake_;
    bool workerStop_ = false;
    bool workerWanted_ = false;
};

}  // namespace vx
