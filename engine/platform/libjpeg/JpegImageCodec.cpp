#include "engine/platform/libjpeg/JpegImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace vx {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX] = {};
};

void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->back, 1);
}

// Warnings (corrupt data the library papers over, such as a file cut short) are kept, not
// printed: the decode fails with the first one.
void onMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0 && err->message[0] == '\0') (*cinfo->err->format_message)(cinfo, err->message);
    if (level < 0) ++cinfo->err->num_warnings;
}

// Far beyond what the biggest picture allowed needs.
constexpr long kMaxMemory = 512L << 20;

}  // namespace

bool JpegImageCodec::isJpeg(const uint8_t* data, size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

namespace {

// The libjpeg part, apart so that the jump back from an error crosses no C++ object of its own:
// `pixels` is the caller's and reached through the reference only. Without `whole` it holds one
// row at a time (the size is all that is kept).
bool decodeJpeg(const uint8_t* data, size_t size, bool whole, std::vector<uint8_t>& pixels, int& width,
                int& height, std::string& error) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&cinfo);
        error = err.message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxMemory;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const long long w = cinfo.image_width, h = cinfo.image_height;
    // Checked before any pixel memory is asked for: a header may claim any size.
    if (w <= 0 || h <= 0 || w > ImageCodec::kMaxSide || h > ImageCodec::kMaxSide ||
        w * h > ImageCodec::kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return false;
    }
    // A sequential Huffman-coded file spends at least two bits on every block (its DC code and an
    // end of block), so its length bounds what its header may claim. Progressive and arithmetic
    // coding can spend less, and are not bounded so.
    if (!cinfo.progressive_mode && !cinfo.arith_code) {
        long long blocks = 0;
        for (int c = 0; c < cinfo.num_components; ++c)
            blocks += (long long)cinfo.comp_info[c].width_in_blocks * cinfo.comp_info[c].height_in_blocks;
        if (blocks > (long long)size * 4) {
            jpeg_destroy_decompress(&cinfo);
            error = "the file is too short for a " + std::to_string(w) + "x" + std::to_string(h) + " picture";
            return false;
        }
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    pixels.resize(size_t(w) * size_t(whole ? h : 1) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + (whole ? size_t(cinfo.output_scanline) * size_t(w) * 4 : 0);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    const bool damaged = err.pub.num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    if (damaged) {
        error = std::string("damaged JPEG data: ") + err.message;
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

// Bytes no JPEG reader is started on, with the reason.
bool refused(const uint8_t* data, size_t size, std::string& error) {
    if (!data || size == 0) {
        error = "no data";
        return true;
    }
    if (!JpegImageCodec::isJpeg(data, size)) {
        error = "not a JPEG picture";
        return true;
    }
    return false;
}

}  // namespace

bool JpegImageCodec::decode(const uint8_t* data, size_t size, Image& out, std::string& error) const {
    if (refused(data, size, error)) return false;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!decodeJpeg(data, size, true, pixels, w, h, error)) return false;
    out.width = w;
    out.height = h;
    out.rgba = std::move(pixels);
    return true;
}

bool JpegImageCodec::measure(const uint8_t* data, size_t size, int& width, int& height,
                             std::string& error) const {
    if (refused(data, size, error)) return false;
    std::vector<uint8_t> row;
    return decodeJpeg(data, size, false, row, width, height, error);
}

bool JpegImageCodec::encodePng(const Image&, std::vector<uint8_t>& out) const {
    out.clear();
    return false;
}

}  // namespace vx
