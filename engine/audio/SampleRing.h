#pragma once
// Single-producer single-consumer ring of PCM frames, lock-free: the music decoder writes on one
// thread, the mixer reads on the audio thread, and neither ever waits for the other.
#include <atomic>
#include <cstddef>
#include <vector>

namespace vx {

class SampleRing {
  public:
    // Capacity is rounded up to a power of two frames.
    explicit SampleRing(size_t capacityFrames);

    size_t capacityFrames() const { return mask_ + 1; }
    size_t availableFrames() const;  // written, not yet read
    size_t freeFrames() const;

    // Producer side.
    size_t write(const float* samples, size_t frames);
    // Consumer side.
    size_t read(float* samples, size_t frames);

    // Empties the ring. Only while neither side is using it.
    void reset();

  private:
    std::vector<float> data_;
    size_t mask_;
    std::atomic<size_t> writePos_{0};  // frames ever written
    std::atomic<size_t> readPos_{0};   // frames ever read
};

}  // namespace vx
