#pragma once
// The browser's sound output: a Web Audio node on the page (hosts/web/shell/audio.js) asks for
// each buffer and this mixes it, on the page's one thread, between frames. Real-time: the
// browser's clock sets the pace. Opened only once the audio context runs (phones allow sound only
// after a touch); until then the engine mixes on its own clock into the null output, so sounds
// still end on time and the state stays right.
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace vx {

class WebAudioOutput : public AudioOutput {
  public:
    ~WebAudioOutput() override;
    bool open(Mixer& mixer, std::string* error) override;
    void close() override;
    const char* name() const override { return "Web Audio output"; }
    bool realtime() const override { return true; }

    // The page's buffer request: mixes `frames` frames (interleaved stereo) and returns them; null
    // when no output is open.
    static const float* render(int frames);

  private:
    Mixer* mixer_ = nullptr;
};

}  // namespace vx
