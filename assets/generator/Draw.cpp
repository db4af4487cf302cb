/*
 * Drawing helpers on top of cairo for generating pictures: canvases that save themselves as PNG or
 * JPEG, colour arithmetic, a repeatable random generator, shapes, fills, patterns and text. Canvas
 * flips cairo's y axis, so the drawing code works with y pointing up. The shape functions only add
 * to the current path; a fill or stroke, often through fillStroke or fillGradientStroke, then
 * paints and clears it. inkBounds runs a drawing function under the same flip without pixels, to
 * learn how much room it takes.
 */
#include "Draw.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace gen {

// Takes 0xRRGGBB: 0xff8000 becomes red 1.0, green 0.502, blue 0. Bits above the lower 24 are
// ignored; alpha comes only from the second argument.
Rgb hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
// Gives a at t 0 and b at t 1, alpha included. t is not clamped, so values outside 0 to 1
// overshoot.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Scales towards black and keeps alpha: an amount of 0.25 turns 0.8 into 0.6.
Rgb darker(const Rgb& c, double amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
Rgb lighter(const Rgb& c, double amount) {
    return mix(c, Rgb{1, 1, 1, c.a}, amount);
}
Rgb withAlpha(const Rgb& c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}
void setColor(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// A PCG step: the 64-bit state advances by a multiply and add, then its high bits are folded to 32
// and rotated by the top five. The same starting state gives the same sequence, so an added or
// removed call shifts every later value drawn from this generator.
uint32_t Rng::next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t x = static_cast<uint32_t>(((state_ >> 18) ^ state_) >> 27);
    uint32_t rot = static_cast<uint32_t>(state_ >> 59);
    // The mask keeps the left shift below 32. For rot 0 it gives a shift of 0 instead of 32, which
    // would be undefined.
    return (x >> rot) | (x << ((32 - rot) & 31));
}
// Dividing by 2 to the 32nd keeps the fraction from 0 to just under 1.
double Rng::uniform(double lo, double hi) {
    return lo + (hi - lo) * (next() / 4294967296.0);
}
// Both ends are included: range(1, 6) takes next() modulo 6, 0 to 5, and adds 1. hi must not be
// below lo; hi equal to lo - 1 would divide by zero.
int Rng::range(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
}

// Puts the design point (cx, cy) in the middle of the picture, one unit per pixel. With w 200, h
// 100 and centre (384, 512), the centre lands on pixel (100, 50), and design y 562 on the top
// edge, 512 + 50 - 562 = 0.
Canvas::Canvas(int w, int h, double cx, double cy) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
    cairo_translate(cr_, -(cx - w / 2.0), cy + h / 2.0);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
    pixelSpace();
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Origin at the bottom left corner, y up, one unit per pixel. The matrix is reset first, so this
// also undoes an earlier fitView.
void Canvas::pixelSpace() {
    cairo_identity_matrix(cr_);
    cairo_translate(cr_, 0, h_);
    cairo_scale(cr_, 1, -1);
}

// Fits the view into a pixel box at one scale for both axes, centred, so nothing is distorted. The
// box itself is given with y down from the top edge. A 200 by 100 view in a 100 by 100 box gets
// scale min(0.5, 1) = 0.5 and leaves 25 pixels free above and below.
void Canvas::fitView(const DRect& view, double px, double py, double pw, double ph) {
    double s = std::min(pw / view.w(), ph / view.h());
    cairo_identity_matrix(cr_);
    // pixel centre of the box, then design centre of the view maps there, y flipped.
    cairo_translate(cr_, px + pw / 2, py + ph / 2);
    // cairo applies the latest transform to points first: the view's centre is moved to the
    // origin, then scaled and flipped, then moved to the box centre. Swapping these calls would
    // misplace the picture.
    cairo_scale(cr_, s, -s);
    cairo_translate(cr_, -view.cx(), -view.cy());
}

// cairo hands over the PNG in pieces, so each call appends to the vector behind closure.
static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    // A cairo context keeps its first error and silently ignores later drawing, so a failure
    // anywhere in the drawing shows up here, before a file is written.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr_)));
    cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(st));
}

std::vector<unsigned char> Canvas::pngBytes() const {
    std::vector<unsigned char> out;
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(surface_, appendBytes, &out);
    return out;
}

