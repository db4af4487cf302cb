// The wardrobe: background and shelves, the four standing girls, her face pictures, every garment
// (drawn on the standing figure, so each sits where the scene places it) and the thumbnails, which
// redraw the same garment scaled into a tile.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/WardrobeCategory.h"
#include "Girls.h"
#include "Pack.h"
#include "Shapes.h"

namespace gen {

namespace {

using namespace body;
using Shape = std::function<void(cairo_t*)>;
const Rgb kInk = hex(0x4A2C3A);
constexpr double kCx = 352.5;
// Tiles show pairs (earrings, gloves) pulled together, so the pair fills the tile; 0 on the girl.
thread_local double gPairPull = 0;

const uint32_t kPalette[20] = {0xFF80AB, 0x4FC3F7, 0xFFD54F, 0x81C784, 0xBA68C8, 0xFF8A65, 0xEF5350,
                               0x5C6BC0, 0x26A69A, 0xE1BEE7, 0xFFAB40, 0xC0CA33, 0x26C6DA, 0xEC407A,
                               0xA1887F, 0xF5F5F5, 0x546E7A, 0xFFB300, 0xFFCCBC, 0x5C8DC7};
const Pattern kPatterns[10] = {Pattern::Solid,   Pattern::Stripes, Pattern::Dots,    Pattern::Hearts,
                               Pattern::Stars,   Pattern::Checks,  Pattern::Flowers, Pattern::Zigzag,
                               Pattern::BigDots, Pattern::Diagonal};

struct Look {
    Rgb main, ink;
    Pattern pattern;
    int shape;
};

// Entry n of a category: colours all differ within a category, patterns and shapes cycle.
Look look(int n, int category, int shapes) {
    Look l;
    l.main = hex(kPalette[(n * 7 + category * 3) % 20]);
    Rgb partner = hex(kPalette[(n * 7 + category * 3 + 10) % 20]);
    l.ink = (l.main.r + l.main.g + l.main.b > 2.4) ? darker(partner, 0.1) : lighter(partner, 0.2);
    if (l.main.r + l.main.g + l.main.b < 2.0) l.ink = hex(0xFFFFFF, 0.85);
    l.pattern = kPatterns[(n * 3 + category) % 10];
    l.shape = n % shapes;
    return l;
}

// Outline the union of the shapes once, fill it, and lay the pattern over the fill only.
void garment(cairo_t* cr, const std::vector<Shape>& shapes, const Rgb& main, Pattern pattern, const Rgb& ink,
             const DRect& area, double lineWidth = 2.5, double patternScale = 0.8) {
    Rgb line = darker(main, 0.45);
    for (auto& s : shapes) {
        cairo_new_path(cr);
        s(cr);
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth * 2);
        cairo_stroke(cr);
    }
    cairo_push_group(cr);
    for (auto& s : shapes) {
        cairo_new_path(cr);
        s(cr);
        setColor(cr, main);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    paintPattern(cr, pattern, ink, area, patternScale);
    // soft side shading for a round look
    cairo_pattern_t* p = cairo_pattern_create_linear(area.x0, 0, area.x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.16);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.2);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, area.x0, area.y0, area.w(), area.h());
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    // Paint the group only over the shapes' extents, so the picture's ink ends where the garment does.
    cairo_new_path(cr);
    for (auto& s : shapes) s(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
    cairo_fill(cr);
}

// ---------------- clothes ----------------

Shape sleeve(const Pt* arm, double t1, double puff = 0) {
    return [=](cairo_t* cr) { limbPath(cr, arm, 30 + puff, 26 + puff * 0.5, 22, 0, t1); };
}

void drawTop(cairo_t* cr, int n) {
    Look l = look(n, 1, 6);
    if (n == 1) l = {hex(0xFFC1DC), hex(0xFFFFFF), Pattern::Solid, 0};
    double hem = l.shape == 4 ? 522 : 560;
    double top = l.shape == 1 || l.shape == 5 ? 724 : 746;
    std::vector<Shape> s;
    s.push_back([=](cairo_t* c) { torsoPath(c, hem, top, 0); });
    // the hem flares a little over the hips
    s.push_back([=](cairo_t* c) { torsoPath(c, hem, hem + 40, 0); });
    if (l.shape == 0 || l.shape == 3) {
        s.push_back(sleeve(kLeftArm, 0.28));
        s.push_back(sleeve(kRightArm, 0.28));
    }
    if (l.shape == 2) {
        s.push_back(sleeve(kLeftArm, 0.24, 10));
        s.push_back(sleeve(kRightArm, 0.24, 10));
    }
    if (l.shape == 5) {
        s.push_back(sleeve(kLeftArm, 0.18, 8));
        s.push_back(sleeve(kRightArm, 0.18, 8));
    }
    if (l.shape == 4) {
        s.push_back(sleeve(kLeftArm, 0.5));
        s.push_back(sleeve(kRightArm, 0.5));
    }
    DRect area{230, 500, 480, 760};
    garment(cr, s, l.main, l.pattern, l.ink, area);
    Rgb line = darker(l.main, 0.45);
    // neckline
    cairo_new_path(cr);
    if (l.shape == 3) {
        cairo_move_to(cr, 335, top + 1);
        cairo_line_to(cr, kCx, top - 34);
        cairo_line_to(cr, 370, top + 1);
        cairo_close_path(cr);
    } else if (l.shape == 1) {
        cairo_rectangle(cr, 318, top, 6, 20);
        cairo_rectangle(cr, 381, top, 6, 20);
    } else if (l.shape != 5) {
        ellipse(cr, kCx, top, 16, 12);
    }
    if (l.shape == 1)
        fillStroke(cr, l.main, line, 2);
    else if (l.shape != 5) {
        setColor(cr, hex(0xFFFFFF, 0));
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        setColor(cr, line);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    if (l.shape == 5) {  // frill along the top
        for (int i = 0; i < 7; ++i) circle(cr, 302 + i * 17, top, 9);
        fillStroke(cr, lighter(l.main, 0.3), line, 2);
    }
    if (l.shape == 4) {  // belt
        cairo_rectangle(cr, 315, 578, 75, 12);
        fillStroke(cr, darker(l.main, 0.35), line, 2);
        roundRect(cr, 345, 576, 15, 16, 3);
        fillStroke(cr, hex(0xFFD54F), line, 2);
    }
    if (n == 1) {  // a heart on the default tee
        heart(cr, kCx, 660, 18);
        fillStroke(cr, hex(0xFF4F9A), hex(0xAD1457), 2);
    }
}

void drawBottom(cairo_t* cr, int n) {
    Look l = look(n, 2, 7);
    if (n == 1) l = {hex(0x5C8DC7), hex(0xFFFFFF), Pattern::Solid, 1};
    std::vector<Shape> s;
    const double waist = 594;
    auto skirt = [&](double hem, double flare) {
        s.push_back([=](cairo_t* c) {
            double wt = 40, wb = 46 + flare;
            cairo_move_to(c, kCx - wt, waist);
            cairo_curve_to(c, kCx - wt - flare * 0.3, waist - 40, kCx - wb, hem + 30, kCx - wb, hem);
            cairo_curve_to(c, kCx - wb * 0.5, hem - 10, kCx + wb * 0.5, hem - 10, kCx + wb, hem);
            cairo_curve_to(c, kCx + wb, hem + 30, kCx + wt + flare * 0.3, waist - 40, kCx + wt, waist);
            cairo_close_path(c);
        });
    };
    auto legs = [&](double t1) {
        s.push_back([=](cairo_t* c) { torsoPath(c, 498, waist, 0); });
        s.push_back([=](cairo_t* c) { limbPath(c, kLeftLeg, 50, 38, 30, 0, t1); });
        s.push_back([=](cairo_t* c) { limbPath(c, kRightLeg, 50, 38, 30, 0, t1); });
    };
    switch (l.shape) {
        case 0:
            skirt(470, 34);
            break;  // flared mini skirt
        case 1:
            skirt(392, 30);
            break;  // knee skirt
        case 2:
            legs(0.3);
            break;  // shorts
        case 3:
            skirt(262, 60);
            break;  // long skirt
        case 4:
            legs(1.0);
            break;  // trousers
        case 5:
            skirt(456, 58);
            skirt(478, 44);
            break;  // tutu, two layers
        default:
            legs(0.72);
            break;  // capri
    }
    garment(cr, s, l.main, l.pattern, l.ink, DRect{220, 200, 490, 600});
    Rgb line = darker(l.main, 0.45);
    cairo_rectangle(cr, kCx - 40, waist - 12, 80, 12);
    fillStroke(cr, darker(l.main, 0.2), line, 2);
    if (n == 1 || l.shape == 4 || l.shape == 6) {  // stitched seams like jeans
        setColor(cr, withAlpha(hex(0xFFE082), 0.9));
        cairo_set_line_width(cr, 1.5);
        double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kCx - 30, waist - 16);
        cairo_curve_to(cr, kCx - 25, 560, kCx - 10, 550, kCx - 5, 560);
        cairo_move_to(cr, kCx + 30, waist - 16);
        cairo_curve_to(cr, kCx + 25, 560, kCx + 10, 550, kCx + 5, 560);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (l.shape == 0 || l.shape == 3) {  // a bow at the waist
        bow(cr, kCx + 24, waist - 8, 11, lighter(l.ink, 0.1));
    }
}

void drawDress(cairo_t* cr, int n) {
    Look l = look(n, 3, 6);
    if (n == 1) l = {hex(0xCE93D8), hex(0xFFFFFF), Pattern::Dots, 0};
    std::vector<Shape> s;
    double top = (l.shape == 3) ? 722 : 746;
    double hem = l.shape == 1 || l.shape == 3 ? 250 : l.shape == 2 ? 450 : 370;
    double flare = l.shape == 1 ? 110 : l.shape == 2 ? 50 : l.shape == 4 ? 70 : 55;
    double waistY = l.shape == 5 ? 650 : 585;
    s.push_back([=](cairo_t* c) { torsoPath(c, waistY - 4, top, 0); });
    s.push_back([=](cairo_t* c) {
        double wt = 38, wb = 46 + flare;
        cairo_move_to(c, kCx - wt, waistY);
        cairo_curve_to(c, kCx - wt - 10, waistY - 60, kCx - wb, hem + 60, kCx - wb, hem);
        cairo_curve_to(c, kCx - wb * 0.5, hem - 14, kCx + wb * 0.5, hem - 14, kCx + wb, hem);
        cairo_curve_to(c, kCx + wb, hem + 60, kCx + wt + 10, waistY - 60, kCx + wt, waistY);
        cairo_close_path(c);
    });
    if (l.shape == 2) {
        s.push_back(sleeve(kLeftArm, 0.22, 12));
        s.push_back(sleeve(kRightArm, 0.22, 12));
    }
    if (l.shape == 0 || l.shape == 4) {
        s.push_back(sleeve(kLeftArm, 0.14, 4));
        s.push_back(sleeve(kRightArm, 0.14, 4));
    }
    garment(cr, s, l.main, l.pattern, l.ink, DRect{200, 230, 510, 760});
    Rgb line = darker(l.main, 0.45);
    if (l.shape != 3) {
        ellipse(cr, kCx, top, 15, 11);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        setColor(cr, line);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // sash at the waist
    cairo_rectangle(cr, kCx - 38, waistY - 6, 76, 12);
    fillStroke(cr, lighter(l.ink, 0.1), line, 2);
    bow(cr, kCx, waistY, 13, lighter(l.ink, 0.1));
    if (l.shape == 4) {  // tiers
        setColor(cr, line);
        cairo_set_line_width(cr, 2.5);
        for (double y : {520.0, 450.0}) {
            double wb = 46 + flare * (585 - y) / (585 - hem) + 6;
            cairo_move_to(cr, kCx - wb, y);
            cairo_curve_to(cr, kCx - wb * 0.4, y - 10, kCx + wb * 0.4, y - 10, kCx + wb, y);
        }
        cairo_stroke(cr);
    }
    if (l.shape == 1) {  // sparkles on the gown
        for (int i = 0; i < 8; ++i) star(cr, 300 + (i * 37) % 110, 300 + i * 30, 6, 2.5, 4);
        fillStroke(cr, hex(0xFFFFFF), hex(0xFFD54F), 1);
    }
}

// ---------------- hair ----------------

const uint32_t kHairColours[10] = {0x6D4C41, 0xF2C75C, 0x2B1B17, 0xB5472B, 0xF48FB1,
                                   0xB39DDB, 0x64B5F6, 0xEDE3C8, 0xE67E22, 0x8B4513};

void hairCap(cairo_t* cr, double volume) {
    // scalp and fringe: covers the head above the brows, clear of the face below y 860
    cairo_move_to(cr, 308, 836);
    cairo_curve_to(cr, 300 - volume, 900 + volume, 404 + volume, 900 + volume, 396, 836);
    cairo_curve_to(cr, 392, 852, 384, 862, 370, 864);
    cairo_curve_to(cr, 360, 858, 345, 858, 336, 865);
    cairo_curve_to(cr, 322, 864, 312, 852, 308, 836);
    cairo_close_path(cr);
}

void sideLock(cairo_t* cr, int side, double bottom, double width) {
    double x = side < 0 ? 313 : 392;
    double s = side;
    cairo_move_to(cr, x - s * 4, 850);
    cairo_curve_to(cr, x + s * (width + 6), 860, x + s * (width + 4), bottom + 60, x + s * width * 0.6,
                   bottom);
    cairo_curve_to(cr, x + s * width * 0.2, bottom - 6, x - s * 2, bottom + 10, x - s * 2, bottom + 30);
    cairo_curve_to(cr, x - s * 1, 800, x - s * 4, 820, x - s * 4, 850);
    cairo_close_path(cr);
}

void drawHair(cairo_t* cr, int n) {
    int style = (n - 1) % 10;
    // ten styles, each in two colours; entry 1 is the default brown long hair
    Rgb c = hex(kHairColours[(style * 7 + (n > 10 ? 3 : 0)) % 10]);
    std::vector<Shape> s;
    double vol = 8;
    switch (style) {
        case 0:  // long straight
            s.push_back([](cairo_t* k) { sideLock(k, -1, 690, 22); });
            s.push_back([](cairo_t* k) { sideLock(k, 1, 690, 22); });
            break;
        case 1:  // bob
            vol = 14;
            s.push_back([](cairo_t* k) { sideLock(k, -1, 790, 20); });
            s.push_back([](cairo_t* k) { sideLock(k, 1, 790, 20); });
            break;
        case 2:  // ponytail to the right
            s.push_back([](cairo_t* k) {
                cairo_move_to(k, 392, 872);
                cairo_curve_to(k, 450, 880, 452, 800, 430, 720);
                cairo_curve_to(k, 420, 760, 412, 800, 394, 836);
                cairo_close_path(k);
            });
            break;
        case 3:  // two bunches
            s.push_back([](cairo_t* k) { ellipse(k, 296, 830, 18, 40); });
            s.push_back([](cairo_t* k) { ellipse(k, 408, 830, 18, 40); });
            break;
        case 4:  // bun on top
            vol = 6;
            s.push_back([](cairo_t* k) { circle(k, kCx, 900, 24); });
            break;
        case 5:  // curls around the face
            vol = 14;
            s.push_back([](cairo_t* k) {
                for (int i = 0; i < 6; ++i) {
                    circle(k, 300 - (i % 2) * 6, 850 - i * 20, 15);
                    circle(k, 404 + (i % 2) * 6, 850 - i * 20, 15);
                }
            });
            break;
        case 6:  // braids over the shoulders
            s.push_back([](cairo_t* k) { sideLock(k, -1, 800, 12); });
            s.push_back([](cairo_t* k) { sideLock(k, 1, 800, 12); });
            s.push_back([](cairo_t* k) {
                for (int i = 0; i < 7; ++i) {
                    ellipse(k, 306 - i * 0.5, 800 - i * 16, 10 - i * 0.4, 10);
                    ellipse(k, 398 + i * 0.5, 800 - i * 16, 10 - i * 0.4, 10);
                }
            });
            break;
        case 7:  // pixie
            vol = 4;
            s.push_back([](cairo_t* k) {
                cairo_move_to(k, 306, 850);
                cairo_line_to(k, 300, 820);
                cairo_line_to(k, 316, 832);
                cairo_close_path(k);
                cairo_move_to(k, 398, 850);
                cairo_line_to(k, 404, 820);
                cairo_line_to(k, 388, 832);
                cairo_close_path(k);
            });
            break;
        case 8:  // long waves swept to one side
            vol = 12;
            s.push_back([](cairo_t* k) { sideLock(k, -1, 720, 18); });
            s.push_back([](cairo_t* k) {
                cairo_move_to(k, 390, 872);
                cairo_curve_to(k, 440, 860, 420, 800, 440, 760);
                cairo_curve_to(k, 460, 720, 430, 680, 410, 660);
                cairo_curve_to(k, 416, 700, 392, 740, 396, 780);
                cairo_curve_to(k, 398, 810, 390, 830, 392, 850);
                cairo_close_path(k);
            });
            break;
        default:  // high ponytail
            s.push_back([](cairo_t* k) {
                cairo_move_to(k, 340, 884);
                cairo_curve_to(k, 330, 940, 420, 950, 430, 880);
                cairo_curve_to(k, 440, 830, 420, 790, 432, 760);
                cairo_curve_to(k, 400, 790, 410, 850, 366, 888);
                cairo_close_path(k);
            });
            break;
    }
    s.push_back([vol](cairo_t* k) { hairCap(k, vol); });
    garment(cr, s, c, Pattern::Solid, c, DRect{260, 640, 460, 960}, 2.2);
    // shine and strands
    setColor(cr, withAlpha(lighter(c, 0.5), 0.7));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 322, 874);
    cairo_curve_to(cr, 334, 888, 356, 890, 372, 884);
    cairo_stroke(cr);
    setColor(cr, withAlpha(darker(c, 0.4), 0.7));
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 352, 862);
    cairo_curve_to(cr, 350, 875, 345, 884, 338, 890);
    cairo_move_to(cr, 372, 862);
    cairo_curve_to(cr, 374, 872, 372, 882, 366, 890);
    cairo_stroke(cr);
    if (style == 2 || style == 9) {  // hair tie
        circle(cr, style == 2 ? 414 : 380, style == 2 ? 846 : 900, 6);
        fillStroke(cr, hex(0xFF4081), hex(0xAD1457), 1.5);
    }
}

// ---------------- accessories ----------------

Rgb metal(int n) {
    return n % 2 ? hex(0xFFD54F) : hex(0xCFD8DC);
}

void gem(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + r);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.2);
    cairo_line_to(cr, x, y - r);
    cairo_line_to(cr, x - r * 0.8, y + r * 0.2);
    cairo_close_path(cr);
    fillStroke(cr, c, darker(c, 0.45), 1.4);
    gloss(cr, x - r * 0.2, y + r * 0.3, r * 0.3, r * 0.25, 0.8);
}

