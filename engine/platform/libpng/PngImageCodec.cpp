#include "engine/platform/libpng/PngImageCodec.h"

#include <png.h>

#include <cstring>

namespace vx {

bool PngImageCodec::isPng(const uint8_t* data, size_t size) {
    return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngImageCodec::decode(const uint8_t* data, size_t size, Image& out, std::string& error) const {
    if (!data || size == 0) {
        error = "no data";
        return false;
    }
    if (!isPng(data, size)) {
        error = "not a PNG picture";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    const long long w = image.width, h = image.height;
    // Checked before any pixel memory is asked for: a header may claim any size.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out.width = int(w);
    out.height = int(h);
    out.rgba = std::move(pixels);
    return true;
}

bool PngImageCodec::encodePng(const Image& source, std::vector<uint8_t>& out) const {
    out.clear();
    if (source.empty() || source.rgba.size() != size_t(source.width) * size_t(source.height) * 4)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(source.width);
    image.height = png_uint_32(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, source.rgba.data(), 0, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, source.rgba.data(), 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(bytes);
    return !out.empty();
}

}  // namespace vx
