#include "engine/platform/libpng/PngImageCodec.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace vx {

bool PngImageCodec::isPng(const uint8_t* data, size_t size) {
    return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

namespace {

// What the simplified API keeps of an error message (png_image::message).
constexpr size_t kMessageSize = sizeof(png_image::message);

struct MemoryReader {
    const uint8_t* data;
    size_t size, at;
};

void readFromMemory(png_structp png, png_bytep out, size_t n) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // `at` never passes `size`, so the subtraction cannot wrap; comparing at + n with size could
    // overflow. png_error does not return, so the copy below is always within the data.
    if (n > r->size - r->at) png_error(png, "read beyond end of data");  // the simplified reader's words
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
}

void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = std::string(message).substr(0, kMessageSize - 1);
    // libpng requires that an error handler does not return. The temporary string above is already
    // destroyed by now, so the jump skips no destructor.
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints to stderr; a warning alone does not fail the
// measuring.
void onWarning(png_structp, png_const_charp) {}

// Bytes no PNG reader is started on, with the reason.
bool refused(const uint8_t* data, size_t size, std::string& error) {
    if (!data || size == 0) {
        error = "no data";
        return true;
    }
    if (!PngImageCodec::isPng(data, size)) {
        error = "not a PNG picture";
        return true;
    }
    return false;
}

// At most this many bytes of rows come out of one byte of zlib data (deflate's limit is 1032:1):
// a header claiming more than its file can hold is refused before the rows are asked for.
constexpr long long kMaxInflateRatio = 1032;

// The libpng part, apart so that the jump back from an error crosses no C++ object of its own:
// the reader, the pixels and the row pointers are the caller's. With `whole` the picture's RGBA
// lands in `pixels`; without, `pixels` holds one row at a time (the size is all that is kept).
// Rows come out as 8-bit RGBA: palettes expanded, tRNS made alpha, grey made RGB, 16-bit samples
// cut to their high byte, an opaque alpha added. gAMA, cHRM, sRGB and iCCP are not applied, as
// stb_image (the browser's decoder) does not apply them: a picture looks the same on every host.
bool readRgba(MemoryReader& reader, bool whole, std::vector<uint8_t>& pixels, std::vector<png_bytep>& rows,
              int& width, int& height, std::string& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        if (!info) error = "out of memory";
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    const long long w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Checked before any pixel memory is asked for: a header may claim any size.
    if (w <= 0 || h <= 0 || w > ImageCodec::kMaxSide || h > ImageCodec::kMaxSide ||
        w * h > ImageCodec::kMaxPixels) {
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const long long bits = (long long)png_get_channels(png, info) * png_get_bit_depth(png, info);
    if (h * ((w * bits + 7) / 8 + 1) > (long long)reader.size * kMaxInflateRatio) {
        error = "the file is too short for a " + std::to_string(w) + "x" + std::to_string(h) + " picture";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (whole) {
        pixels.assign(size_t(w) * size_t(h) * 4, 0);
        rows.resize(size_t(h));
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * rowBytes;
        png_read_image(png, rows.data());
    } else {
        pixels.resize(rowBytes);
        for (int pass = 0; pass < passes; ++pass)
            for (long long y = 0; y < h; ++y) png_read_row(png, pixels.data(), nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace

bool PngImageCodec::measure(const uint8_t* data, size_t size, int& width, int& height,
                            std::string& error) const {
    if (refused(data, size, error)) return false;
    MemoryReader reader{data, size, 0};
    std::vector<uint8_t> row;
    std::vector<png_bytep> rows;
    return readRgba(reader, false, row, rows, width, height, error);
}

bool PngImageCodec::decode(const uint8_t* data, size_t size, Image& out, std::string& error) const {
    if (refused(data, size, error)) return false;
    MemoryReader reader{data, size, 0};
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    int w = 0, h = 0;
    if (!readRgba(reader, true, pixels, rows, w, h, error)) return false;
    out.width = w;
    out.height = h;
    out.rgba = std::move(pixels);
    return true;
}

bool PngImageCodec::encodePng(const Image& source, std::vector<uint8_t>& out) const {
    out.clear();
    // libpng takes the pixel pointer without a length, so a buffer shorter than width * height * 4
    // would be read past its end.
    if (source.empty() || source.rgba.size() != size_t(source.width) * size_t(source.height) * 4)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(source.width);
    image.height = png_uint_32(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    // With a null buffer this call only works out the size; the second call writes into a buffer
    // of that size.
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
