/*
 * Builds the browser's set of engine backends afresh on each call, so two engine contexts made
 * from separate calls share none of these objects.
 */
#include "hosts/web/WebBackends.h"

#include <memory>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/webaudio/WebAudioDecoder.h"
#include "engine/platform/domparser/DomPlistParser.h"
#include "engine/platform/stb/StbImageCodec.h"
#include "engine/platform/stb/StbRectPacker.h"
#include "engine/platform/stbinflate/StbInflater.h"
#include "engine/render/font/stbtruetype/StbTrueTypeRasterizer.h"

vx::EngineBackends webBackends() {
    vx::EngineBackends b;
    b.imageCodec = std::make_shared<vx::StbImageCodec>();
    b.rectPacker = std::make_shared<vx::StbRectPacker>();
    b.plistParser = std::make_shared<vx::DomPlistParser>();
    b.inflater = std::make_shared<vx::StbInflater>();
    b.fontRasterizer = std::make_shared<vx::StbTrueTypeRasterizer>();
    // Sound gets a function rather than a shared object: each call opens `path` anew, and the
    // caller alone owns the decoder that comes back.
    b.audioDecoder = [](const std::string& path, std::string* error) -> std::unique_ptr<vx::AudioDecoder> {
        return vx::WebAudioDecoder::open(path, error);
    };
    return b;
}