void charm(cairo_t* cr, int kind, double x, double y, double r, const Rgb& c) {
    cairo_new_path(cr);
    switch (kind % 8) {
        case 0:
            heart(cr, x, y, r * 1.1);
            break;
        case 1:
            star(cr, x, y, r, r * 0.45, 5);
            break;
        case 2:
            gem(cr, x, y, r, c);
            return;
        case 3:
            circle(cr, x, y, r * 0.8);
            break;
        case 4:
            flower(cr, x, y, r * 1.2, 5);
            break;
        case 5:
            ellipse(cr, x, y, r * 0.6, r);
            break;
        case 6:
            cairo_arc(cr, x, y, r, 0.6, 2 * M_PI - 0.6);
            cairo_arc_negative(cr, x + r * 0.5, y, r * 0.75, 2 * M_PI - 0.9, 0.9);
            cairo_close_path(cr);
            break;
        default:
            roundRect(cr, x - r * 0.7, y - r * 0.7, r * 1.4, r * 1.4, r * 0.3);
            break;
    }
    fillStroke(cr, c, darker(c, 0.45), 1.4);
    gloss(cr, x - r * 0.25, y + r * 0.3, r * 0.35, r * 0.25, 0.7);
}

void drawEarrings(cairo_t* cr, int n) {
    Look l = look(n, 4, 10);
    Rgb m = metal(n);
    for (double x : {315.0 + gPairPull * 0.3, 390.0}) {
        double y = 804;
        switch (l.shape) {
            case 0:  // hoop
                circle(cr, x, y - 9, 9);
                setColor(cr, darker(m, 0.4));
                cairo_set_line_width(cr, 4.5);
                cairo_stroke_preserve(cr);
                setColor(cr, m);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                charm(cr, n, x, y - 18, 4, l.main);
                break;
            case 1:
                charm(cr, 3, x, y, 4.5, l.main);
                break;  // stud
            default: {
                // drop on a short chain
                double len = 6 + (l.shape % 4) * 4;
                cairo_move_to(cr, x, y + 2);
                cairo_line_to(cr, x, y - len);
                setColor(cr, darker(m, 0.3));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                circle(cr, x, y + 1, 2.5);
                fillStroke(cr, m, darker(m, 0.4), 1);
                charm(cr, l.shape + n, x, y - len - 6, 6.5, l.main);
                break;
            }
        }
    }
}

