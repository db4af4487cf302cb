/*
 * Both reading calls test the data's signature, PNG before JPEG, and pass the whole call to the
 * matching codec, whose result and error text come back unchanged; writing goes to a separate
 * encoder.
 */
#include "native/backends/NativeImageCodec.h"

bool NativeImageCodec::decode(const uint8_t* data, size_t size, vx::Image& out, std::string& error) const {
    if (vx::PngImageCodec::isPng(data, size)) return png_.decode(data, size, out, error);
    if (vx::JpegImageCodec::isJpeg(data, size)) return jpeg_.decode(data, size, out, error);
    // Neither codec has run here, so out is untouched and only error is set.
    error = size == 0 ? "no data" : "not a PNG or JPEG picture";
    return false;
}

bool NativeImageCodec::measure(const uint8_t* data, size_t size, int& width, int& height,
                               std::string& error) const {
    if (vx::PngImageCodec::isPng(data, size)) return png_.measure(data, size, width, height, error);
    if (vx::JpegImageCodec::isJpeg(data, size)) return jpeg_.measure(data, size, width, height, error);
    error = size == 0 ? "no data" : "not a PNG or JPEG picture";
    return false;
}

bool NativeImageCodec::encodePng(const vx::Image& image, std::vector<uint8_t>& out) const {
    return writer_.encodePng(image, out);
}
