#pragma once
// What a decoder backend keeps about the faults of one pass through a file: the first fault met,
// the frames produced against the frames the container promised, and one warning per damaged file
// per process (not one per play, nor one per pass of a looping track).
#include <cstdint>
#include <string>

namespace vx {

class DecodeDamage {
  public:
    // Starts a pass. `expectedFrames` (engine frames, 0 when the container only guesses) is what an
    // intact file yields, give or take `toleranceFrames` of priming and padding.
    void startPass(uint64_t expectedFrames, uint64_t toleranceFrames);
    // Keeps the first fault of the pass.
    void note(const std::string& what);
    void produced(uint64_t frames) { framesThisPass_ += frames; }
    uint64_t framesThisPass() const { return framesThisPass_; }
    // At the end of a pass: one warning for a file that was damaged or cut short; what decoded has
    // played.
    void reportAtEnd(const std::string& path);

  private:
    uint64_t expectedFrames_ = 0;
    uint64_t toleranceFrames_ = 0;
    uint64_t framesThisPass_ = 0;
    std::string first_;  // "" when none
};

// A file cut short yields far less than its container promised, with no error from the codec;
// priming and padding make an intact one only a little short: this much, or four codec frames.
inline constexpr double kDecodeShortfallSeconds = 0.08;
inline constexpr int kDecodeShortfallCodecFrames = 4;
// Above the fastest rate any recording uses (768 kHz): a header claiming more (a 550-byte WAV at
// 553 MHz) would have the resampler spend seconds of CPU on nothing.
inline constexpr int kMaxSourceSampleRate = 768000;

// The tolerance above, in engine frames, for a codec of `codecFrameSize` frames at `sourceRate`.
uint64_t decodeShortfallTolerance(int codecFrameSize, int sourceRate);

}  // namespace vx
