#pragma once
// Where mixed samples go. A real-time output pulls from the mixer on its own thread; the null
// output is driven by the engine's clock (AudioEngine::advance).
#include <string>

namespace vx {

class Mixer;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Starts pulling from `mixer`; false (and `error` set) when the device cannot be opened.
    virtual bool open(Mixer& mixer, std::string* error) = 0;
    virtual void close() = 0;
    // What it plays on, for logs ("null output", "SDL audio device").
    virtual const char* name() const = 0;
    // True when the output mixes on its own thread at the device's pace.
    virtual bool realtime() const = 0;
};

}  // namespace vx
