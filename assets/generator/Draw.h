// Drawing helpers over cairo for the placeholder art.
// Every picture is drawn in the game's design coordinates (768 x 1024, origin bottom-left, y up),
// so a picture centred on its design point lines up with every other picture by construction.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgb hex(uint32_t rgb, double alpha = 1.0);
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb darker(const Rgb& c, double amount = 0.35);
Rgb lighter(const Rgb& c, double amount = 0.35);
Rgb withAlpha(const Rgb& c, double alpha);

void setColor(cairo_t* cr, const Rgb& c);

// Small deterministic generator: every picture seeds its own, so output never depends on order.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t next();
    double uniform(double lo, double hi);  // [lo, hi)
    int range(int lo, int hi);             // [lo, hi]
  private:
    uint64_t state_;
};

struct DRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // design space, y0 < y1
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
};

// A drawing surface whose pixels cover a design-space rectangle of the same size,
// centred on a design point (cx, cy). cairo user space is the design space (y up).
class Canvas {
  public:
    Canvas(int w, int h, double cx, double cy);
    // Picture of w x h pixels showing the design rectangle `view` scaled to fit inside `inner`
    // (pixel rectangle, y down) keeping the aspect ratio.
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Maps the design rectangle `view` into the pixel box (px, py, pw, ph) (y down), fit and centred.
    void fitView(const DRect& view, double px, double py, double pw, double ph);
    // Resets to plain pixel space with y up (origin bottom-left of the picture).
    void pixelSpace();

    void writePng(const std::string& path) const;
    std::vector<unsigned char> pngBytes() const;
    void writeJpeg(const std::string& path, int quality) const;

  private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Ink bounds of a drawing in design space, found by recording it once.
DRect inkBounds(const std::function<void(cairo_t*)>& draw);

// Paths (design space).
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void circle(cairo_t* cr, double x, double y, double r);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double x, double y, double rOuter, double rInner, int points, double rotDeg = 90);
void heart(cairo_t* cr, double x, double y, double size);
void flower(cairo_t* cr, double x, double y, double r, int petals);

// Fill the current path with `fill`, then stroke it with `line` (keeps nothing).
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& line, double width);
// Fill with a vertical gradient from `top` to `bottom` over [y0, y1] and stroke.
void fillGradientStroke(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1, const Rgb& line,
                        double width);
// A soft white highlight ellipse (glossy look).
void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.45);

enum class Pattern { Solid, Stripes, Dots, Hearts, Stars, Checks, Flowers, Zigzag, BigDots, Diagonal };
// Paints `pattern` in colour `ink` over the clip region (caller clips), covering `area`.
void paintPattern(cairo_t* cr, Pattern pattern, const Rgb& ink, const DRect& area, double scale = 1.0);

// Text, upright in design space, centred on (x, y) (baseline adjusted to centre the ink).
void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& fill,
          const Rgb& outline, double outlineWidth, bool bold = true);

}  // namespace gen
