#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace vx {

SdlAudioOutput::~SdlAudioOutput() {
    close();
}

bool SdlAudioOutput::open(Mixer& mixer, std::string* error) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    subsystemStarted_ = true;
    mixer_ = &mixer;

    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;  // about 23 ms: short enough for clicks to feel immediate
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device needs, so the mixer keeps one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        if (error) *error = SDL_GetError();
        close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    mixer_ = nullptr;
}

void SdlAudioOutput::callback(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * kAudioChannels);
    output->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace vx
