#pragma once
// JPEG pictures through libjpeg-turbo, made and fuzzed for untrusted files. It decodes JPEG
// only and writes no files (the engine writes PNG); NativeImageCodec (native/backends) puts it
// beside PngImageCodec.
#include "engine/platform/ImageCodec.h"

namespace vx {

class JpegImageCodec : public ImageCodec {
  public:
    bool decode(const uint8_t* data, size_t size, Image& out, std::string& error) const override;
    // The same decoding through one row's memory.
    bool measure(const uint8_t* data, size_t size, int& width, int& height,
                 std::string& error) const override;
    bool encodePng(const Image& image, std::vector<uint8_t>& out) const override;
    // Whether the bytes start with a JPEG start-of-image marker.
    static bool isJpeg(const uint8_t* data, size_t size);
};

}  // namespace vx
