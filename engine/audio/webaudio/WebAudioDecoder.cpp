/*
 * Plays back sounds the page has already decoded, copying frames out of them by handle. open()
 * obtains the handle, read() passes it with the next frame position, and the destructor gives it
 * back. The position is kept on this side, so rewinding only sets it to zero.
 */
#include "engine/audio/webaudio/WebAudioDecoder.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The page's decoded sounds live in Module.vxAudio (hosts/web/shell/audio.js): open answers a
// handle (> 0), or 0 and leaves the reason for lastError; read copies interleaved stereo floats.
// clang-format off
EM_JS(int, vx_webaudio_open, (const char* path), {
    return Module["vxAudio"] ? Module["vxAudio"].open(UTF8ToString(path)) : 0;
});
// The text is allocated on the module's heap with one extra byte for the terminator, and the
// caller must free it.
EM_JS(char*, vx_webaudio_last_error, (), {
    const why = Module["vxAudio"] ? Module["vxAudio"].lastError : "the page has no audio support";
    const bytes = lengthBytesUTF8(why) + 1;
    const ptr = _malloc(bytes);
    stringToUTF8(why, ptr, bytes);
    return ptr;
});
// The position travels as a double, which holds whole frame numbers exactly up to 2^53.
EM_JS(int, vx_webaudio_read, (int handle, double from, float* out, int frames), {
    return Module["vxAudio"].read(handle, from, out, frames);
});
EM_JS(void, vx_webaudio_close, (int handle), {
    if (Module["vxAudio"]) Module["vxAudio"].close(handle);
});
// clang-format on

}  // namespace

namespace vx {

std::unique_ptr<WebAudioDecoder> WebAudioDecoder::open(const std::string& path, std::string* error) {
    const int handle = vx_webaudio_open(path.c_str());
    if (handle <= 0) {
        if (error) {
            char* why = vx_webaudio_last_error();
            *error = why;
            std::free(why);
        }
        return nullptr;
    }
    return std::unique_ptr<WebAudioDecoder>(new WebAudioDecoder(handle));
}

WebAudioDecoder::~WebAudioDecoder() {
    vx_webaudio_close(handle_);
}

size_t WebAudioDecoder::read(float* out, size_t frames) {
    const int got = vx_webaudio_read(handle_, double(position_), out, int(frames));
    // Zero or a negative answer leaves the position alone and reads as no frames.
    if (got <= 0) return 0;
    position_ += size_t(got);
    return size_t(got);
}

bool WebAudioDecoder::rewind() {
    position_ = 0;
    return true;
}

}  // namespace vx