void drawNecklace(cairo_t* cr, int n) {
    Look l = look(n, 5, 10);
    Rgb m = metal(n + 1);
    bool choker = l.shape == 3;
    double topY = choker ? 776 : 760, low = choker ? 770 : 724;
    auto chain = [&](double dip, const Rgb& c, double w) {
        cairo_move_to(cr, 334, topY);
        cairo_curve_to(cr, 336, low - dip + 10, 368, low - dip + 10, 371, topY);
        setColor(cr, darker(c, 0.4));
        cairo_set_line_width(cr, w + 1.6);
        cairo_stroke_preserve(cr);
        setColor(cr, c);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    if (l.shape == 1 || l.shape == 6) {  // beads
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0, u = 1 - t;
            double x = u * u * u * 334 + 3 * u * u * t * 336 + 3 * u * t * t * 368 + t * t * t * 371;
            double y =
                u * u * u * topY + 3 * u * u * t * (low + 10) + 3 * u * t * t * (low + 10) + t * t * t * topY;
            circle(cr, x, y, l.shape == 1 ? 3.2 : 2.6);
            fillStroke(cr, l.shape == 1 ? hex(0xFFFFFF) : hex(kPalette[(n + i) % 20]), hex(0x9E9E9E), 1);
        }
        if (l.shape == 6) charm(cr, n, kCx, low + 2, 6, l.main);
        return;
    }
    if (choker) {
        roundRect(cr, 336, 770, 34, 8, 3);
        fillStroke(cr, l.main, darker(l.main, 0.45), 1.5);
        charm(cr, n + 3, kCx, 766, 4, m);
        return;
    }
    chain(0, m, 1.8);
    if (l.shape == 5) chain(-14, m, 1.6);  // double strand
    double py = low + 3;
    switch (l.shape) {
        case 2:
            charm(cr, 0, kCx, py - 6, 9, l.main);
            break;
        case 4:
            charm(cr, 1, kCx, py - 6, 9, l.main);
            break;
        case 7:  // locket
            circle(cr, kCx, py - 6, 8);
            fillStroke(cr, m, darker(m, 0.45), 1.6);
            heart(cr, kCx, py - 6, 5);
            fillStroke(cr, l.main, darker(l.main, 0.4), 1);
            break;
        case 8:
            bow(cr, kCx, py - 4, 9, l.main);
            break;
        case 9:
            charm(cr, 4, kCx, py - 6, 8, l.main);
            break;
        default:
            gem(cr, kCx, py - 7, 8, l.main);
            break;
    }
}

