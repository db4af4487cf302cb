// The application icon for desktop menus: Diana's salon close-up on a rounded pink tile with a
// sparkle, written in the hicolor theme's usual sizes (vx_assetgen --icons DIR).
#include "Icon.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "Girls.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

constexpr double kTile = 512;  // the icon is drawn on a 512-unit square, y up, then scaled

void tile(cairo_t* cr) {
    // The tile leaves a small margin, as desktop icon sets do, so it does not look larger than its
    // neighbours in a menu.
    roundRect(cr, 16, 16, kTile - 32, kTile - 32, 96);
}

void drawIcon(cairo_t* cr, bool small) {
    tile(cr);
    fillGradientStroke(cr, hex(0xFFD1E8), hex(0xC48BE6), 16, kTile - 16, hex(0x8E24AA), small ? 0 : 10);
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    // Her head and shoulders, the hair clear of the tile's top edge: the portrait's centre line
    // (x 392) in the middle, her cape (y 140) at the tile's bottom edge.
    cairo_save(cr);
    const double s = 0.5;
    cairo_translate(cr, kTile / 2, 16);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -392, -140);
    drawPortrait(cr, girl(0));
    cairo_restore(cr);
    cairo_restore(cr);
    if (!small) {
        star(cr, 424, 410, 56, 22, 4);
        fillStroke(cr, hex(0xFFE082), hex(0xF57F17), 6);
        star(cr, 90, 430, 30, 12, 4);
        fillStroke(cr, hex(0xFFFFFF), hex(0xF06292), 4);
    }
}

}  // namespace

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

bool writeIcons(const std::string& dir) {
    for (int size : iconSizes()) {
        const fs::path folder = fs::path(dir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        fs::create_directories(folder, ec);
        Canvas c(size, size);
        cairo_scale(c.cr(), size / kTile, size / kTile);
        // Below 48 pixels the sparkles and the outline only blur her face.
        drawIcon(c.cr(), size < 48);
        try {
            c.writePng((folder / "vexorial.png").string());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vx_assetgen: icon %d: %s\n", size, e.what());
            return false;
        }
    }
    return true;
}

}  // namespace gen
