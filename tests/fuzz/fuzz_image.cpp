// Picture decoding through the native codec (libpng, libjpeg-turbo); a decoded picture encodes
// back to PNG and decodes to the same pixels.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/platform/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    vx::Image image;
    if (!vx::decodeImage(data, size, image, "fuzz")) return 0;
    if (image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) std::abort();
    if (image.rgba.size() > (size_t(1) << 22)) return 0;  // round trips of small pictures are enough
    std::vector<uint8_t> png = vx::encodePng(image);
    vx::Image back;
    if (!vx::decodeImage(png.data(), png.size(), back, "fuzz round trip") || back.rgba != image.rgba)
        std::abort();
    return 0;
}
