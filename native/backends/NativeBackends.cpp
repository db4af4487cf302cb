#include "native/backends/NativeBackends.h"

#include <cstdio>
#include <memory>
#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/faad/FaadDecoder.h"
#include "engine/audio/sndfile/SndfileDecoder.h"
#include "engine/platform/pugixml/PugixmlPlistParser.h"
#include "engine/platform/stb/StbRectPacker.h"
#include "engine/platform/zlib/ZlibInflater.h"
#include "engine/render/font/freetype/FreeTypeRasterizer.h"
#include "native/backends/NativeImageCodec.h"

std::unique_ptr<vx::AudioDecoder> openNativeAudio(const std::string& path, std::string* error) {
    uint8_t head[8] = {};
    size_t got = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
    }
    if (vx::FaadDecoder::recognises(head, got)) return vx::FaadDecoder::open(path, error);
    return vx::SndfileDecoder::open(path, error);  // it also says why a missing file cannot open
}

vx::EngineBackends nativeBackends() {
    vx::EngineBackends b;
    b.imageCodec = std::make_shared<NativeImageCodec>();
    b.rectPacker = std::make_shared<vx::StbRectPacker>();
    b.plistParser = std::make_shared<vx::PugixmlPlistParser>();
    b.inflater = std::make_shared<vx::ZlibInflater>();
    b.fontRasterizer = std::make_shared<vx::FreeTypeRasterizer>();
    b.audioDecoder = &openNativeAudio;
#if defined(__GLIBC__)
    // glibc keeps what is freed in its arenas (the decoding workers' too); malloc_trim gives every
    // free page of them back.
    b.giveBack = [] { malloc_trim(0); };
#endif
    return b;
}