// JPEG has no alpha, so each pixel is converted to plain RGB as if it lay on white.
void Canvas::writeJpeg(const std::string& path, int quality) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Rows may be padded, so they are stepped by the stride and not by width times 4.
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> rgb(static_cast<size_t>(w_) * h_ * 3);
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w_; ++x) {
            uint32_t p = row[x];  // premultiplied ARGB; backgrounds are opaque, composite others on white
            double a = ((p >> 24) & 0xff) / 255.0;
            unsigned char* o = &rgb[(static_cast<size_t>(y) * w_ + x) * 3];
            // The channel is already multiplied by alpha, so only white's share is added: alpha
            // 128 with a stored red of 64 gives 64 + 127 = 191. A stored channel is at most its
            // alpha, so the sum stays within 255.
            o[0] = static_cast<unsigned char>(((p >> 16) & 0xff) + std::lround(255 * (1 - a)));
            o[1] = static_cast<unsigned char>(((p >> 8) & 0xff) + std::lround(255 * (1 - a)));
            o[2] = static_cast<unsigned char>((p & 0xff) + std::lround(255 * (1 - a)));
        }
    }
    if (!stbi_write_jpg(path.c_str(), w_, h_, 3, rgb.data(), quality))
        throw std::runtime_error("cannot write " + path);
}

