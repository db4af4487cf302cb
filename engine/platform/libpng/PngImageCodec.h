#pragma once
// PNG pictures through libpng, made and fuzzed for untrusted files, to 8-bit RGBA with no colour
// correction (gAMA and the like are not applied, as the browser's stb_image does not apply them).
// It decodes PNG only; NativeImageCodec (native/backends) hands JPEG to JpegImageCodec.
#include "engine/platform/ImageCodec.h"

namespace vx {

class PngImageCodec : public ImageCodec {
  public:
    bool decode(const uint8_t* data, size_t size, Image& out, std::string& error) const override;
    // The same reading row by row through one row's memory, with the same checks and messages.
    bool measure(const uint8_t* data, size_t size, int& width, int& height,
                 std::string& error) const override;
    bool encodePng(const Image& image, std::vector<uint8_t>& out) const override;
    // Whether the bytes start with the PNG signature.
    static bool isPng(const uint8_t* data, size_t size);
};

}  // namespace vx