void drawBracelet(cairo_t* cr, int n) {
    Look l = look(n, 6, 8);
    Pt p = limbPoint(kRightArm, 0.92), d = limbDir(kRightArm, 0.92);
    double ang = std::atan2(d.y, d.x);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, ang + M_PI / 2);  // x runs across the wrist
    Rgb m = metal(n);
    switch (l.shape) {
        case 0:
        case 4:  // bangle(s)
            for (int i = 0; i < (l.shape == 4 ? 2 : 1); ++i) {
                roundRect(cr, -11, -4 + i * 7 - (l.shape == 4 ? 3 : 0), 22, 6, 3);
                fillStroke(cr, i ? m : l.main, darker(l.main, 0.45), 1.4);
            }
            break;
        case 1:  // beads
        case 5:
            for (int i = 0; i < 5; ++i) {
                circle(cr, -10 + i * 5, 0, 3.3);
                fillStroke(cr, l.shape == 5 ? hex(0xFFFFFF) : hex(kPalette[(n * 3 + i * 5) % 20]),
                           hex(0x757575), 1);
            }
            break;
        case 2:  // watch
            roundRect(cr, -11, -3, 22, 6, 2);
            fillStroke(cr, l.main, darker(l.main, 0.45), 1.4);
            circle(cr, 0, 0, 6);
            fillStroke(cr, hex(0xFFFFFF), darker(m, 0.3), 1.8);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, 4);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 3, 0);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        default:  // chain with a charm
            roundRect(cr, -11, -2, 22, 4, 2);
            fillStroke(cr, m, darker(m, 0.45), 1.2);
            charm(cr, n, 0, -7, 5, l.main);
            break;
    }
    cairo_restore(cr);
}

