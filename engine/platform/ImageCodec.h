#pragma once
// The picture codec behind decodeImage/encodePng. stb_image is the default; a browser build
// installs one that uses the browser's own decoders.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace vx {

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;

    // PNG or JPEG bytes to 8-bit RGBA. On failure returns false and says why in `error`.
    virtual bool decode(const uint8_t* data, size_t size, Image& out, std::string& error) const = 0;
    // RGBA to PNG with its alpha channel. False (and `out` empty) on failure.
    virtual bool encodePng(const Image& image, std::vector<uint8_t>& out) const = 0;

    // The codec in use; the stb backend unless another one was installed.
    static const ImageCodec& current();
    // Install a codec for the whole process; null restores the default.
    static void install(std::shared_ptr<const ImageCodec> codec);

    // Pictures larger than this are refused before decoding, so a hostile header cannot make
    // us allocate gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;
};

}  // namespace vx
