#pragma once
// Image codec on stb_image (PNG, JPEG) and stb_image_write (PNG).
#include "engine/platform/ImageCodec.h"

namespace vx {

class StbImageCodec : public ImageCodec {
  public:
    bool decode(const uint8_t* data, size_t size, Image& out, std::string& error) const override;
    bool encodePng(const Image& image, std::vector<uint8_t>& out) const override;
};

}  // namespace vx
