#pragma once
// The browser's sound output: a Web Audio node on the page (hosts/web/shell/audio.js) plays the
// mixer's buffers. This mixes them on the page's one thread: ahead, after every frame (feed), for
// the page's AudioWorklet to play on the browser's audio thread; or as each is asked for, for
// the ScriptProcessorNode of a page without worklets. Real-time: the browser's clock sets the
// pace. Opened only once the audio context runs (phones allow sound only after a touch); until
// then the engine mixes on its own clock into the null output, so sounds still end on time and
// the state stays right.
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
    // The host's frame is done: the page tops its worklet's queue up (render above). A no-op
    // while no output is open or the page plays through a ScriptProcessorNode.
    static void feed();

  private:
    Mixer* mixer_ = nullptr;
};

}  // namespace vx
