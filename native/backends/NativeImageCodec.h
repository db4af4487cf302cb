#pragma once
// The native hosts' picture codec: PNG read through libpng, JPEG through libjpeg-turbo, picked
// by the file's signature; outside files are read only by these. What the game writes (its own
// pixels, never outside bytes) is written by stb_image_write: libpng's writer made
// LeakSanitizer's tracer crash at the exit of the GL share test under CTest.
#include "engine/platform/ImageCodec.h"
#include "engine/platform/libjpeg/JpegImageCodec.h"
#include "engine/platform/libpng/PngImageCodec.h"
#include "engine/platform/stb/StbImageCodec.h"

class NativeImageCodec : public vx::ImageCodec {
  public:
    bool decode(const uint8_t* data, size_t size, vx::Image& out, std::string& error) const override;
    bool measure(const uint8_t* data, size_t size, int& width, int& height,
                 std::string& error) const override;
    bool encodePng(const vx::Image& image, std::vector<uint8_t>& out) const override;

  private:
    vx::PngImageCodec png_;
    vx::JpegImageCodec jpeg_;
    vx::StbImageCodec writer_;
};
