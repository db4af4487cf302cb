/*
 * Stands in for a sound device: render pulls the requested frames from the mixer attached by open,
 * or fills the buffer with silence before open and after close.
 */
#include "engine/audio/null/NullAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace vx {

bool NullAudioOutput::open(Mixer& mixer, std::string*) {
    mixer_ = &mixer;
    return true;
}

void NullAudioOutput::close() {
    mixer_ = nullptr;
    buffer_.clear();
}

const std::vector<float>& NullAudioOutput::render(size_t frames) {
    buffer_.resize(audioSamples(frames));
    if (mixer_)
        mixer_->render(buffer_.data(), frames, /*wait=*/true);
    else
        std::fill(buffer_.begin(), buffer_.end(), 0.0f);
    return buffer_;
}

}  // namespace vx
