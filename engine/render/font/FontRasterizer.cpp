#include "engine/render/font/FontRasterizer.h"

#include "engine/render/font/freetype/FreeTypeRasterizer.h"

namespace vx {

namespace {
std::unique_ptr<FontRasterizer>& slot() {
    static std::unique_ptr<FontRasterizer> r;
    return r;
}
}  // namespace

FontRasterizer& FontRasterizer::current() {
    if (!slot()) slot() = std::make_unique<FreeTypeRasterizer>();
    return *slot();
}

void FontRasterizer::install(std::unique_ptr<FontRasterizer> rasterizer) {
    slot() = std::move(rasterizer);
}

}  // namespace vx
