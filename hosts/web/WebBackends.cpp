/*
 * Installs the implementations that the engine core uses in a browser for pictures, packing,
 * property lists, inflating, fonts and sound decoding. Each goes into its own interface's
 * install(), and WebHost::setUp() calls this before anything else.
 */
#include "hosts/web/WebBackends.h"

#include <memory>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/webaudio/WebAudioDecoder.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Inflater.h"
#include "engine/platform/PlistParser.h"
#include "engine/platform/RectPacker.h"
#include "engine/platform/domparser/DomPlistParser.h"
#include "engine/platform/stb/StbImageCodec.h"
#include "engine/platform/stb/StbRectPacker.h"
#include "engine/platform/stbinflate/StbInflater.h"
#include "engine/render/font/FontRasterizer.h"
#include "engine/render/font/stbtruetype/StbTrueTypeRasterizer.h"

void installWebBackends() {
    vx::ImageCodec::install(std::make_shared<vx::StbImageCodec>());
    vx::RectPacker::install(std::make_shared<vx::StbRectPacker>());
    vx::PlistParser::install(std::make_shared<vx::DomPlistParser>());
    vx::Inflater::install(std::make_shared<vx::StbInflater>());
    vx::FontRasterizer::install(std::make_unique<vx::StbTrueTypeRasterizer>());
    // Decoding gets a factory where the others get one object: each opened sound has its own
    // decoder, owned by whoever opened it.
    vx::AudioDecoder::install(
        [](const std::string& path, std::string* error) -> std::unique_ptr<vx::AudioDecoder> {
            return vx::WebAudioDecoder::open(path, error);
        });
}
