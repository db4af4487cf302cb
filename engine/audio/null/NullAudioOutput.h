#pragma once
// Output without a device, for headless runs and CI: it mixes only when asked, on the caller's
// thread, and keeps the last buffer it mixed so tests can read the samples.
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace vx {

class NullAudioOutput final : public AudioOutput {
  public:
    bool open(Mixer& mixer, std::string* error) override;
    void close() override;
    const char* name() const override { return "null output"; }
    bool realtime() const override { return false; }

    // Mixes `frames` frames; the result stays readable until the next call.
    const std::vector<float>& render(size_t frames);
    const std::vector<float>& lastBuffer() const { return buffer_; }

  private:
    Mixer* mixer_ = nullptr;
    std::vector<float> buffer_;
};

}  // namespace vx
