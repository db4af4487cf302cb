/*
 * Keeps the installed font backend in one slot and gives backends shared limits on font file size
 * and label size. Callers go through current(), which hands out the installed rasterizer or a
 * static one whose render only reports an error, so the result can be used without a null check.
 */
#include "engine/render/font/FontRasterizer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/BackendSlot.h"
#include "engine/platform/ImageCodec.h"

namespace vx {

namespace {

class NoFontRasterizer : public FontRasterizer {
  public:
    bool render(const std::string&, const std::string&, const TextStyle&, Image&,
                std::string& error) override {
        error = "no font rasterizer installed";
        return false;
    }
};

constinit BackendSlot<FontRasterizer> g_installed;

}  // namespace

std::shared_ptr<FontRasterizer> FontRasterizer::current() {
    static NoFontRasterizer none;
    if (auto rasterizer = g_installed.get()) return rasterizer;
    return std::shared_ptr<FontRasterizer>(std::shared_ptr<void>(), &none);  // owns nothing
}

std::shared_ptr<FontRasterizer> FontRasterizer::install(std::shared_ptr<FontRasterizer> rasterizer) {
    // A caller still rendering keeps the old rasterizer alive through the pointer current() gave
    // it.
    return g_installed.swap(std::move(rasterizer));
}

bool FontRasterizer::readFontFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::string("cannot read the font file: ") + std::strerror(errno);
        return false;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    // A failed seek or ftell leaves -1 and is refused here with the empty file, before the cast to
    // size_t could make it huge. A file of exactly 64 MB still passes.
    if (size <= 0 || size_t(size) > kMaxFontBytes) {
        std::fclose(f);
        error = size <= 0 ? "the font file is empty"
                          : "the font file is larger than " + std::to_string(kMaxFontBytes >> 20) + " MB";
        return false;
    }
    bytes.resize(size_t(size));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);  // cut while read: what was there
    if (bytes.empty()) {
        error = "the font file is empty";
        return false;
    }
    return true;
}

// Both sides are tested before the product, so the multiplication only sees sides already within
// kMaxSide.
bool FontRasterizer::labelFits(long long width, long long height, std::string& error) {
    if (width <= ImageCodec::kMaxSide && height <= ImageCodec::kMaxSide &&
        width * height <= ImageCodec::kMaxPixels)
        return true;
    error = "the text would be " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, larger than any picture may be";
    return false;
}

}  // namespace vx
