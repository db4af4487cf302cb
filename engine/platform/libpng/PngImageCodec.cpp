/*
 * Reads, measures and writes PNG pictures held in memory. decode and encodePng use libpng's
 * simplified png_image calls, while measure runs the row reader, so its own pixel buffer is a
 * single row. Both reading paths go through refused first and hold the header's size against the
 * same limits before allocating pixels. The row reader reports errors by a long jump back into
 * measureRows; the simplified calls report them by a zero return and image.message.
 */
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

// The libpng part, apart so that the jump back from an error crosses no C++ object of its own:
// the reader and the row are the caller's.
bool measureRows(MemoryReader& reader, std::vector<uint8_t>& row, int& width, int& height,
                 std::string& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, onError, onWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // The jump target must be set before the reading calls, since any of them may raise an error.
    // `info` is assigned before setjmp and not changed until it is destroyed, so its value still
    // holds after a jump. onError has filled `error` by then; only the missing info struct needs a
    // message here.
    if (!info || setjmp(png_jmpbuf(png))) {
        if (!info) error = "out of memory";
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    const long long w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Both sides are long long, so the product cannot overflow before it is compared.
    if (w <= 0 || h <= 0 || w > ImageCodec::kMaxSide || h > ImageCodec::kMaxSide ||
        w * h > ImageCodec::kMaxPixels) {
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Must precede png_read_update_info. It gives 7 passes for an interlaced picture and 1
    // otherwise.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row size is final only after the update above; it follows the file's own pixel format,
    // not RGBA.
    row.resize(png_get_rowbytes(png, info));
    // The pixels are thrown away: reading them makes damaged data raise its error here. Each pass
    // goes over the full height.
    for (int pass = 0; pass < passes; ++pass)
        for (long long y = 0; y < h; ++y) png_read_row(png, row.data(), nullptr);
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
    return measureRows(reader, row, width, height, error);
}

bool PngImageCodec::decode(const uint8_t* data, size_t size, Image& out, std::string& error) const {
    if (refused(data, size, error)) return false;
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
    // PNG_IMAGE_SIZE depends on the format, so that is set first. With RGBA a 100x50 picture takes
    // 20000 bytes.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // `out` is touched only from here on, so a failed decode leaves the caller's picture as it
    // was.
    out.width = int(w);
    out.height = int(h);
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