void drawGloves(cairo_t* cr, int n) {
    Look l = look(n, 7, 5);
    double t0 = l.shape == 0 || l.shape == 3 ? 0.82 : l.shape == 2 ? 0.68 : 0.5;
    double pull = gPairPull;
    Pt left[3] = {{kLeftArm[0].x + pull, kLeftArm[0].y},
                  {kLeftArm[1].x + pull, kLeftArm[1].y},
                  {kLeftArm[2].x + pull, kLeftArm[2].y}};
    const double lhx = kLeftHandX + pull;
    std::vector<Shape> s;
    for (const Pt* arm : {static_cast<const Pt*>(left), kRightArm}) {
        Pt a[3] = {arm[0], arm[1], arm[2]};
        s.push_back([=](cairo_t* c) { limbPath(c, a, 26, 22, 18, t0, 1); });
    }
    // hands with fingers
    for (int side : {-1, 1}) {
        double hx = side < 0 ? lhx : kRightHandX, hy = side < 0 ? kLeftHandY : kRightHandY;
        s.push_back([=](cairo_t* c) {
            circle(c, hx, hy, 14);
            for (int f = 0; f < 4; ++f) ellipse(c, hx - 9 + f * 6, hy - 14, 3.4, 7);
        });
        s.push_back([=](cairo_t* c) { ellipse(c, hx - side * 12, hy + 4, 5, 8); });
    }
    garment(cr, s, l.main, l.pattern, l.ink, DRect{230 + pull, 505, 540, 650}, 2.2, 0.6);
    if (l.shape == 3 || l.shape == 4) {  // fluffy cuffs
        for (const Pt* arm : {static_cast<const Pt*>(left), kRightArm}) {
            Pt p = limbPoint(arm, t0);
            for (int i = -2; i <= 2; ++i) circle(cr, p.x + i * 5, p.y, 5);
            fillStroke(cr, hex(0xFFFFFF), hex(0xBDBDBD), 1.2);
        }
    }
}

void drawHandbag(cairo_t* cr, int n) {
    Look l = look(n, 8, 6);
    Rgb line = darker(l.main, 0.45);
    // handle hanging from the hand
    cairo_move_to(cr, 486, 500);
    cairo_curve_to(cr, 488, 548, 540, 548, 522, 500);
    setColor(cr, line);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(l.main, 0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    std::vector<Shape> s;
    switch (l.shape) {
        case 0:
            s.push_back([](cairo_t* c) { roundRect(c, 474, 450, 58, 52, 8); });
            break;
        case 1:
            s.push_back([](cairo_t* c) { ellipse(c, 503, 476, 32, 28); });
            break;
        case 2:
            s.push_back([](cairo_t* c) { heart(c, 503, 482, 38); });
            break;
        case 3:
            s.push_back([](cairo_t* c) {
                cairo_move_to(c, 480, 502);
                cairo_line_to(c, 526, 502);
                cairo_line_to(c, 536, 448);
                cairo_line_to(c, 470, 448);
                cairo_close_path(c);
            });
            break;
        case 4:
            s.push_back([](cairo_t* c) { star(c, 503, 476, 36, 18, 5); });
            break;
        default:
            s.push_back([](cairo_t* c) { roundRect(c, 468, 458, 70, 40, 16); });
            break;
    }
    garment(cr, s, l.main, l.pattern, l.ink, DRect{460, 440, 545, 510}, 2.2, 0.55);
    if (l.shape == 0 || l.shape == 5) {  // flap and clasp
        cairo_move_to(cr, l.shape ? 468 : 474, l.shape ? 492 : 496);
        cairo_curve_to(cr, 490, 474, 516, 474, l.shape ? 538 : 532, l.shape ? 492 : 496);
        setColor(cr, line);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, 503, 478, 4);
        fillStroke(cr, hex(0xFFD54F), line, 1.4);
    } else {
        bow(cr, 503, 494, 8, lighter(l.ink, 0.1));
    }
}

