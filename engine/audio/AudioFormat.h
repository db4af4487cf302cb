#pragma once
// The one PCM format everything is decoded to and mixed in: interleaved stereo float at 44100 Hz.
// Fixing it here keeps the mixer free of per-voice conversion.
#include <cstddef>

namespace vx {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

inline constexpr size_t audioSamples(size_t frames) {
    return frames * kAudioChannels;
}

}  // namespace vx
