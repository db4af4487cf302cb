/*
 * Keeps a ring of decoded music filled ahead of its reader. The worker and outside callers of
 * fill() share one decode step guarded by decodeMutex_, so the decoder, the scratch buffer and the
 * write side of the ring have one user at a time. The worker tops the ring up, then sleeps until a
 * timeout, a nudge or a stop.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <chrono>

namespace vx {

std::unique_ptr<MusicStream> MusicStream::open(const std::string& path, std::string* error) {
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(path, error);
    if (!decoder) return nullptr;
    auto stream = std::make_unique<MusicStream>(std::move(decoder));
    stream->fill(kChunkFrames);
    if (stream->bufferedFrames() == 0) {
        if (error) *error = "no audio could be decoded";
        return nullptr;
    }
    return stream;
}

MusicStream::MusicStream(std::unique_ptr<AudioDecoder> decoder)
    : decoder_(std::move(decoder)), ring_(kRingFrames), scratch_(audioSamples(kChunkFrames)) {}

MusicStream::~MusicStream() {
    // A std::thread destroyed while still joinable terminates the program.
    stopWorker();
}

void MusicStream::fill(size_t frames) {
    const size_t target = std::min(frames, ring_.capacityFrames());
    // Usually the worker got there first: no waiting on it for a chunk it is decoding.
    if (ended() || ring_.availableFrames() >= target) return;
    for (;;) {
        // Locked per chunk so that rewind() can get in between; the test is repeated because
        // another thread may have filled the ring meanwhile.
        std::lock_guard<std::mutex> lock(decodeMutex_);
        if (ended() || ring_.availableFrames() >= target) return;
        // Not cut to the target: fill(100) on an empty ring asks the decoder for 2048 frames.
        const size_t n = std::min(kChunkFrames, ring_.freeFrames());
        if (n == 0) return;
        const size_t got = decoder_->read(scratch_.data(), n);
        if (got == 0) {
            // A pass that produced nothing would loop forever: end instead.
            if (loop() && framesThisPass_ > 0 && decoder_->rewind()) {
                framesThisPass_ = 0;
                continue;
            }
            ended_.store(true, std::memory_order_release);
            return;
        }
        framesThisPass_ += got;
        ring_.write(scratch_.data(), got);
    }
}

void MusicStream::rewind() {
    std::lock_guard<std::mutex> lock(decodeMutex_);
    const bool ok = decoder_->rewind();
    ring_.reset();
    framesThisPass_ = 0;
    // After a failed rewind the stream counts as ended, so fill() leaves the decoder alone.
    ended_.store(!ok, std::memory_order_release);
}

void MusicStream::startWorker() {
#if defined(VX_NO_THREADS) && VX_NO_THREADS
    fillOnRead_ = true;  // no thread to start: the mixer's reads decode what they take
#else
    if (worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(workerMutex_);
        workerStop_ = false;
    }
    worker_ = std::thread([this] { workerLoop(); });
#endif
}

void MusicStream::stopWorker() {
    fillOnRead_ = false;
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(workerMutex_);
        // Set under the mutex, or the worker could miss the notify between its test and its sleep.
        workerStop_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
}

void MusicStream::nudge() {
    if (!worker_.joinable() || ring_.availableFrames() >= ring_.capacityFrames() / 2) return;
    {
        std::lock_guard<std::mutex> lock(workerMutex_);
        workerWanted_ = true;
    }
    workerWake_.notify_one();
}

void MusicStream::workerLoop() {
    std::unique_lock<std::mutex> lock(workerMutex_);
    while (!workerStop_) {
        // Cleared before decoding, so a nudge during fill() still cuts the next wait short.
        workerWanted_ = false;
        lock.unlock();
        // One chunk short of full (63488 of 65536 frames), so each step has room for a whole
        // chunk.
        fill(ring_.capacityFrames() - kChunkFrames);
        lock.lock();
        workerWake_.wait_for(lock, std::chrono::milliseconds(10),
                             [this] { return workerStop_ || workerWanted_; });
    }
}

}  // namespace vx
