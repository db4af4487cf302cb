#include "native/backends/NativeBackends.h"

#include <cstdio>
#include <memory>
#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/faad/FaadDecoder.h"
#include "engine/audio/sndfile/SndfileDecoder.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Inflater.h"
#include "engine/platform/PlistParser.h"
#include "engine/platform/RectPacker.h"
#include "engine/platform/pugixml/PugixmlPlistParser.h"
#include "engine/platform/stb/StbRectPacker.h"
#include "engine/platform/zlib/ZlibInflater.h"
#include "engine/render/font/FontRasterizer.h"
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

void installNativeBackends() {
    vx::ImageCodec::install(std::make_shared<NativeImageCodec>());
    vx::RectPacker::install(std::make_shared<vx::StbRectPacker>());
    vx::PlistParser::install(std::make_shared<vx::PugixmlPlistParser>());
    vx::Inflater::install(std::make_shared<vx::ZlibInflater>());
    vx::FontRasterizer::install(std::make_unique<vx::FreeTypeRasterizer>());
    vx::AudioDecoder::install(&openNativeAudio);
#if defined(__GLIBC__)
    // glibc keeps what is freed in its arenas (the decoding workers' too); malloc_trim gives every
    // free page of them back.
    vx::FreedMemory::install([] { malloc_trim(0); });
#endif
}
