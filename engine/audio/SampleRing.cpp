/*
 * Passes PCM frames between two threads through a circular buffer. Both positions only count up
 * between resets; their difference is the fill level, and masking gives the slot. Each side stores
 * only its own position, after its copy.
 */
#include "engine/audio/SampleRing.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/audio/AudioFormat.h"

namespace vx {

// A capacity of 5 becomes 8, mask 7. The storage is sized in the body because data_ is initialised
// before mask_.
SampleRing::SampleRing(size_t capacityFrames)
    : mask_(std::bit_ceil(std::max<size_t>(capacityFrames, 2)) - 1) {
    data_.resize(audioSamples(mask_ + 1));
}

size_t SampleRing::availableFrames() const {
    return writePos_.load(std::memory_order_acquire) - readPos_.load(std::memory_order_acquire);
}

size_t SampleRing::freeFrames() const {
    return capacityFrames() - availableFrames();
}

size_t SampleRing::write(const float* samples, size_t frames) {
    const size_t w = writePos_.load(std::memory_order_relaxed);
    const size_t r = readPos_.load(std::memory_order_acquire);
    // With capacity 8, w = 14 and r = 9, three frames fit: two go to slots 6 and 7, one to slot 0.
    const size_t n = std::min(frames, capacityFrames() - (w - r));
    const size_t start = w & mask_;
    const size_t first = std::min(n, capacityFrames() - start);
    std::memcpy(data_.data() + audioSamples(start), samples, audioSamples(first) * sizeof(float));
    std::memcpy(data_.data(), samples + audioSamples(first), audioSamples(n - first) * sizeof(float));
    // The release store publishes the copied samples to the reader's acquire load.
    writePos_.store(w + n, std::memory_order_release);
    return n;
}

size_t SampleRing::read(float* samples, size_t frames) {
    const size_t r = readPos_.load(std::memory_order_relaxed);
    const size_t w = writePos_.load(std::memory_order_acquire);
    const size_t n = std::min(frames, w - r);
    const size_t start = r & mask_;
    const size_t first = std::min(n, capacityFrames() - start);
    std::memcpy(samples, data_.data() + audioSamples(start), audioSamples(first) * sizeof(float));
    std::memcpy(samples + audioSamples(first), data_.data(), audioSamples(n - first) * sizeof(float));
    // Stored after the copy, since it lets the writer reuse these slots.
    readPos_.store(r + n, std::memory_order_release);
    return n;
}

void SampleRing::reset() {
    writePos_.store(0, std::memory_order_release);
    readPos_.store(0, std::memory_order_release);
}

}  // namespace vx
