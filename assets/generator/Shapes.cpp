/*
 * Builds cairo paths for tapered limbs and arrows, and paints bows and glossy round buttons. The
 * limb functions share one curve through three points: positions come from it directly, directions
 * from the difference of two nearby positions, and limbPath walks it to lay out both edges. The
 * limb and arrow functions only add to the current path, leaving fill and stroke to the caller,
 * while the bow and the buttons paint at once and use up whatever path is pending. Layers are
 * painted back to front, so the order of the calls decides what covers what.
 */
#include "Shapes.h"

#include <cmath>
#include <vector>

namespace gen {

static body::Pt quad(const body::Pt* p, double t) {
    // A quadratic curve does not pass through its control point, so c is placed where the curve
    // meets p[1] at t = 0.5: a quarter of p[0], half of c and a quarter of p[2] add up to p[1].
    body::Pt c{2 * p[1].x - (p[0].x + p[2].x) / 2, 2 * p[1].y - (p[0].y + p[2].y) / 2};
    double u = 1 - t;
    return {u * u * p[0].x + 2 * u * t * c.x + t * t * p[2].x,
            u * u * p[0].y + 2 * u * t * c.y + t * t * p[2].y};
}

body::Pt limbPoint(const body::Pt* pts, double t) {
    return quad(pts, t);
}

body::Pt limbDir(const body::Pt* pts, double t) {
    // The two samples stay within 0 to 1, so at an end the difference is one-sided. The limb needs
    // some length there, since l divides the result.
    body::Pt a = quad(pts, std::max(0.0, t - 0.01)), b = quad(pts, std::min(1.0, t + 0.01));
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return {dx / l, dy / l};
}

void limbPath(cairo_t* cr, const body::Pt* pts, double w0, double w1, double w2, double t0, double t1) {
    const int n = 20;
    std::vector<body::Pt> left, right;
    for (int i = 0; i <= n; ++i) {
        double t = t0 + (t1 - t0) * i / n;
        body::Pt p = quad(pts, t), d = limbDir(pts, t);
        // Width follows t on the whole limb, not the part kept, so a cut limb matches the full
        // one. With w0 = 40 and w1 = 28, t = 0.25 gives 34.
        double w = t < 0.5 ? w0 + (w1 - w0) * t * 2 : w1 + (w2 - w1) * (t - 0.5) * 2;
        left.push_back({p.x - d.y * w / 2, p.y + d.x * w / 2});
        right.push_back({p.x + d.y * w / 2, p.y - d.x * w / 2});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (auto& p : left) cairo_line_to(cr, p.x, p.y);
    // round end
    body::Pt e = quad(pts, t1), de = limbDir(pts, t1);
    double we = t1 < 0.5 ? w0 + (w1 - w0) * t1 * 2 : w1 + (w2 - w1) * (t1 - 0.5) * 2;
    double ae = std::atan2(de.y, de.x);
    // Decreasing angles take the cap through ae, outwards past the end, from the left edge to the
    // right one.
    cairo_arc_negative(cr, e.x, e.y, we / 2, ae + M_PI / 2, ae - M_PI / 2);
    for (int i = n; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    body::Pt s = quad(pts, t0), ds = limbDir(pts, t0);
    double ws = t0 < 0.5 ? w0 + (w1 - w0) * t0 * 2 : w1 + (w2 - w1) * (t0 - 0.5) * 2;
    double as = std::atan2(ds.y, ds.x);
    cairo_arc_negative(cr, s.x, s.y, ws / 2, as - M_PI / 2, as - 1.5 * M_PI);
    cairo_close_path(cr);
}

void bow(cairo_t* cr, double x, double y, double s, const Rgb& c) {
    Rgb line = darker(c, 0.4);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 0.6, y + s * 0.7, x + side * s * 1.1, y + s * 0.5, x + side * s, y);
        cairo_curve_to(cr, x + side * s * 1.1, y - s * 0.5, x + side * s * 0.6, y - s * 0.7, x, y);
        cairo_close_path(cr);
        fillStroke(cr, c, line, s * 0.08);
    }
    circle(cr, x, y, s * 0.22);
    fillStroke(cr, lighter(c, 0.2), line, s * 0.08);
}

void homeButton(cairo_t* cr) {
    buttonDisc(cr, 45, 46, 42, hex(0xFFA726));
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 46);
    cairo_line_to(cr, 45, 70);
    cairo_line_to(cr, 68, 46);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xFFFFFF), hex(0xE65100), 3);
    cairo_rectangle(cr, 30, 24, 30, 24);
    fillStroke(cr, hex(0xFFFFFF), hex(0xE65100), 3);
    cairo_rectangle(cr, 40, 24, 10, 14);
    fillStroke(cr, hex(0xE65100), hex(0xE65100), 1);
}

void buttonDisc(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    // This dark disc sits 0.06 r lower than the face, so their tops meet at y + 0.94 r and the
    // dark rim is thickest below.
    circle(cr, x, y - r * 0.06, r);
    setColor(cr, darker(c, 0.45));
    cairo_fill(cr);
    circle(cr, x, y, r * 0.94);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y + r * 0.4, r * 0.1, x, y, r);
    Rgb a = lighter(c, 0.35), b = darker(c, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    gloss(cr, x - r * 0.15, y + r * 0.45, r * 0.55, r * 0.28, 0.5);
}

void arrowPath(cairo_t* cr, double x, double y, double len, double angleDeg) {
    // Points are transformed as they are added, so the path outlives the restore.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    double h = len / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -h, len * 0.16);
    cairo_line_to(cr, h * 0.1, len * 0.16);
    cairo_line_to(cr, h * 0.1, len * 0.42);
    cairo_line_to(cr, h, 0);
    cairo_line_to(cr, h * 0.1, -len * 0.42);
    cairo_line_to(cr, h * 0.1, -len * 0.16);
    cairo_line_to(cr, -h, -len * 0.16);
    cairo_close_path(cr);
    cairo_restore(cr);
}

}  // namespace gen
