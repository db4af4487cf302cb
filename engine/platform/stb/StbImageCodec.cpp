/*
 * Decodes pictures to RGBA and writes PNG through the stb single-header libraries, all in memory.
 * decode reads the header first, so the size limits are applied before the full decode allocates
 * pixels; encodePng collects the writer's output through appendBytes.
 */
#include "engine/platform/stb/StbImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "engine/platform/stb/StbConfig.h"

namespace vx {

bool StbImageCodec::decode(const uint8_t* data, size_t size, Image& out, std::string& error) const {
    if (!data || size == 0) {
        error = "no data";
        return false;
    }
    // stb takes the length as an int, so a larger size would be cut by the casts below.
    if (size > size_t(INT_MAX)) {
        error = "file too large";
        return false;
    }
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &comp)) {
        const char* why = stbi_failure_reason();
        error = why ? why : "not a PNG or JPEG picture";
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || (long long)w * h > kMaxPixels) {
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return false;
    }
    // The 4 asks for RGBA whatever the file holds; `comp` still receives the file's own channel
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, int(size), &w, &h, &comp, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        error = why ? why : "corrupt picture";
        return false;
    }
    out.width = w;
    out.height = h;
    // Copied because stb allocated the buffer and it has to go back through stbi_image_free.
    out.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return true;
}

namespace {
void appendBytes(void* context, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    v->insert(v->end(), p, p + size);
}
}  // namespace

bool StbImageCodec::encodePng(const Image& image, std::vector<uint8_t>& out) const {
    out.clear();
    if (image.empty() || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) return false;
    // The row stride passed below is an int, and width * 4 must fit it: the widest picture allowed
    // is 536870911.
    if (image.width > INT_MAX / 4) return false;
    if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        out.clear();
        return false;
    }
    return !out.empty();
}

}  // namespace vx
