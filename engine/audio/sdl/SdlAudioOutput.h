#pragma once
// The desktop's sound card through SDL2: the device's callback thread pulls from the mixer.
#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace vx {

class SdlAudioOutput final : public AudioOutput {
  public:
    ~SdlAudioOutput() override;

    bool open(Mixer& mixer, std::string* error) override;
    void close() override;
    const char* name() const override { return "SDL audio device"; }
    bool realtime() const override { return true; }

  private:
    static void callback(void* self, uint8_t* stream, int bytes);

    Mixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace vx
