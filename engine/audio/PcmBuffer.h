#pragma once
// A fully decoded sound in the engine's PCM format (AudioFormat.h). Effects are kept as these,
// shared between the cache and every voice playing them.
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace vx {

struct PcmBuffer {
    std::vector<float> samples;  // interleaved, kAudioChannels per frame

    size_t frames() const { return samples.size() / kAudioChannels; }
    double seconds() const { return static_cast<double>(frames()) / kAudioSampleRate; }
};

}  // namespace vx