void drawSocks(cairo_t* cr, int n) {
    Look l = look(n, 9, 4);
    double t0 = l.shape == 0 ? 0.84 : l.shape == 1 ? 0.68 : l.shape == 2 ? 0.5 : 0.76;
    std::vector<Shape> s;
    for (const Pt* leg : {kLeftLeg, kRightLeg})
        s.push_back([=](cairo_t* c) { limbPath(c, leg, 44, 32, 22, t0, 1); });
    s.push_back([](cairo_t* c) { ellipse(c, kLeftFootX - 4, kFootY, 22, 13); });
    s.push_back([](cairo_t* c) { ellipse(c, kRightFootX + 4, kFootY, 22, 13); });
    garment(cr, s, l.main, l.pattern, l.ink, DRect{290, 195, 420, 400}, 2.2, 0.6);
    // cuffs
    for (const Pt* leg : {kLeftLeg, kRightLeg}) {
        Pt p = limbPoint(leg, t0 + 0.02);
        roundRect(cr, p.x - 16, p.y - 5, 32, 9, 4);
        fillStroke(cr, lighter(l.main, 0.45), darker(l.main, 0.45), 1.6);
    }
    if (l.shape == 3) {  // frills
        for (const Pt* leg : {kLeftLeg, kRightLeg}) {
            Pt p = limbPoint(leg, t0);
            for (int i = -2; i <= 2; ++i) circle(cr, p.x + i * 6, p.y + 3, 4.5);
            fillStroke(cr, hex(0xFFFFFF), hex(0xBDBDBD), 1);
        }
    }
}

void drawShoes(cairo_t* cr, int n) {
    Look l = look(n, 10, 10);
    Rgb line = darker(l.main, 0.45);
    int shape = (n - 1) % 10;
    for (int side : {-1, 1}) {
        double fx = side < 0 ? kLeftFootX - 4 : kRightFootX + 4;
        const Pt* leg = side < 0 ? kLeftLeg : kRightLeg;
        double toe = fx + side * 6;
        std::vector<Shape> s;
        s.push_back([=](cairo_t* c) { ellipse(c, toe, kFootY, 24, 14); });
        if (shape == 3 || shape == 4 || shape == 7) {
            double t0 = shape == 3 ? 0.78 : shape == 4 ? 0.45 : 0.62;
            s.push_back([=](cairo_t* c) { limbPath(c, leg, 48, 36, 28, t0, 1); });
            s.push_back([=](cairo_t* c) { roundRect(c, fx - 16, kFootY - 4, 32, 26, 8); });
        }
        garment(cr, s, l.main, shape == 0 || shape == 9 ? Pattern::Solid : l.pattern, l.ink,
                DRect{290, 190, 420, 390}, 2.2, 0.5);
        switch (shape) {
            case 0:  // sneakers: white sole and laces
                roundRect(cr, toe - 25, kFootY - 15, 50, 8, 4);
                fillStroke(cr, hex(0xFFFFFF), hex(0x9E9E9E), 1.5);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, fx - 6 + i * 5, kFootY + 10);
                    cairo_line_to(cr, fx - 3 + i * 5, kFootY + 2);
                }
                setColor(cr, hex(0xFFFFFF));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            case 1:  // ballet flat with a bow
                bow(cr, toe + side * 10, kFootY + 6, 6, lighter(l.ink, 0.1));
                break;
            case 2:  // strap
            case 5:
                roundRect(cr, fx - 14, kFootY + 6, 28, 5, 2);
                fillStroke(cr, darker(l.main, 0.25), line, 1.2);
                circle(cr, fx + side * 10, kFootY + 8, 2.5);
                fillStroke(cr, hex(0xFFD54F), line, 1);
                break;
            case 6:  // little heel
                cairo_rectangle(cr, fx - side * 18, kFootY - 20, 7, 12);
                fillStroke(cr, darker(l.main, 0.3), line, 1.5);
                break;
            case 8:  // slipper pompom
                circle(cr, toe + side * 8, kFootY + 8, 8);
                fillStroke(cr, hex(0xFFFFFF), hex(0xBDBDBD), 1.2);
                break;
            default:
                roundRect(cr, toe - 25, kFootY - 15, 50, 6, 3);
                fillStroke(cr, darker(l.main, 0.35), line, 1.2);
                break;
        }
    }
}

// ---------------- faces ----------------

void eyeWhites(cairo_t* cr) {
    for (double x : {kLeftEyeX, kRightEyeX}) {
        ellipse(cr, x, kEyeY, 10, 6.5);
        fillStroke(cr, hex(0xFFFFFF), hex(0x3A2020), 1.2);
        cairo_move_to(cr, x - 11, kEyeY + 1);
        cairo_curve_to(cr, x - 6, kEyeY + 9, x + 6, kEyeY + 9, x + 11, kEyeY + 1);
        setColor(cr, hex(0x2A1715));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        double s = x < kHeadX ? -1 : 1;
        cairo_move_to(cr, x + s * 9, kEyeY + 4);
        cairo_line_to(cr, x + s * 13, kEyeY + 8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void irises(cairo_t* cr) {
    for (double x : {kLeftEyeX, kRightEyeX}) {
        circle(cr, x, kEyeY, 5.2);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, kEyeY + 1, 0.5, x, kEyeY, 5.2);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.8, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.4, 0.75);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        circle(cr, x, kEyeY, 2.4);
        setColor(cr, hex(0x1B1010));
        cairo_fill(cr);
        circle(cr, x + 1.6, kEyeY + 1.8, 1.3);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

void brows(cairo_t* cr) {
    setColor(cr, hex(0x4E342E));
    cairo_set_line_width(cr, 2.6);
    cairo_move_to(cr, 327, 849);
    cairo_curve_to(cr, 333, 854, 341, 854, 346, 851);
    cairo_move_to(cr, 358, 851);
    cairo_curve_to(cr, 363, 854, 371, 854, 377, 849);
    cairo_stroke(cr);
}

void lips(cairo_t* cr) {
    double x = kMouthX, y = kMouthY, w = 20;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y + 1);
    cairo_curve_to(cr, x - w * 0.25, y + 5, x - w * 0.08, y + 5, x, y + 3);
    cairo_curve_to(cr, x + w * 0.08, y + 5, x + w * 0.25, y + 5, x + w / 2, y + 1);
    cairo_curve_to(cr, x + w * 0.3, y - 6, x - w * 0.3, y - 6, x - w / 2, y + 1);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xE85A78), hex(0xA33350), 1.2);
    gloss(cr, x + 2, y - 2, 3, 1.5, 0.7);
}

