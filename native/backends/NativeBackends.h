#pragma once
// The backends a native build plugs into the engine core: libpng and libjpeg-turbo pictures,
// stb_rect_pack atlas packing, pugixml property lists, zlib inflate, FreeType text, and sound
// decoding through libsndfile (WAV, Ogg, FLAC, MP3) and faad2 (AAC in M4A). The desktop window,
// the headless driver and the Java host's library make their engine context with these at
// start-up, before the game launches; the tests and benchmarks do the same. The audio output and
// the GL context stay each host's own choice (the desktop's SDL device and window context, the
// headless driver's EGL context).
#include <memory>
#include <string>

#include "engine/audio/AudioDecoder.h"
#include "engine/director/EngineContext.h"

vx::EngineBackends nativeBackends();

// The native set's AudioDecoder opener: an MP4 file or ADTS stream (told by its first bytes) goes
// to faad2, anything else to libsndfile.
std::unique_ptr<vx::AudioDecoder> openNativeAudio(const std::string& path, std::string* error);
