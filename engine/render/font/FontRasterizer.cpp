/*
 * Keeps one rasterizer for the whole process in a function-local pointer that install() swaps and
 * current() dereferences, with a static failing object to fall back on.
 */
#include "engine/render/font/FontRasterizer.h"

#include <utility>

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

std::unique_ptr<FontRasterizer>& slot() {
    static std::unique_ptr<FontRasterizer> r;
    return r;
}

}  // namespace

FontRasterizer& FontRasterizer::current() {
    static NoFontRasterizer none;
    return slot() ? *slot() : none;
}

std::unique_ptr<FontRasterizer> FontRasterizer::install(std::unique_ptr<FontRasterizer> rasterizer) {
    // After the swap the parameter holds the previous rasterizer, so its ownership passes to the
    // caller.
    std::swap(slot(), rasterizer);
    return rasterizer;
}

}  // namespace vx