void drawHairBand(cairo_t* cr, int n) {
    Look l = look(n, 11, 10);
    if (n == 8) l.shape = 3;  // the first band shown is the tiara
    Rgb line = darker(l.main, 0.45);
    double a0 = 0.42, a1 = M_PI - 0.42;
    cairo_new_path(cr);
    cairo_arc(cr, kCx, 846, 46, a0, a1);
    setColor(cr, line);
    cairo_set_line_width(cr, l.shape == 5 ? 13 : 9);
    cairo_stroke_preserve(cr);
    setColor(cr, l.main);
    cairo_set_line_width(cr, l.shape == 5 ? 10 : 6);
    cairo_stroke(cr);
    if (l.shape == 5) {
        for (int i = 0; i < 7; ++i) {
            double a = a0 + (a1 - a0) * (i + 0.5) / 7;
            circle(cr, kCx + 46 * std::cos(a), 846 + 46 * std::sin(a), 2);
        }
        setColor(cr, l.ink);
        cairo_fill(cr);
    }
    switch (l.shape) {
        case 1:
            bow(cr, 380, 886, 14, l.ink);
            break;
        case 2:
            charm(cr, 4, 326, 884, 10, l.ink);
            break;
        case 3:  // tiara
            cairo_new_path(cr);
            cairo_move_to(cr, 334, 888);
            cairo_line_to(cr, 340, 906);
            cairo_line_to(cr, 346, 894);
            cairo_line_to(cr, 352, 914);
            cairo_line_to(cr, 358, 894);
            cairo_line_to(cr, 364, 906);
            cairo_line_to(cr, 370, 888);
            cairo_close_path(cr);
            fillStroke(cr, hex(0xFFD54F), hex(0xC79100), 1.6);
            gem(cr, kCx, 900, 4, l.main);
            break;
        case 4:  // cat ears
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, kCx + s * 18, 888);
                cairo_line_to(cr, kCx + s * 30, 912);
                cairo_line_to(cr, kCx + s * 38, 878);
                cairo_close_path(cr);
                fillStroke(cr, l.main, line, 2);
            }
            break;
        case 6:
            charm(cr, 1, 372, 888, 10, hex(0xFFEB3B));
            break;
        case 7:
            charm(cr, 0, kCx, 893, 10, l.ink);
            break;
        case 8:
            for (int i = 0; i < 9; ++i) {
                double a = a0 + (a1 - a0) * i / 8;
                circle(cr, kCx + 46 * std::cos(a), 846 + 46 * std::sin(a), 3.4);
                fillStroke(cr, hex(0xFFFFFF), hex(0x9E9E9E), 1);
            }
            break;
        case 9:
            bow(cr, kCx, 896, 20, l.ink);
            break;
        default:
            break;
    }
}

// ---------------- categories ----------------

// A category's art; its files, entries, points and tile size are its row in WardrobeCategory.h.
struct Art {
    WardrobeCategory id;
    const char* what;  // for the manifest, e.g. "top"
    void (*draw)(cairo_t*, int);
    int iconEntry;  // the entry drawn on the category button
    uint32_t tile;  // tile colour
};

const Art kArt[] = {
    {CategoryTop, "top", drawTop, 3, 0xFFD1E8},
    {CategoryBottom, "bottom", drawBottom, 1, 0xD1E9FF},
    {CategoryDress, "dress", drawDress, 2, 0xF3D9FF},
    {CategoryHair, "hair style", drawHair, 4, 0xFFE9C7},
    {CategoryHairBand, "hair band", drawHairBand, 2, 0xFFE0EC},
    {CategoryEarrings, "pair of earrings", drawEarrings, 3, 0xE6F7D9},
    {CategoryNecklace, "necklace", drawNecklace, 3, 0xFFF3C4},
    {CategoryBracelet, "bracelet", drawBracelet, 7, 0xDDF4F7},
    {CategoryGloves, "pair of gloves", drawGloves, 2, 0xE8E2FF},
    {CategoryHandbag, "hand bag", drawHandbag, 1, 0xFFE3D6},
    {CategorySocks, "pair of socks", drawSocks, 2, 0xE0F2F1},
    {CategoryShoes, "pair of shoes", drawShoes, 7, 0xFCE4EC},
};
static_assert(std::size(kArt) == wardrobe::kCategoryCount, "art for every wardrobe category");

void thumbnail(cairo_t* cr, const Art& c, const wardrobe::Row& row, int n) {
    // pixel space, y up
    double w = row.tileSize.w, h = row.tileSize.h;
    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    fillGradientStroke(cr, hex(0xFFFFFF), hex(c.tile), 3, h - 3, darker(hex(c.tile), 0.35), 3);
    gPairPull = 170;
    auto draw = [&](cairo_t* k) { c.draw(k, n); };
    DRect b = inkBounds(draw);
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double pad = 9;
    double s = std::min((w - 2 * pad) / b.w(), (h - 2 * pad) / b.h());
    // pixel space is y up already: map design centre to the tile centre
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -b.cx(), -b.cy());
    c.draw(cr, n);
    cairo_restore(cr);
    gPairPull = 0;
}

void categoryButton(cairo_t* cr, const Art& c) {
    double w = wardrobe::kButtonSize.w, h = wardrobe::kButtonSize.h;
    roundRect(cr, 4, 4, w - 8, h - 8, 22);
    setColor(cr, darker(hex(c.tile), 0.45));
    cairo_fill(cr);
    roundRect(cr, 4, 8, w - 8, h - 10, 22);
    fillGradientStroke(cr, hex(0xFFFFFF), hex(c.tile), 8, h - 2, hex(0xFFFFFF), 4);
    gPairPull = 170;
    auto draw = [&](cairo_t* k) { c.draw(k, c.iconEntry); };
    DRect b = inkBounds(draw);
    double s = std::min((w - 30) / b.w(), (h - 26) / b.h());
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 + 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -b.cx(), -b.cy());
    c.draw(cr, c.iconEntry);
    cairo_restore(cr);
    gPairPull = 0;
    gloss(cr, w * 0.35, h * 0.78, w * 0.25, h * 0.08, 0.5);
}

void wardrobeBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillGradientStroke(cr, hex(0xFFF0F6), hex(0xFAD4E6), 0, 1024, {}, 0);
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 16; ++j) {
            double x = i * 34 + (j % 2) * 17, y = 220 + j * 52;
            flower(cr, x, y, 9, 4);
        }
    }
    setColor(cr, hex(0xFFFFFF, 0.5));
    cairo_fill(cr);
    // a window with curtains behind the girl
    roundRect(cr, 150, 520, 220, 330, 110);
    fillStroke(cr, hex(0xBBDEFB), hex(0xFFFFFF), 14);
    circle(cr, 300, 760, 30);
    setColor(cr, hex(0xFFF59D, 0.9));
    cairo_fill(cr);
    // floor and rug
    cairo_rectangle(cr, 0, 0, 768, 230);
    fillGradientStroke(cr, hex(0xD7B899), hex(0xB08A66), 0, 230, {}, 0);
    ellipse(cr, 355, 200, 210, 45);
    fillStroke(cr, hex(0xF48FB1), hex(0xEC407A), 5);
    ellipse(cr, 355, 200, 170, 32);
    setColor(cr, hex(0xF8BBD0));
    cairo_fill(cr);
    // a potted plant on the left
    roundRect(cr, 40, 230, 70, 80, 12);
    fillStroke(cr, hex(0xFF8A65), kInk, 3);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 75 + (i - 2) * 18, 340 + (i % 2) * 30, 14, 34);
    }
    fillStroke(cr, hex(0x81C784), hex(0x2E7D32), 3);
}

}  // namespace

void addWardrobe(Pack& pack) {
    pack.jpg("dressupback.jpg", "wardrobe room: flowered wallpaper, a round window, a pink rug", 768, 1024,
             wardrobeBackground);
    pack.png("Side_Shelfnew.png", "a tall white-and-pink shelf column on the right for the item tiles", 150,
             740, 700, 550, [](cairo_t* cr) {
                 roundRect(cr, 628, 184, 144, 732, 26);
                 fillGradientStroke(cr, hex(0xFFFFFF, 0.92), hex(0xFCE4EC, 0.92), 184, 916, hex(0xEC407A), 5);
                 for (int i = 0; i < 6; ++i) {
                     roundRect(cr, 638, 250 + i * 120, 124, 6, 3);
                     setColor(cr, hex(0xF8BBD0));
                     cairo_fill(cr);
                 }
             });
    pack.png("Bottom_Shelf.png", "the pink shelf along the bottom for the category buttons", 772, 164, 385,
             80, [](cairo_t* cr) {
                 roundRect(cr, 0, 2, 768, 150, 26);
                 fillGradientStroke(cr, hex(0xF8BBD0), hex(0xF06292), 2, 152, hex(0xAD1457), 4);
                 roundRect(cr, 12, 124, 744, 18, 9);
                 setColor(cr, hex(0xFFFFFF, 0.45));
                 cairo_fill(cr);
             });
    // standing girls: Body-3 diana, Body-2 anna, Body-4 eliza, Body-1 lucy
    const int bodyNumber[4] = {3, 2, 4, 1};
    for (int i = 0; i < 4; ++i) {
        const Girl& g = girl(i);
        pack.png("Body-" + std::to_string(bodyNumber[i]) + ".png",
                 std::string(g.label) +
                     " standing in a leotard, head y 784-880, feet y 200, no hair, eyes or mouth",
                 768, 1024, 384, 512, [&g](cairo_t* cr) { drawBody(cr, g); });
    }
    struct Face {
        const char* file;
        const char* shows;
        void (*draw)(cairo_t*);
    };
    const Face faces[] = {
        {"eye-back.png", "the standing girl's eye whites, lids and lashes", eyeWhites},
        {"Eyebrow.png", "the standing girl's eyebrows", brows},
        {"EYE COLOUR (1).png", "the standing girl's blue irises", irises},
        {"l1.png", "the standing girl's pink lips", lips},
    };
    for (const wardrobe::GirlLayer& layer : wardrobe::kGirlLayers) {
        if (!layer.face) continue;
        const Face* face = nullptr;
        for (const Face& f : faces)
            if (std::string(f.file) == layer.face) face = &f;
        if (!face) throw std::runtime_error(std::string("no drawing for the face picture ") + layer.face);
        pack.pngFit(face->file, face->shows, layer.at.x, layer.at.y, face->draw);
    }

    for (const Art& art : kArt) {
        const wardrobe::Row& row = *wardrobe::find(art.id);
        const double px = row.garmentAt.x, py = row.garmentAt.y;
        // The scene swaps a worn garment's picture and keeps the rectangle of the first one, so every
        // entry of a category shares one canvas, centred on the category's design point and big enough
        // for the largest entry.
        double halfW = 0, halfH = 0;
        for (int n = 1; n <= row.lastEntry; ++n) {
            DRect b = inkBounds([&](cairo_t* k) { art.draw(k, n); });
            halfW = std::max({halfW, px - b.x0, b.x1 - px});
            halfH = std::max({halfH, py - b.y0, b.y1 - py});
        }
        const int margin = 3;
        const int w = 2 * static_cast<int>(std::ceil(halfW)) + 2 * margin;
        const int h = 2 * static_cast<int>(std::ceil(halfH)) + 2 * margin;
        for (int n = 1; n <= row.lastEntry; ++n) {
            std::string what =
                std::string(art.what) + " " + std::to_string(n) + ", drawn where it sits on the girl";
            auto draw = art.draw;
            pack.png(wardrobe::entryFile(row.garmentPattern, n), what, w, h, px, py,
                     [draw, n](cairo_t* cr) { draw(cr, n); });
            if (row.hasThumbnail(n)) {
                pack.pngPixels(wardrobe::entryFile(row.thumbnailPattern, n),
                               std::string("tile showing ") + art.what + " " + std::to_string(n),
                               row.tileSize.w, row.tileSize.h,
                               [&art, &row, n](cairo_t* cr) { thumbnail(cr, art, row, n); });
            }
        }
        pack.pngPixels(row.buttonImage, std::string("category button: a ") + art.what,
                       wardrobe::kButtonSize.w, wardrobe::kButtonSize.h,
                       [&art](cairo_t* cr) { categoryButton(cr, art); });
    }
}

}  // namespace gen
