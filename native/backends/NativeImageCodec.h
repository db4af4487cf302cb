#pragma once
// The native hosts' picture codec: PNG through libpng, JPEG through libjpeg-turbo, picked by the
// file's signature; PNG is also what it writes. (stb_image stays for builds with nothing else.)
#include "engine/platform/ImageCodec.h"
#include "engine/platform/libjpeg/JpegImageCodec.h"
#include "engine/platform/libpng/PngImageCodec.h"

class NativeImageCodec : public vx::ImageCodec {
  public:
    bool decode(const uint8_t* data, size_t size, vx::Image& out, std::string& error) const override;
    bool encodePng(const vx::Image& image, std::vector<uint8_t>& out) const override;

  private:
    vx::PngImageCodec png_;
    vx::JpegImageCodec jpeg_;
};