DRect inkBounds(const std::function<void(cairo_t*)>& draw) {
    // Bounded, so that groups pushed while drawing have a finite size; covers far beyond the window.
    cairo_rectangle_t limits{-2000, -3000, 6000, 5000};
    // The limits are in cairo's y-down space: in design units they span x -2000 to 4000 and y
    // -2000 to 3000. Ink outside them is not measured.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &limits);
    cairo_t* cr = cairo_create(rec);
    // The same flip, joins and caps as on a Canvas, so the measured strokes match the drawn ones.
    cairo_scale(cr, 1, -1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    // Turns the y-down box back to y up, where the lower edge comes from the larger y. An extent
    // of y -300 and height 200 becomes 100 to 300.
    return DRect{x, -(y + h), x + w, -y};
}

// Adds a scaled unit circle to the path. The scale is undone before anything is stroked, so the
// outline keeps an even width. Radii of zero or less add nothing; a zero scale would put the
// context into an error state.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo would draw a line from the previous point to the start of the
    // arc. This is what lets many circles share one path and one fill.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// (x, y) is the lower left corner. The radius is cut to half the shorter side, so 100 by 20 with r
// 30 uses 10 and gets half-round ends. cairo joins the four arcs with the straight sides, which is
// why they must follow each other around the shape.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Outer and inner corners alternate at equal angles: 5 points make 10 corners 36 degrees apart.
// With rotDeg 0 the first tip points right; with 90 it points up.
void star(cairo_t* cr, double x, double y, double ro, double ri, int points, double rotDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = rotDeg * M_PI / 180 + i * M_PI / points;
        double r = (i % 2) ? ri : ro;
        double px = x + r * std::cos(a), py = y + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// For s 100 the lower tip is 55 below (x, y) and the notch between the lobes 35 above it. The
// second curve mirrors the first.
void heart(cairo_t* cr, double x, double y, double s) {
    // y up: point at the bottom, two lobes on top.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - s * 0.55);
    cairo_curve_to(cr, x - s * 0.9, y + s * 0.05, x - s * 0.55, y + s * 0.75, x, y + s * 0.35);
    cairo_curve_to(cr, x + s * 0.55, y + s * 0.75, x + s * 0.9, y + s * 0.05, x, y - s * 0.55);
    cairo_close_path(cr);
}

// Each petal has radius 0.45 r and its centre 0.55 r out, so the flower reaches exactly r. The
// middle is left to the caller.
void flower(cairo_t* cr, double x, double y, double r, int petals) {
    for (int i = 0; i < petals; ++i) {
        double a = i * 2 * M_PI / petals;
        circle(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.45);
    }
}

// Fills the current path and outlines it on top, so half the line's width covers the fill's edge.
// The path is gone afterwards in both branches; left in place, it would be painted again with the
// next shape.
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& line, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    if (width > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void fillGradientStroke(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1, const Rgb& line,
                        double width) {
    // The gradient runs from y1, the upper edge with y up, to y0. Beyond these two the end colours
    // continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y0);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (width > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

// A white highlight that fades from alpha in the middle to nothing at the rim. The arc joins
// whatever path is there, so the path must be empty on entry. Both radii must be non-zero.
void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Covers the area with marks in the ink colour, 14 units apart times k; k must be positive, or the
// loops would not advance. Marks may run past the area's edges, so a caller that needs a clean
// border sets a clip first. The current path must be empty, as the fills and strokes take in all
// of it.
void paintPattern(cairo_t* cr, Pattern pattern, const Rgb& ink, const DRect& a, double k) {
    if (pattern == Pattern::Solid) return;
    setColor(cr, ink);
    double step = 14 * k;
    switch (pattern) {
        case Pattern::Stripes:
            for (double y = a.y0; y < a.y1; y += step) cairo_rectangle(cr, a.x0, y, a.w(), step * 0.45);
            cairo_fill(cr);
            break;
        case Pattern::Diagonal:
            cairo_set_line_width(cr, step * 0.35);
            // Each line climbs 45 degrees over the full height, so the first starts one height to
            // the left; otherwise the upper left corner would stay bare.
            for (double x = a.x0 - a.h(); x < a.x1; x += step) {
                cairo_move_to(cr, x, a.y0);
                cairo_line_to(cr, x + a.h(), a.y1);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Checks:
            for (double y = a.y0; y < a.y1; y += step)
                for (double x = a.x0; x < a.x1; x += step)
                    if ((static_cast<int>((x - a.x0) / step) + static_cast<int>((y - a.y0) / step)) % 2 == 0)
                        cairo_rectangle(cr, x, y, step, step);
            cairo_fill(cr);
            break;
        case Pattern::Dots:
        case Pattern::BigDots: {
            // At k 1, Dots are 14 apart with radius 2.8, and BigDots 25.2 apart with radius about
            // 7.
            double s = pattern == Pattern::Dots ? step : step * 1.8;
            double r = pattern == Pattern::Dots ? s * 0.2 : s * 0.28;
            int row = 0;
            // Odd rows are shifted by half a spacing, and both loops run up to one spacing beyond
            // the area so that marks cut by the edge are drawn too.
            for (double y = a.y0; y < a.y1 + s; y += s, ++row)
                for (double x = a.x0 + (row % 2) * s / 2; x < a.x1 + s; x += s) circle(cr, x, y, r);
            cairo_fill(cr);
            break;
        }
        case Pattern::Hearts:
        case Pattern::Stars:
        case Pattern::Flowers: {
            double s = step * 1.6;
            int row = 0;
            for (double y = a.y0; y < a.y1 + s; y += s, ++row)
                for (double x = a.x0 + (row % 2) * s / 2; x < a.x1 + s; x += s) {
                    if (pattern == Pattern::Hearts)
                        heart(cr, x, y, s * 0.32);
                    else if (pattern == Pattern::Stars)
                        star(cr, x, y, s * 0.3, s * 0.13, 5);
                    else
                        flower(cr, x, y, s * 0.34, 5);
                }
            cairo_fill(cr);
            if (pattern == Pattern::Flowers) {
                // The centres need a second pass because one fill has one colour, a fixed yellow
                // whatever the ink. Its loops must match those above, or the centres would miss
                // their flowers.
                cairo_set_source_rgba(cr, 1, 0.9, 0.3, 1);
                row = 0;
                for (double y = a.y0; y < a.y1 + s; y += s, ++row)
                    for (double x = a.x0 + (row % 2) * s / 2; x < a.x1 + s; x += s)
                        circle(cr, x, y, s * 0.09);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Zigzag:
            cairo_set_line_width(cr, step * 0.3);
            // Corners are half a step apart and alternate between y and y + 0.4 step. Rows are 1.2
            // steps apart, so neighbouring lines do not touch.
            for (double y = a.y0; y < a.y1; y += step * 1.2) {
                cairo_move_to(cr, a.x0, y);
                int i = 0;
                for (double x = a.x0; x < a.x1 + step; x += step / 2, ++i)
                    cairo_line_to(cr, x, y + ((i % 2) ? step * 0.4 : 0));
                cairo_stroke(cr);
            }
            break;
        case Pattern::Solid:
            break;
    }
}

// Centres the string's visible ink on (x, y), not its baseline or advance width, so the vertical
// position depends on which letters it holds.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& fill,
          const Rgb& outline, double outlineWidth, bool bold) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, -1);  // glyphs are drawn y-down
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The bearings lead from the pen position to the ink. With x_bearing 2 and width 40 the pen
    // starts at -22 and the ink spans -20 to 20.
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr, s.c_str());
    // The outline goes down first and the fill covers its inner half, so with an opaque fill a
    // width of 6 shows 3 units around the letters.
    if (outlineWidth > 0) {
        setColor(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace gen
