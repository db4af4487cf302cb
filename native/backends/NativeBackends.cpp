#include "native/backends/NativeBackends.h"

#include <memory>
#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/ffmpeg/FfmpegDecoder.h"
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

void installNativeBackends() {
    vx::ImageCodec::install(std::make_shared<NativeImageCodec>());
    vx::RectPacker::install(std::make_shared<vx::StbRectPacker>());
    vx::PlistParser::install(std::make_shared<vx::PugixmlPlistParser>());
    vx::Inflater::install(std::make_shared<vx::ZlibInflater>());
    vx::FontRasterizer::install(std::make_unique<vx::FreeTypeRasterizer>());
    vx::AudioDecoder::install(&vx::FfmpegDecoder::open);
#if defined(__GLIBC__)
    // glibc keeps what is freed in its arenas (the decoding workers' too); malloc_trim gives every
    // free page of them back.
    vx::FreedMemory::install([] { malloc_trim(0); });
#endif
}
