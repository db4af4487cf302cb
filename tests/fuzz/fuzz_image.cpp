// Picture decoding through the native codec (libpng, libjpeg-turbo); a decoded picture encodes
// back to PNG and decodes to the same pixels, and measuring the bytes (what a renderer that never
// draws asks for) accepts, refuses and sizes them exactly as decoding does.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    vx::Image image;
    std::string decodeError, measureError;
    const bool decoded = vx::ImageCodec::current()->decode(data, size, image, decodeError);
    int width = 0, height = 0;
    const bool measured = vx::ImageCodec::current()->measure(data, size, width, height, measureError);
    if (measured != decoded) std::abort();
    if (!decoded) {
        if (measureError != decodeError) std::abort();
        return 0;
    }
    if (width != image.width || height != image.height) std::abort();
    if (image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) std::abort();
    if (image.rgba.size() > (size_t(1) << 22)) return 0;  // round trips of small pictures are enough
    std::vector<uint8_t> png = vx::encodePng(image);
    vx::Image back;
    if (!vx::decodeImage(png.data(), png.size(), back, "fuzz round trip") || back.rgba != image.rgba)
        std::abort();
    return 0;
}
