/*
 * Connects the engine's mixer to the page's audio object. The page calls the exported
 * vx_webaudio_render, a plain C function with no output object to hand, so render finds the mixer
 * through g_mixer, which open sets and close clears.
 */
#include "engine/audio/webaudio/WebAudioOutput.h"

#include <emscripten.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace {

vx::Mixer* g_mixer = nullptr;  // the open output's mixer; one output at a time
std::vector<float> g_buffer;

// clang-format off
EM_JS(int, vx_webaudio_start_output, (), {
    return Module["vxAudio"] && Module["vxAudio"].startOutput() ? 1 : 0;
});
EM_JS(void, vx_webaudio_stop_output, (), {
    if (Module["vxAudio"]) Module["vxAudio"].stopOutput();
});
EM_JS(void, vx_webaudio_feed, (), {
    if (Module["vxAudio"]) Module["vxAudio"].feed();
});
// clang-format on

}  // namespace

namespace vx {

WebAudioOutput::~WebAudioOutput() {
    close();
}

bool WebAudioOutput::open(Mixer& mixer, std::string* error) {
    close();
    mixer_ = &mixer;
    g_mixer = mixer_;
    // The mixer is published before the start, so a render call made while the page starts up
    // already finds it.
    if (!vx_webaudio_start_output()) {
        g_mixer = nullptr;
        mixer_ = nullptr;
        if (error) *error = "the page's audio context is not running";
        return false;
    }
    return true;
}

void WebAudioOutput::close() {
    if (!mixer_) return;
    vx_webaudio_stop_output();
    if (g_mixer == mixer_) g_mixer = nullptr;
    mixer_ = nullptr;
}

const float* WebAudioOutput::render(int frames) {
    if (!g_mixer || frames <= 0) return nullptr;
    g_buffer.resize(audioSamples(size_t(frames)));
    g_mixer->render(g_buffer.data(), size_t(frames), true);
    // The buffer is shared and reused: the next render overwrites it, and a larger request may
    // move it.
    return g_buffer.data();
}

void WebAudioOutput::feed() {
    if (g_mixer) vx_webaudio_feed();
}

}  // namespace vx

extern "C" EMSCRIPTEN_KEEPALIVE const float* vx_webaudio_render(int frames) {
    return vx::WebAudioOutput::render(frames);
}
