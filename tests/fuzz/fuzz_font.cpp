// Font files through FreeType: any bytes render a short label or fail cleanly. A rasterizer of
// its own each time: it keeps faces by path, and the one path is rewritten with every input.
#include "FuzzSupport.h"
#include "engine/platform/Image.h"
#include "engine/render/font/freetype/FreeTypeRasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    const std::string& path = vxfuzz::writeScratch(data, size, ".ttf");
    vx::FreeTypeRasterizer rasterizer;
    vx::TextStyle style;
    style.fontSize = 18;
    vx::Image image;
    std::string error;
    (void)rasterizer.render(path, "Ab 9\xC3\xA9", style, image, error);
    return 0;
}
