// The camera drawn over the wardrobe and the finished salon, and the photo studio its photos are
// taken in: a backdrop behind the girl and a frame round her.
#include <cmath>

#include "Pack.h"
#include "Shapes.h"

namespace gen {

namespace {

// A photo is the design space at twice its size.
constexpr int kPhotoW = 768 * 2, kPhotoH = 1024 * 2;
// The camera button: 112 x 112 design points, so a child's finger finds it.
constexpr int kButton = 112;

// A little camera, centred on (x, y), `w` wide: body, lens, flash and shutter button.
void camera(cairo_t* cr, double x, double y, double w, const Rgb& body) {
    const double h = w * 0.66;
    roundRect(cr, x - w * 0.22, y + h / 2 - w * 0.04, w * 0.3, w * 0.16, w * 0.05);  // the viewfinder hump
    fillStroke(cr, body, darker(body, 0.5), w * 0.04);
    roundRect(cr, x + w * 0.18, y + h / 2 - w * 0.02, w * 0.16, w * 0.09, w * 0.03);  // shutter button
    fillStroke(cr, hex(0xFF4F9A), darker(body, 0.5), w * 0.03);
    roundRect(cr, x - w / 2, y - h / 2, w, h, w * 0.14);
    fillGradientStroke(cr, lighter(body, 0.25), body, y - h / 2, y + h / 2, darker(body, 0.5), w * 0.05);
    circle(cr, x, y - h * 0.04, h * 0.38);  // lens ring
    fillStroke(cr, hex(0xECEFF1), darker(body, 0.5), w * 0.04);
    circle(cr, x, y - h * 0.04, h * 0.25);
    cairo_pattern_t* glass =
        cairo_pattern_create_radial(x - h * 0.08, y + h * 0.06, h * 0.02, x, y, h * 0.26);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.55, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.08, 0.2, 0.45);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    circle(cr, x - h * 0.09, y + h * 0.06, h * 0.07);
    setColor(cr, hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
    circle(cr, x + w * 0.36, y + h * 0.28, w * 0.06);  // flash
    fillStroke(cr, hex(0xFFF59D), darker(body, 0.5), w * 0.02);
}

void cameraButton(cairo_t* cr, bool failed) {
    const double c = kButton / 2.0;
    buttonDisc(cr, c, c + 1, c - 4, failed ? hex(0x90A4AE) : hex(0x26C6DA));
    camera(cr, c, c - 2, kButton * 0.56, failed ? hex(0x78909C) : hex(0x5C6BC0));
    if (!failed) return;
    // A red badge with a white cross: the photo was not kept.
    const double bx = kButton - 26, by = 26, r = 20;
    circle(cr, bx, by, r);
    fillStroke(cr, hex(0xE53935), hex(0xFFFFFF), 4);
    setColor(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, bx - 8, by - 8);
    cairo_line_to(cr, bx + 8, by + 8);
    cairo_move_to(cr, bx - 8, by + 8);
    cairo_line_to(cr, bx + 8, by - 8);
    cairo_stroke(cr);
}

// The studio backdrop (design space, 768 x 1024): a mint-to-lilac wall with soft light, faint
// stars and hearts, and a round spotlight on the floor where the girl stands.
void backdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillGradientStroke(cr, hex(0xD7C4F2), hex(0xB8EBDD), 1024, 0, {}, 0);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_pattern_t* light = cairo_pattern_create_radial(384, 600, 40, 384, 600, 560);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    Rng rng(31);
    for (int i = 0; i < 46; ++i) {
        const double x = rng.uniform(20, 748), y = rng.uniform(230, 1004), r = rng.uniform(7, 16);
        if (i % 3 == 0)
            heart(cr, x, y, r * 1.3);
        else
            star(cr, x, y, r, r * 0.42, 5);
    }
    setColor(cr, hex(0xFFFFFF, 0.45));
    cairo_fill(cr);
    ellipse(cr, 384, 190, 300, 70);
    cairo_pattern_t* floor = cairo_pattern_create_radial(384, 190, 10, 384, 190, 300);
    cairo_pattern_add_color_stop_rgba(floor, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(floor, 1, 1, 1, 1, 0.1);
    cairo_set_source(cr, floor);
    cairo_fill(cr);
    cairo_pattern_destroy(floor);
}

// The frame (photo pixels, y up): a golden band with white pearls, a heart in each corner and a
// ribbon at the bottom; clear inside.
void frame(cairo_t* cr) {
    const double W = kPhotoW, H = kPhotoH, band = 76, r = 70;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, W, H);
    roundRect(cr, band, band, W - 2 * band, H - 2 * band, r);
    fillGradientStroke(cr, hex(0xFFE082), hex(0xFFB74D), H, 0, {}, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundRect(cr, band, band, W - 2 * band, H - 2 * band, r);
    setColor(cr, hex(0xE65100));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundRect(cr, 10, 10, W - 20, H - 20, 36);
    setColor(cr, hex(0xFF8F00));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Pearls along the band's middle.
    const double m = band / 2;
    for (double x = 150; x < W - 120; x += 72) {
        circle(cr, x, m, 9);
        circle(cr, x, H - m, 9);
    }
    for (double y = 150; y < H - 120; y += 72) {
        circle(cr, m, y, 9);
        circle(cr, W - m, y, 9);
    }
    fillStroke(cr, hex(0xFFFFFF), hex(0xFFA000), 2);
    for (auto [x, y] : {std::pair{m + 12, m + 8}, std::pair{W - m - 12, m + 8}, std::pair{m + 12, H - m - 14},
                        std::pair{W - m - 12, H - m - 14}}) {
        heart(cr, x, y, 62);
        fillStroke(cr, hex(0xFF4F9A), hex(0xFFFFFF), 6);
    }
    // The ribbon with its two tails, and a star on its knot.
    const double cx = W / 2, cy = m + 6;
    cairo_move_to(cr, cx - 250, cy + 34);
    cairo_line_to(cr, cx + 250, cy + 34);
    cairo_line_to(cr, cx + 215, cy - 2);
    cairo_line_to(cr, cx + 250, cy - 38);
    cairo_line_to(cr, cx - 250, cy - 38);
    cairo_line_to(cr, cx - 215, cy - 2);
    cairo_close_path(cr);
    fillGradientStroke(cr, hex(0xF48FB1), hex(0xD81B60), cy + 34, cy - 38, hex(0xFFFFFF), 5);
    star(cr, cx, cy, 48, 20, 5);
    fillStroke(cr, hex(0xFFEB3B), hex(0xF57F17), 5);
    for (double dx : {-150.0, 150.0}) {
        star(cr, cx + dx, cy, 20, 8, 5);
        fillStroke(cr, hex(0xFFFFFF), hex(0xAD1457), 3);
    }
}

}  // namespace

void addCamera(Pack& pack) {
    pack.pngPixels("camera.png", "the camera button: a little camera on a round turquoise button", kButton,
                   kButton, [](cairo_t* cr) { cameraButton(cr, false); });
    pack.pngPixels(
        "camera-failed.png",
        "the camera button when a photo could not be kept: grey, with a red badge and a white cross", kButton,
        kButton, [](cairo_t* cr) { cameraButton(cr, true); });
    pack.jpg("look-backdrop.jpg",
             "the photo studio's wall behind the girl: mint to lilac, soft light, faint stars and hearts",
             768, 1024, backdrop);
    pack.pngPixels("look-frame.png",
                   "the photo's frame at photo size: a golden band with pearls, pink hearts in the corners "
                   "and a pink ribbon with a star at the bottom; clear inside",
                   kPhotoW, kPhotoH, frame);
}

}  // namespace gen
