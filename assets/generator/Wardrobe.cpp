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
// The figure's vertical centre line; clothes are laid out symmetrically about it.
constexpr double kCx = 352.5;
// Tiles show pairs (earrings, gloves) pulled together, so the pair fills the tile; 0 on the girl.
thread_local double gPairPull = 0;

// The step of 7 in look() shares no factor with 20, so twenty entries in a row get twenty
// different colours. Changing the length of this table can break that.
const uint32_t kPalette[20] = {0xFF80AB, 0x4FC3F7, 0xFFD54F, 0x81C784, 0xBA68C8, 0xFF8A65, 0xEF5350,
                               0x5C6BC0, 0x26A69A, 0xE1BEE7, 0xFFAB40, 0xC0CA33, 0x26C6DA, 0xEC407A,
                               0xA1887F, 0xF5F5F5, 0x546E7A, 0xFFB300, 0xFFCCBC, 0x5C8DC7};
// Here the step is 3 over ten patterns, so ten entries in a row go through the whole table.
const Pattern kPatterns[10] = {Pattern::Solid,   Pattern::Stripes, Pattern::Dots,    Pattern::Hearts,
                               Pattern::Stars,   Pattern::Checks,  Pattern::Flowers, Pattern::Zigzag,
                               Pattern::BigDots, Pattern::Diagonal};

// What varies between the entries of a category: the main colour, the ink for patterns and
// trimmings, the pattern, and the cut, a number from 0 that the draw functions branch on.
struct Look {
    Rgb main, ink;
    Pattern pattern;
    int shape;
};

// Entry n of a category: colours all differ within a category, patterns and shapes cycle.
Look look(int n, int category, int shapes) {
    Look l;
    // Top 2 (category 1, six shapes) takes colour 14 + 3 = 17, partner 27 % 20 = 7, pattern 7,
    // which is Zigzag, and shape 2.
    l.main = hex(kPalette[(n * 7 + category * 3) % 20]);
    Rgb partner = hex(kPalette[(n * 7 + category * 3 + 10) % 20]);
    // The three channels add up to at most 3. A pale main colour gets a darkened partner as ink
    // and a medium one a lightened partner.
    l.ink = (l.main.r + l.main.g + l.main.b > 2.4) ? darker(partner, 0.1) : lighter(partner, 0.2);
    // This must follow the line above, as it replaces the partner with white on any main colour
    // summing below 2.0. The orange of top 2 sums to about 1.7, so its ink is white.
    if (l.main.r + l.main.g + l.main.b < 2.0) l.ink = hex(0xFFFFFF, 0.85);
    l.pattern = kPatterns[(n * 3 + category) % 10];
    l.shape = n % shapes;
    return l;
}

// Outline the union of the shapes once, fill it, and lay the pattern over the fill only.
void garment(cairo_t* cr, const std::vector<Shape>& shapes, const Rgb& main, Pattern pattern, const Rgb& ink,
             const DRect& area, double lineWidth = 2.5, double patternScale = 0.8) {
    Rgb line = darker(main, 0.45);
    // Every outline is stroked before anything is filled. The pen is twice lineWidth and centred
    // on the edge, so the fills later cover the inner half and also the lines where shapes
    // overlap, leaving one outline round the union.
    for (auto& s : shapes) {
        cairo_new_path(cr);
        s(cr);
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth * 2);
        cairo_stroke(cr);
    }
    // The fills go on a separate transparent layer, so that the next steps can tell the garment
    // from what is already on the canvas.
    cairo_push_group(cr);
    for (auto& s : shapes) {
        cairo_new_path(cr);
        s(cr);
        setColor(cr, main);
        cairo_fill(cr);
    }
    // ATOP paints only where the layer already has colour, so the pattern and shading stop at the
    // fill's edge without a clip.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    paintPattern(cr, pattern, ink, area, patternScale);
    // soft side shading for a round look
    cairo_pattern_t* p = cairo_pattern_create_linear(area.x0, 0, area.x1, 0);
    // Dark at the left edge, light at about a third and darkest at the right. The gradient spans
    // area rather than the garment, so the area passed in decides where the light falls.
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
    // The shapes are collected into one path only to measure them; nothing is painted from it.
    for (auto& s : shapes) s(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    // One spare unit on each side keeps the soft edge of the fill. The outline is already on the
    // canvas, so the box need not reach it.
    cairo_rectangle(cr, x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
    cairo_fill(cr);
}

// ---------------- clothes ----------------

// Sleeves lie over the arm with room to spare.
Shape sleeve(const Pt* arm, double t1, double puff = 0) {
    return [=](cairo_t* cr) {
        // The sleeve is 8 units wider than the arm, 4 on each side. A puff counts fully at the
        // shoulder, half at the elbow and not at the wrist, so a puff of 10 adds 18, 13 and 8. The
        // arm is held by pointer and must outlive the shape; t1 = 0.5 ends at the elbow.
        limbPath(cr, arm, kArmW0 + 8 + puff, kArmW1 + 8 + puff * 0.5, kArmW2 + 8, 0, t1);
    };
}

// Cuts the scooped neckline out of a garment and outlines only its lower edge, so nothing rings the
// neck above the garment.
void scoopNeck(cairo_t* cr, double top, double rx, double ry, const Rgb& line) {
    cairo_new_path(cr);
    ellipse(cr, kCx, top, rx, ry);
    // CLEAR takes away fill, pattern and outline alike inside the ellipse. The operator must go
    // back to OVER straight after, or the edge line below would erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_save(cr);
    cairo_translate(cr, kCx, top);
    // The scale turns a unit circle into the ellipse. It is undone before the stroke, so the pen
    // keeps an even width while the path keeps its shape.
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);  // y up: the lower half
    cairo_restore(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Draws a top in one of six cuts: 0 a short-sleeved tee, 1 straps, 2 puffed sleeves, 3 a V-neck, 4
// a long belted top with sleeves to the elbow, 5 a frilled edge. The body and sleeves go through
// garment as one outline; necklines are cut afterwards and trimmings painted last.
void drawTop(cairo_t* cr, int n) {
    Look l = look(n, 1, 6);
    // Entry 1 is a fixed design that replaces the computed look, so changes to the palette do not
    // affect it.
    if (n == 1) l = {hex(0xFFC1DC), hex(0xFFFFFF), Pattern::Solid, 0};
    // With y up, the lower number is the longer top.
    double hem = l.shape == 4 ? 522 : 560;
    // Straps and frill begin 18 units below the shoulder line, leaving the shoulders bare.
    double top = l.shape == 1 || l.shape == 5 ? kShoulderY - 18 : kShoulderY + 4;
    std::vector<Shape> s;
    s.push_back([=](cairo_t* c) { torsoPath(c, hem, top, 0); });
    // the hem flares a little over the hips
    s.push_back([=](cairo_t* c) { torsoPath(c, hem, hem + 40, 0); });
    if (l.shape == 0 || l.shape == 3) {
        // The number is how far down the arm the sleeve reaches, with 1 at the wrist.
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
    DRect area{220, 500, 490, 770};
    garment(cr, s, l.main, l.pattern, l.ink, area);
    Rgb line = darker(l.main, 0.45);
    // neckline
    cairo_new_path(cr);
    if (l.shape == 3) {  // a V: cut out, outlined along its two lower sides
        // The cut starts one unit above the top edge so no sliver of outline remains there. The
        // line drawn afterwards leaves out the third side, keeping the neck opening free.
        cairo_move_to(cr, kCx - 19, top + 1);
        cairo_line_to(cr, kCx, top - 34);
        cairo_line_to(cr, kCx + 19, top + 1);
        cairo_close_path(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_move_to(cr, kCx - 19, top);
        cairo_line_to(cr, kCx, top - 34);
        cairo_line_to(cr, kCx + 19, top);
        setColor(cr, line);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else if (l.shape == 1) {  // straps over the shoulders
        // Both straps have their inner edges 28.5 units from the centre line.
        cairo_rectangle(cr, 318, top, 6, 20);
        cairo_rectangle(cr, 381, top, 6, 20);
        fillStroke(cr, l.main, line, 2);
    } else if (l.shape != 5) {
        // Shapes 0, 2 and 4 get here.
        scoopNeck(cr, top, kNeckHalfWidth + 3, 12, line);
    }
    if (l.shape == 5) {  // frill along the top
        // Circles of radius 9 stand 17 apart, so neighbours overlap by one unit and the frill has
        // no gaps.
        for (int i = 0; i < 7; ++i) circle(cr, 302 + i * 17, top, 9);
        fillStroke(cr, lighter(l.main, 0.3), line, 2);
    }
    if (l.shape == 4) {  // belt
        // Belt and buckle are both centred on 352.5; the buckle comes second to lie on top.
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

// Draws a skirt or trousers in one of seven cuts. The two local helpers only collect shapes;
// garment then paints them as one piece, and the waistband, stitching and bow are laid over it.
void drawBottom(cairo_t* cr, int n) {
    Look l = look(n, 2, 7);
    if (n == 1) l = {hex(0x5C8DC7), hex(0xFFFFFF), Pattern::Solid, 1};
    std::vector<Shape> s;
    const double waist = 594;
    auto skirt = [&](double hem, double flare) {
        // This inner function runs later, inside garment, when skirt has returned, so it must copy
        // hem and flare rather than refer to them.
        s.push_back([=](cairo_t* c) {
            // Half-widths at the waist and at the hem. A flare of 34 gives 80, so that skirt is
            // 160 wide at the bottom.
            double wt = 40, wb = 46 + flare;
            cairo_move_to(c, kCx - wt, waist);
            cairo_curve_to(c, kCx - wt - flare * 0.3, waist - 40, kCx - wb, hem + 30, kCx - wb, hem);
            // Both control points lie 10 below the hem, which makes the curve sag 7.5 at the
            // middle.
            cairo_curve_to(c, kCx - wb * 0.5, hem - 10, kCx + wb * 0.5, hem - 10, kCx + wb, hem);
            cairo_curve_to(c, kCx + wb, hem + 30, kCx + wt + flare * 0.3, waist - 40, kCx + wt, waist);
            cairo_close_path(c);
        });
    };
    auto legs = [&](double t1) {
        // The hip piece bridges the two separate legs. garment covers the lines where the three
        // meet, so no seam shows.
        s.push_back([=](cairo_t* c) { torsoPath(c, 498, waist, 0); });
        // The leg is cut at t1, where 0.5 is the knee: 0.3 ends above it, 0.72 on the calf and 1.0
        // at the ankle.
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
    // Painted after the garment so that it hides the top edge of the skirt or legs; its 80 units
    // match the waist of the skirts.
    cairo_rectangle(cr, kCx - 40, waist - 12, 80, 12);
    fillStroke(cr, darker(l.main, 0.2), line, 2);
    if (n == 1 || l.shape == 4 || l.shape == 6) {  // stitched seams like jeans
        setColor(cr, withAlpha(hex(0xFFE082), 0.9));
        cairo_set_line_width(cr, 1.5);
        double dash[] = {4, 3};
        // The dash stays set on the context, so it is switched off after the seams, or every later
        // line would come out dashed.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, kCx - 30, waist - 16);
        // The second seam mirrors the first about the centre line, and both are stroked together.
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

// Draws a dress as a bodice, a skirt and, for some cuts, sleeves, joined into one outline by
// garment. Six cuts differ in length, flare, waist height and neckline; the sash hides the join of
// bodice and skirt.
void drawDress(cairo_t* cr, int n) {
    Look l = look(n, 3, 6);
    if (n == 1) l = {hex(0xCE93D8), hex(0xFFFFFF), Pattern::Dots, 0};
    std::vector<Shape> s;
    double top = (l.shape == 3) ? kShoulderY - 30 : kShoulderY + 4;
    // Shapes 1 and 3 reach to 250, shape 2 stops at 450 and the rest at 370. The flare is chosen
    // separately, so shapes 1 and 3 share a length but not a width.
    double hem = l.shape == 1 || l.shape == 3 ? 250 : l.shape == 2 ? 450 : 370;
    double flare = l.shape == 1 ? 110 : l.shape == 2 ? 50 : l.shape == 4 ? 70 : 55;
    // Shape 5 has a raised waist; the bodice, skirt, sash and bow take their height from this
    // value.
    double waistY = l.shape == 5 ? 650 : 585;
    // The bodice runs 4 units below the waist line so that it overlaps the skirt and leaves no
    // gap.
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
        // Shape 2 has fuller, longer sleeves than shapes 0 and 4; the others have none.
        s.push_back(sleeve(kLeftArm, 0.22, 12));
        s.push_back(sleeve(kRightArm, 0.22, 12));
    }
    if (l.shape == 0 || l.shape == 4) {
        s.push_back(sleeve(kLeftArm, 0.14, 4));
        s.push_back(sleeve(kRightArm, 0.14, 4));
    }
    garment(cr, s, l.main, l.pattern, l.ink, DRect{200, 230, 510, 770});
    Rgb line = darker(l.main, 0.45);
    // Shape 3 starts below the shoulders and has a straight upper edge, so there is no neckline to
    // cut.
    if (l.shape != 3) scoopNeck(cr, top, kNeckHalfWidth + 2, 11, line);
    // sash at the waist
    cairo_rectangle(cr, kCx - 38, waistY - 6, 76, 12);
    fillStroke(cr, lighter(l.ink, 0.1), line, 2);
    bow(cr, kCx, waistY, 13, lighter(l.ink, 0.1));
    if (l.shape == 4) {  // tiers
        setColor(cr, line);
        cairo_set_line_width(cr, 2.5);
        for (double y : {520.0, 450.0}) {
            // A straight-line estimate of the skirt's half-width at y. With flare 70 and hem 370,
            // y = 520 gives about 73 and y = 450 about 96. The 585 is this shape's waistY and must
            // change with it.
            double wb = 46 + flare * (585 - y) / (585 - hem) + 6;
            cairo_move_to(cr, kCx - wb, y);
            cairo_curve_to(cr, kCx - wb * 0.4, y - 10, kCx + wb * 0.4, y - 10, kCx + wb, y);
        }
        cairo_stroke(cr);
    }
    if (l.shape == 1) {  // sparkles on the gown
        // The remainder scatters the stars without random numbers: x runs 300, 337, 374, 301 and
        // so on, while y climbs by 30 each time, so every run places them alike.
        for (int i = 0; i < 8; ++i) star(cr, 300 + (i * 37) % 110, 300 + i * 30, 6, 2.5, 4);
        fillStroke(cr, hex(0xFFFFFF), hex(0xFFD54F), 1);
    }
}

// ---------------- hair ----------------

const uint32_t kHairColours[10] = {0x6D4C41, 0xF2C75C, 0x2B1B17, 0xB5472B, 0xF48FB1,
                                   0xB39DDB, 0x64B5F6, 0xEDE3C8, 0xE67E22, 0x8B4513};

// The hair styles' locks, bunches and tails, the hair bands and the earrings are laid out around a
// reference head (80 x 96 around (352, 832)); this maps that head onto the girl's.
void headSpace(cairo_t* cr) {
    // Read from the last call to the first: the reference centre moves to the origin, half-sizes
    // of 40 and 48 become the girl's, and the result moves to her head. So (392, 832) lands on the
    // right edge of her head. The context stays changed, so callers save and restore around it.
    cairo_translate(cr, kHeadX, kHeadY);
    cairo_scale(cr, kHeadRx / 40.0, kHeadRy / 48.0);
    cairo_translate(cr, -352, -832);
}

// A path laid out on the reference head, built on the girl's.
Shape onHead(Shape shape) {
    // The shape is copied because the returned function outlives this call. Restoring drops the
    // scale but keeps the path, so garment strokes it with an even line.
    return [shape](cairo_t* cr) {
        cairo_save(cr);
        headSpace(cr);
        shape(cr);
        cairo_restore(cr);
    };
}

void hairCap(cairo_t* cr, double volume) {
    // scalp and fringe: covers the head above the brows, the fringe clear of them (brows y 847..856)
    const double l = kHeadX - kHeadRx - 4, r = kHeadX + kHeadRx + 4;
    // Measured from the girl's own head, so it must not also go through onHead. The top rises
    // three quarters of the way to its control points: a volume of 8 peaks at 911, 14 at 915.5.
    cairo_move_to(cr, l, 830);
    cairo_curve_to(cr, l - volume, 930 + volume, r + volume, 930 + volume, r, 830);
    // The fringe runs back from right to left, dipping and rising to leave the brows free.
    cairo_curve_to(cr, r - 4, 852, r - 14, 866, 376, 870);
    cairo_curve_to(cr, 364, 862, 346, 862, 332, 871);
    cairo_curve_to(cr, 314, 868, l + 4, 852, l, 830);
    cairo_close_path(cr);
}

void sideLock(cairo_t* cr, int side, double bottom, double width) {
    // The two roots are 39.5 units either side of the centre line. The sign s turns every sideways
    // offset round, so one set of numbers serves both locks.
    double x = side < 0 ? 313 : 392;
    double s = side;
    // The lock begins 4 units in from its root, towards the face, so that it runs under the cap.
    cairo_move_to(cr, x - s * 4, 850);
    cairo_curve_to(cr, x + s * (width + 6), 860, x + s * (width + 4), bottom + 60, x + s * width * 0.6,
                   bottom);
    cairo_curve_to(cr, x + s * width * 0.2, bottom - 6, x - s * 2, bottom + 10, x - s * 2, bottom + 30);
    cairo_curve_to(cr, x - s * 1, 800, x - s * 4, 820, x - s * 4, 850);
    cairo_close_path(cr);
}

void drawHair(cairo_t* cr, int n) {
    // Numbers start at 1, so entry 1 is style 0 and entry 11 repeats it. The colour steps by 7
    // through ten colours, giving each style its own; entries above 10 move three further on, so
    // entry 11 has colour 3 where entry 1 has colour 0.
    int style = (n - 1) % 10;
    // ten styles, each in two colours; entry 1 is the default brown long hair
    Rgb c = hex(kHairColours[(style * 7 + (n > 10 ? 3 : 0)) % 10]);
    std::vector<Shape> s;
    // How far the cap swells above the scalp; several styles change it below, before the cap is
    // added.
    double vol = 8;
    switch (style) {
        case 0:  // long straight
            // The third argument is the height of the tip: 690 falls well below the shoulders'
            // hair of the bob, which ends at 790.
            s.push_back(onHead([](cairo_t* k) { sideLock(k, -1, 690, 22); }));
            s.push_back(onHead([](cairo_t* k) { sideLock(k, 1, 690, 22); }));
            break;
        case 1:  // bob
            vol = 14;
            s.push_back(onHead([](cairo_t* k) { sideLock(k, -1, 790, 20); }));
            s.push_back(onHead([](cairo_t* k) { sideLock(k, 1, 790, 20); }));
            break;
        case 2:  // ponytail to the right
            s.push_back(onHead([](cairo_t* k) {
                cairo_move_to(k, 392, 872);
                cairo_curve_to(k, 450, 880, 452, 800, 430, 720);
                cairo_curve_to(k, 420, 760, 412, 800, 394, 836);
                cairo_close_path(k);
            }));
            break;
        case 3:  // two bunches
            s.push_back(onHead([](cairo_t* k) { ellipse(k, 296, 830, 18, 40); }));
            s.push_back(onHead([](cairo_t* k) { ellipse(k, 408, 830, 18, 40); }));
            break;
        case 4:  // bun on top
            vol = 6;
            // Laid out on the reference head, so the bun moves and stretches with the girl's head;
            // it spans 876 to 924 before that.
            s.push_back(onHead([](cairo_t* k) { circle(k, kCx, 900, 24); }));
            break;
        case 5:  // curls around the face
            vol = 14;
            s.push_back(onHead([](cairo_t* k) {
                // Curls of radius 15 step down by 20, so they overlap, and every second one stands
                // 6 units further out for an uneven edge.
                for (int i = 0; i < 6; ++i) {
                    circle(k, 300 - (i % 2) * 6, 850 - i * 20, 15);
                    circle(k, 404 + (i % 2) * 6, 850 - i * 20, 15);
                }
            }));
            break;
        case 6:  // braids over the shoulders
            s.push_back(onHead([](cairo_t* k) { sideLock(k, -1, 800, 12); }));
            s.push_back(onHead([](cairo_t* k) { sideLock(k, 1, 800, 12); }));
            s.push_back(onHead([](cairo_t* k) {
                // Each link is 20 tall and set 16 below the last, so links overlap by 4. They
                // narrow from a half-width of 10 to 7.6 and drift outwards by 3 in all.
                for (int i = 0; i < 7; ++i) {
                    ellipse(k, 306 - i * 0.5, 800 - i * 16, 10 - i * 0.4, 10);
                    ellipse(k, 398 + i * 0.5, 800 - i * 16, 10 - i * 0.4, 10);
                }
            }));
            break;
        case 7:  // pixie
            vol = 4;
            s.push_back(onHead([](cairo_t* k) {
                // Two separate tufts in one path, mirrored left and right.
                cairo_move_to(k, 306, 850);
                cairo_line_to(k, 300, 820);
                cairo_line_to(k, 316, 832);
                cairo_close_path(k);
                cairo_move_to(k, 398, 850);
                cairo_line_to(k, 404, 820);
                cairo_line_to(k, 388, 832);
                cairo_close_path(k);
            }));
            break;
        case 8:  // long waves swept to one side
            vol = 12;
            s.push_back(onHead([](cairo_t* k) { sideLock(k, -1, 720, 18); }));
            s.push_back(onHead([](cairo_t* k) {
                cairo_move_to(k, 390, 872);
                // The outer edge goes down to the tip at (410, 660) and the inner edge comes back
                // up to the root.
                cairo_curve_to(k, 440, 860, 420, 800, 440, 760);
                cairo_curve_to(k, 460, 720, 430, 680, 410, 660);
                cairo_curve_to(k, 416, 700, 392, 740, 396, 780);
                cairo_curve_to(k, 398, 810, 390, 830, 392, 850);
                cairo_close_path(k);
            }));
            break;
        default:  // high ponytail
            s.push_back(onHead([](cairo_t* k) {
                cairo_move_to(k, 340, 884);
                cairo_curve_to(k, 330, 940, 420, 950, 430, 880);
                cairo_curve_to(k, 440, 830, 420, 790, 432, 760);
                cairo_curve_to(k, 400, 790, 410, 850, 366, 888);
                cairo_close_path(k);
            }));
            break;
    }
    // The cap joins the other shapes in one call to garment, so no line appears where locks and
    // tails meet the scalp.
    s.push_back([vol](cairo_t* k) { hairCap(k, vol); });
    garment(cr, s, c, Pattern::Solid, c, DRect{220, 600, 490, 1000}, 2.2);
    // shine and strands
    setColor(cr, withAlpha(lighter(c, 0.5), 0.7));
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, 316, 884);
    cairo_curve_to(cr, 332, 902, 362, 904, 386, 896);
    cairo_stroke(cr);
    setColor(cr, withAlpha(darker(c, 0.4), 0.7));
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, 352, 866);
    cairo_curve_to(cr, 350, 882, 344, 894, 334, 902);
    cairo_move_to(cr, 378, 870);
    cairo_curve_to(cr, 380, 882, 378, 894, 370, 902);
    cairo_stroke(cr);
    if (style == 2 || style == 9) {  // hair tie
        cairo_save(cr);
        headSpace(cr);
        // The tie sits at the root of the tail, on the right for the side ponytail and near the
        // crown for the high one. Its path is built in head space but painted after the restore,
        // so its outline is not stretched.
        circle(cr, style == 2 ? 414 : 380, style == 2 ? 846 : 900, 6);
        cairo_restore(cr);
        fillStroke(cr, hex(0xFF4081), hex(0xAD1457), 1.5);
    }
}

// ---------------- accessories ----------------

Rgb metal(int n) {
    // Odd numbers take the yellow tone and even ones the grey.
    return n % 2 ? hex(0xFFD54F) : hex(0xCFD8DC);
}

// Paints a kite-shaped stone at once: its point is at the bottom, and the widest part lies a fifth
// of r above the centre. Any path in progress is discarded.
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
    // The remainder lets callers pass any entry number from 0 up; 12, for example, gives a flower.
    switch (kind % 8) {
        case 0:
            heart(cr, x, y, r * 1.1);
            break;
        case 1:
            star(cr, x, y, r, r * 0.45, 5);
            break;
        case 2:
            // gem does its own painting, so this case returns before the shared fill and gloss.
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
            // A crescent open to the right: the outer arc goes round the left side, and a smaller
            // circle shifted right by half of r brings the path back.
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

void earringsOnReferenceHead(cairo_t* cr, int n) {
    // The coordinates here belong to the reference head, so headSpace must already be in effect.
    Look l = look(n, 4, 10);
    Rgb m = metal(n);
    // On the girl the pair is 75 apart. On a tile gPairPull is 170, which moves the left one by 51
    // to 366, only 24 from the other.
    for (double x : {315.0 + gPairPull * 0.3, 390.0}) {
        double y = 804;
        switch (l.shape) {
            case 0:  // hoop
                // The centre lies one radius below the lobe, so the hoop's top touches it.
                // Stroking a wide dark line and then a narrower bright one leaves a rim of one
                // unit on each side.
                circle(cr, x, y - 9, 9);
                setColor(cr, darker(m, 0.4));
                cairo_set_line_width(cr, 4.5);
                cairo_stroke_preserve(cr);
                setColor(cr, m);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                // The hoop's lowest point is 18 below the lobe, and the charm hangs there.
                charm(cr, n, x, y - 18, 4, l.main);
                break;
            case 1:
                charm(cr, 3, x, y, 4.5, l.main);
                break;  // stud
            default: {
                // drop on a short chain
                double len = 6 + (l.shape % 4) * 4;
                // Shapes 2 to 9 share this drawing with chains of 6, 10, 14 or 18 units; shape 2
                // gets 14.
                cairo_move_to(cr, x, y + 2);
                cairo_line_to(cr, x, y - len);
                setColor(cr, darker(m, 0.3));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                circle(cr, x, y + 1, 2.5);
                fillStroke(cr, m, darker(m, 0.4), 1);
                // Adding the shape to the entry number gives entries of the same shape different
                // charms: entry 2 gets kind 4, entry 12 kind 14 % 8 = 6.
                charm(cr, l.shape + n, x, y - len - 6, 6.5, l.main);
                break;
            }
        }
    }
}

void drawEarrings(cairo_t* cr, int n) {
    // The saved state confines the head's scale to the earrings.
    cairo_save(cr);
    headSpace(cr);
    earringsOnReferenceHead(cr, n);
    cairo_restore(cr);
}

// Draws one of ten necklaces. Bead strings and the choker are complete in themselves and return
// early; the others share a chain and then add a pendant.
void drawNecklace(cairo_t* cr, int n) {
    Look l = look(n, 5, 10);
    // One more than the entry number, so a necklace has the other metal from the earrings with the
    // same number.
    Rgb m = metal(n + 1);
    bool choker = l.shape == 3;
    double topY = choker ? 776 : 760, low = choker ? 770 : 724;
    auto chain = [&](double dip, const Rgb& c, double w) {
        cairo_move_to(cr, 334, topY);
        // The curve comes three quarters of the way to its control points. A negative dip lifts
        // them: -14 puts the second strand 10.5 units higher at the middle.
        cairo_curve_to(cr, 336, low - dip + 10, 368, low - dip + 10, 371, topY);
        setColor(cr, darker(c, 0.4));
        cairo_set_line_width(cr, w + 1.6);
        cairo_stroke_preserve(cr);
        setColor(cr, c);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    if (l.shape == 1 || l.shape == 6) {  // beads
        // Thirteen beads at equal steps of t on the same curve as chain(0, ...). The end and
        // control points are repeated here, so the two must be changed together.
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0, u = 1 - t;
            double x = u * u * u * 334 + 3 * u * u * t * 336 + 3 * u * t * t * 368 + t * t * t * 371;
            double y =
                u * u * u * topY + 3 * u * u * t * (low + 10) + 3 * u * t * t * (low + 10) + t * t * t * topY;
            circle(cr, x, y, l.shape == 1 ? 3.2 : 2.6);
            // Shape 1 is a string of white beads; shape 6 takes neighbouring palette colours,
            // starting at the entry's number.
            fillStroke(cr, l.shape == 1 ? hex(0xFFFFFF) : hex(kPalette[(n + i) % 20]), hex(0x9E9E9E), 1);
        }
        if (l.shape == 6) charm(cr, n, kCx, low + 2, 6, l.main);
        return;
    }
    if (choker) {  // a ribbon round the neck, curving with it, and a drop hanging from it
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - kNeckHalfWidth - 1, 776);
        // The middle of the ribbon sinks to 770. With its outline 8 wide it ends at 766, so the
        // stone below, reaching up to 767, just touches it.
        cairo_curve_to(cr, kCx - 8, 768, kCx + 8, 768, kCx + kNeckHalfWidth + 1, 776);
        setColor(cr, darker(l.main, 0.45));
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        setColor(cr, l.main);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
        gem(cr, kCx, 762, 5, m);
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
            // Shapes 0 and 5 end up here, since 1, 3 and 6 have already returned.
            gem(cr, kCx, py - 7, 8, l.main);
            break;
    }
}

// Draws a bracelet in coordinates of its own, placed on the arm near the wrist, so the pieces
// below are laid out flat around (0, 0).
void drawBracelet(cairo_t* cr, int n) {
    Look l = look(n, 6, 8);
    Pt p = limbPoint(kRightArm, 0.92), d = limbDir(kRightArm, 0.92);
    double ang = std::atan2(d.y, d.x);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // For an arm hanging straight down the direction is -90 degrees and the turn comes to 0.
    // Positive y then points back to the elbow, and negative y to the hand.
    cairo_rotate(cr, ang + M_PI / 2);  // x runs across the wrist
    // Line widths grow with the shapes, as they too are painted under this scale.
    cairo_scale(cr, 1.3, 1.3);         // round the arm's wrist
    Rgb m = metal(n);
    switch (l.shape) {
        case 0:
        case 4:  // bangle(s)
            for (int i = 0; i < (l.shape == 4 ? 2 : 1); ++i) {
                // Two bangles lie at -7 to -1 and 0 to 6, one unit apart; a single one lies at -4
                // to 2.
                roundRect(cr, -11, -4 + i * 7 - (l.shape == 4 ? 3 : 0), 22, 6, 3);
                fillStroke(cr, i ? m : l.main, darker(l.main, 0.45), 1.4);
            }
            break;
        case 1:  // beads
        case 5:
            for (int i = 0; i < 5; ++i) {
                circle(cr, -10 + i * 5, 0, 3.3);
                // Palette steps of 5 come round after four beads, so the fifth has the colour of
                // the first.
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
            // Below zero is towards the hand, so the charm hangs down from the chain.
            charm(cr, n, 0, -7, 5, l.main);
            break;
    }
    cairo_restore(cr);
}

// Draws both gloves as one garment, so they share a pattern and shading. The left one can be moved
// sideways for the tile by gPairPull, which leaves it in place on the girl.
void drawGloves(cairo_t* cr, int n) {
    Look l = look(n, 7, 5);
    // How far up the arm the glove begins: 0.82 is a wrist glove, while shapes 1 and 4 start at
    // the elbow, 0.5.
    double t0 = l.shape == 0 || l.shape == 3 ? 0.82 : l.shape == 2 ? 0.68 : 0.5;
    double pull = gPairPull;
    // The left arm's points are copied with the shift added, as the shared arm must stay as it is.
    // The hand below needs the same shift, or it would part from the arm.
    Pt left[3] = {{kLeftArm[0].x + pull, kLeftArm[0].y},
                  {kLeftArm[1].x + pull, kLeftArm[1].y},
                  {kLeftArm[2].x + pull, kLeftArm[2].y}};
    const double lhx = kLeftHandX + pull;
    std::vector<Shape> s;
    // The cast gives both items of the list one pointer type, which the loop needs to deduce it.
    for (const Pt* arm : {static_cast<const Pt*>(left), kRightArm}) {
        Pt a[3] = {arm[0], arm[1], arm[2]};
        // The copied points make the shape independent of the loop's pointer. The glove is 4 wider
        // than the arm, half as much extra as a sleeve, so it fits inside one.
        s.push_back([=](cairo_t* c) { limbPath(c, a, kArmW0 + 4, kArmW1 + 4, kArmW2 + 4, t0, 1); });
    }
    // hands with fingers
    for (int side : {-1, 1}) {
        double hx = side < 0 ? lhx : kRightHandX, hy = side < 0 ? kLeftHandY : kRightHandY;
        s.push_back([=](cairo_t* c) {
            circle(c, hx, hy, kHandR + 2);
            // Four fingers 7.3 apart, spread almost evenly about the hand's centre and reaching
            // below it.
            for (int f = 0; f < 4; ++f) ellipse(c, hx - 11 + f * 7.3, hy - 17, 4.2, 8.5);
        });
        // Subtracting side puts the thumb on the side facing the body.
        s.push_back([=](cairo_t* c) { ellipse(c, hx - side * 14, hy + 5, 6.5, 9.5); });
    }
    // The left edge of the area moves with the left glove, so that the shading still spans the
    // pair on a tile.
    garment(cr, s, l.main, l.pattern, l.ink, DRect{230 + pull, 505, 540, 650}, 2.2, 0.6);
    if (l.shape == 3 || l.shape == 4) {  // fluffy cuffs
        for (const Pt* arm : {static_cast<const Pt*>(left), kRightArm}) {
            Pt p = limbPoint(arm, t0);
            // Five touching puffs, from 10 units left to 10 right of the glove's upper end.
            for (int i = -2; i <= 2; ++i) circle(cr, p.x + i * 5, p.y, 5);
            fillStroke(cr, hex(0xFFFFFF), hex(0xBDBDBD), 1.2);
        }
    }
}

// Draws a bag below the right hand in one of six outlines, centred near x = 503. The handle is
// painted first, so the bag lies over it.
void drawHandbag(cairo_t* cr, int n) {
    Look l = look(n, 8, 6);
    Rgb line = darker(l.main, 0.45);
    // handle hanging from the hand
    cairo_move_to(cr, 486, 500);
    cairo_curve_to(cr, 488, 548, 540, 548, 522, 500);
    setColor(cr, line);
    cairo_set_line_width(cr, 5.5);
    // Keeping the path lets the lighter, narrower stroke follow the same curve, leaving a dark
    // edge of 1.25 on both sides.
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
        // Only shapes 0 and 5 come here, so a non-zero shape means 5. The flap ends on the sides
        // of that bag, 474 and 532 or 468 and 538.
        cairo_move_to(cr, l.shape ? 468 : 474, l.shape ? 492 : 496);
        cairo_curve_to(cr, 490, 474, 516, 474, l.shape ? 538 : 532, l.shape ? 492 : 496);
        setColor(cr, line);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, 503, 478, 4);
        fillStroke(cr, hex(0xFFD54F), line, 1.4);
    } else {
        // The other outlines have no flap and carry a bow in the ink colour instead.
        bow(cr, 503, 494, 8, lighter(l.ink, 0.1));
    }
}

void drawSocks(cairo_t* cr, int n) {
    Look l = look(n, 9, 4);
    // The height of the sock as a place on the leg: 0.84 is an ankle sock and 0.5 reaches the
    // knee.
    double t0 = l.shape == 0 ? 0.84 : l.shape == 1 ? 0.68 : l.shape == 2 ? 0.5 : 0.76;
    std::vector<Shape> s;
    for (const Pt* leg : {kLeftLeg, kRightLeg})
        s.push_back([=](cairo_t* c) { limbPath(c, leg, 44, 32, 22, t0, 1); });
    // Each foot is moved 4 units outwards, and drawShoes uses the same shift, so socks and shoes
    // line up.
    s.push_back([](cairo_t* c) { ellipse(c, kLeftFootX - 4, kFootY, 22, 13); });
    s.push_back([](cairo_t* c) { ellipse(c, kRightFootX + 4, kFootY, 22, 13); });
    garment(cr, s, l.main, l.pattern, l.ink, DRect{290, 195, 420, 400}, 2.2, 0.6);
    // cuffs
    for (const Pt* leg : {kLeftLeg, kRightLeg}) {
        // Slightly further down the leg than the sock's start, so the cuff lies across its upper
        // end.
        Pt p = limbPoint(leg, t0 + 0.02);
        roundRect(cr, p.x - 16, p.y - 5, 32, 9, 4);
        fillStroke(cr, lighter(l.main, 0.45), darker(l.main, 0.45), 1.6);
    }
    if (l.shape == 3) {  // frills
        for (const Pt* leg : {kLeftLeg, kRightLeg}) {
            Pt p = limbPoint(leg, t0);
            // Five small circles standing a little above the cuff's centre, painted over it.
            for (int i = -2; i <= 2; ++i) circle(cr, p.x + i * 6, p.y + 3, 4.5);
            fillStroke(cr, hex(0xFFFFFF), hex(0xBDBDBD), 1);
        }
    }
}

// Draws the shoes one at a time, each a garment of its own with trimmings chosen by shape. Boots
// add a leg part to the foot that the other shoes consist of.
void drawShoes(cairo_t* cr, int n) {
    Look l = look(n, 10, 10);
    Rgb line = darker(l.main, 0.45);
    // Counted from entry 1, unlike l.shape, so that entry 1 is the sneaker. The code below uses
    // this number, not l.shape.
    int shape = (n - 1) % 10;
    for (int side : {-1, 1}) {
        double fx = side < 0 ? kLeftFootX - 4 : kRightFootX + 4;
        const Pt* leg = side < 0 ? kLeftLeg : kRightLeg;
        // The shoe's centre lies a further 6 units out, so the toes point away from each other.
        double toe = fx + side * 6;
        std::vector<Shape> s;
        s.push_back([=](cairo_t* c) { ellipse(c, toe, kFootY, 24, 14); });
        if (shape == 3 || shape == 4 || shape == 7) {
            // Shape 3 is an ankle boot, 7 reaches the calf and 4 passes the knee, which is at 0.5.
            double t0 = shape == 3 ? 0.78 : shape == 4 ? 0.45 : 0.62;
            // Wider than the socks at all three points, 48, 36 and 28 against 44, 32 and 22, so a
            // boot covers them.
            s.push_back([=](cairo_t* c) { limbPath(c, leg, 48, 36, 28, t0, 1); });
            // This block fills the angle between the leg part and the foot.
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
                // The button sits on the outer side of each shoe.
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
                // The boots and shape 9 get this plain dark sole.
                roundRect(cr, toe - 25, kFootY - 15, 50, 6, 3);
                fillStroke(cr, darker(l.main, 0.35), line, 1.2);
                break;
        }
    }
}

// ---------------- faces ----------------

// Big child's eyes, like the salon's girls'.
void eyeWhites(cairo_t* cr) {
    for (double x : {kLeftEyeX, kRightEyeX}) {
        ellipse(cr, x, kEyeY, 12.5, 8.5);
        fillStroke(cr, hex(0xFFFFFF), hex(0x3A2020), 1.3);
        cairo_move_to(cr, x - 14, kEyeY + 1);
        cairo_curve_to(cr, x - 8, kEyeY + 11.5, x + 8, kEyeY + 11.5, x + 14, kEyeY + 1);
        setColor(cr, hex(0x2A1715));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        // Points away from the nose, so the lashes of both eyes sweep outwards.
        double s = x < kHeadX ? -1 : 1;
        for (double k : {0.0, 1.0}) {
            // The first lash starts 11 out from the eye's centre; the second starts 7 out and a
            // little higher.
            cairo_move_to(cr, x + s * (11 - k * 4), kEyeY + 5.5 + k * 2);
            cairo_line_to(cr, x + s * (16 - k * 4), kEyeY + 10 + k * 3);
        }
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

void irises(cairo_t* cr) {
    for (double x : {kLeftEyeX, kRightEyeX}) {
        circle(cr, x, kEyeY, 6.8);
        // The light centre is one unit above the middle of the iris, fading to a darker rim at its
        // edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(x, kEyeY + 1, 0.5, x, kEyeY, 6.8);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.8, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.4, 0.75);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        circle(cr, x, kEyeY, 3.1);
        setColor(cr, hex(0x1B1010));
        cairo_fill(cr);
        // The glint is up and to the right in both eyes, not mirrored, as if from one light. It
        // comes last to lie over the pupil.
        circle(cr, x + 2.1, kEyeY + 2.3, 1.7);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

void brows(cairo_t* cr) {
    setColor(cr, hex(0x4E342E));
    cairo_set_line_width(cr, 3);
    // The outer end of each brow is 2 lower than the inner one, and the second curve mirrors the
    // first.
    cairo_move_to(cr, kLeftEyeX - 13, kBrowY - 2);
    cairo_curve_to(cr, kLeftEyeX - 6, kBrowY + 3, kLeftEyeX + 5, kBrowY + 3, kLeftEyeX + 12, kBrowY);
    cairo_move_to(cr, kRightEyeX - 12, kBrowY);
    cairo_curve_to(cr, kRightEyeX - 5, kBrowY + 3, kRightEyeX + 6, kBrowY + 3, kRightEyeX + 13, kBrowY - 2);
    cairo_stroke(cr);
}

void lips(cairo_t* cr) {
    double x = kMouthX, y = kMouthY, w = 24;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y + 1);
    // The upper lip is drawn in two halves that meet in a small dip at the centre, 3.5 above y.
    cairo_curve_to(cr, x - w * 0.25, y + 6, x - w * 0.08, y + 6, x, y + 3.5);
    cairo_curve_to(cr, x + w * 0.08, y + 6, x + w * 0.25, y + 6, x + w / 2, y + 1);
    // Control points at y - 7 bring the lower lip down to y - 5 at its middle.
    cairo_curve_to(cr, x + w * 0.3, y - 7, x - w * 0.3, y - 7, x - w / 2, y + 1);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xE85A78), hex(0xA33350), 1.3);
    gloss(cr, x + 2.5, y - 2.5, 3.5, 1.8, 0.7);
}

// Draws a band as an arc over the reference head, then one ornament chosen by shape. The arc's
// centre (kCx, 846) and radius 46 are repeated by the dots and pearls, so they must change
// together.
void hairBandOnReferenceHead(cairo_t* cr, int n) {
    Look l = look(n, 11, 10);
    // Without this, entry 8 would have shape 8, the pearls. Only the shape is replaced; its
    // colours stay.
    if (n == 8) l.shape = 3;  // the first band shown is the tiara
    Rgb line = darker(l.main, 0.45);
    // The band stops about 24 degrees above the horizontal on both sides.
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
            // The half step centres the seven dots in equal parts of the band, so none falls on an
            // end.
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
            // The stone is painted after the crown so that it lies on it.
            gem(cr, kCx, 900, 4, l.main);
            break;
        case 4:  // cat ears
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                // The sign s mirrors one ear into the other.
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
                // Dividing by 8 puts the first and last of the nine pearls exactly on the band's
                // ends.
                double a = a0 + (a1 - a0) * i / 8;
                circle(cr, kCx + 46 * std::cos(a), 846 + 46 * std::sin(a), 3.4);
                fillStroke(cr, hex(0xFFFFFF), hex(0x9E9E9E), 1);
            }
            break;
        case 9:
            bow(cr, kCx, 896, 20, l.ink);
            break;
        // Shapes 0 and 5 carry no ornament; 5 has its dots already.
        default:
            break;
    }
}

void drawHairBand(cairo_t* cr, int n) {
    cairo_save(cr);
    headSpace(cr);
    // A little smaller and lower than drawn, so the band lies on the hair rather than above it.
    cairo_translate(cr, 352, 838);
    // Shrinks the radius from 46 to 42 while the centre drops from 846 to 838, so the top of the
    // band comes down from 892 to 880 on the reference head.
    cairo_scale(cr, 42.0 / 46, 42.0 / 46);
    cairo_translate(cr, -352, -846);
    hairBandOnReferenceHead(cr, n);
    cairo_restore(cr);
}

// ---------------- category buttons ----------------
// Each button shows the plainest picture of its kind a small child names at once, drawn in a box of
// 100 x 72 around the origin (y up): not a garment from the girl's figure, which is made to be seen
// on her (shoes from the front look like glasses, a necklace laid flat like a belt).

// Fills the current path with a vertical gradient over [y0, y1] and outlines it.
void iconFill(cairo_t* cr, const Rgb& c, double y0, double y1, double width = 2.5) {
    fillGradientStroke(cr, lighter(c, 0.3), c, y0, y1, darker(c, 0.45), width);
}

void iconTop(cairo_t* cr) {
    const Rgb c = hex(0xF06292);
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 30);
    // The path starts at the left of the neck and goes round clockwise through sleeve, side and
    // hem, with matching points left and right.
    cairo_curve_to(cr, -8, 20, 8, 20, 14, 30);
    cairo_line_to(cr, 32, 26);
    cairo_line_to(cr, 48, 6);
    cairo_line_to(cr, 36, -4);
    cairo_line_to(cr, 27, 5);
    cairo_line_to(cr, 27, -32);
    cairo_line_to(cr, -27, -32);
    cairo_line_to(cr, -27, 5);
    cairo_line_to(cr, -36, -4);
    cairo_line_to(cr, -48, 6);
    cairo_line_to(cr, -32, 26);
    cairo_close_path(cr);
    iconFill(cr, c, -32, 30);
    heart(cr, 0, -8, 13);
    fillStroke(cr, hex(0xFFFFFF), darker(c, 0.3), 1.5);
}

void iconBottom(cairo_t* cr) {
    const Rgb c = hex(0x4A7BC8);
    cairo_new_path(cr);
    cairo_move_to(cr, -25, 32);
    cairo_line_to(cr, 25, 32);
    cairo_line_to(cr, 31, -34);
    cairo_line_to(cr, 6, -34);
    // The gap between the legs rises to a point just above the middle.
    cairo_line_to(cr, 0, 8);
    cairo_line_to(cr, -6, -34);
    cairo_line_to(cr, -31, -34);
    cairo_close_path(cr);
    iconFill(cr, c, -34, 32);
    cairo_rectangle(cr, -25, 24, 50, 8);
    fillStroke(cr, darker(c, 0.15), darker(c, 0.45), 2);
    circle(cr, 0, 28, 2.5);
    fillStroke(cr, hex(0xFFD54F), darker(c, 0.45), 1);
    // pocket seams and hems
    setColor(cr, withAlpha(hex(0xFFE082), 0.95));
    cairo_set_line_width(cr, 1.6);
    double dash[] = {3, 2.5};
    // The dash is turned off again below, as it would otherwise carry over to later strokes on
    // this context.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, -21, 22);
    cairo_curve_to(cr, -18, 12, -10, 10, -8, 22);
    cairo_move_to(cr, 21, 22);
    cairo_curve_to(cr, 18, 12, 10, 10, 8, 22);
    cairo_move_to(cr, -30, -28);
    cairo_line_to(cr, -7, -28);
    cairo_move_to(cr, 7, -28);
    cairo_line_to(cr, 30, -28);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void iconDress(cairo_t* cr) {
    const Rgb c = hex(0xAB47BC);
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 34);
    cairo_line_to(cr, -11, 34);
    cairo_curve_to(cr, -6, 26, 6, 26, 11, 34);
    cairo_line_to(cr, 16, 34);
    cairo_line_to(cr, 15, 6);
    cairo_curve_to(cr, 28, -8, 38, -22, 42, -34);
    cairo_curve_to(cr, 20, -39, -20, -39, -42, -34);
    cairo_curve_to(cr, -38, -22, -28, -8, -15, 6);
    cairo_close_path(cr);
    cairo_save(cr);
    // The outline serves twice: as the clip that keeps the dots on the dress and as the path that
    // iconFill paints. The clip also cuts the outline down to its inner half.
    cairo_clip_preserve(cr);
    iconFill(cr, c, -36, 34);
    // Five dots to a row, odd rows shifted by half a step. Dot 7 is the third of the second row,
    // at (9, -16). The last row has only four.
    for (int i = 0; i < 14; ++i) circle(cr, -36 + (i % 5) * 18 + (i / 5 % 2) * 9, -28 + (i / 5) * 12, 2.4);
    setColor(cr, hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore, because the clip would cut off the parts beyond the narrow waist.
    bow(cr, 0, 6, 12, hex(0xFFD54F));
}

void iconHair(cairo_t* cr) {
    const Rgb c = hex(0xE8B64A), skin = hex(0xF8D3BC);
    // long hair behind the face
    cairo_new_path(cr);
    cairo_move_to(cr, -32, -34);
    cairo_curve_to(cr, -48, 0, -44, 38, 0, 38);
    cairo_curve_to(cr, 44, 38, 48, 0, 32, -34);
    cairo_curve_to(cr, 28, -28, 24, -28, 20, -34);
    cairo_curve_to(cr, 16, -28, 10, -26, 8, -20);
    // The lower edge rises between the two sides of the hair, where the face and neck go.
    cairo_line_to(cr, -8, -20);
    cairo_curve_to(cr, -10, -26, -16, -28, -20, -34);
    cairo_curve_to(cr, -24, -28, -28, -28, -32, -34);
    cairo_close_path(cr);
    iconFill(cr, c, -34, 38);
    setColor(cr, darker(c, 0.35));
    cairo_set_line_width(cr, 1.6);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 30, 10);
        cairo_curve_to(cr, side * 34, -6, side * 30, -20, side * 26, -30);
        cairo_move_to(cr, side * 22, -8);
        cairo_curve_to(cr, side * 24, -16, side * 22, -24, side * 18, -30);
    }
    cairo_stroke(cr);
    // The face covers the middle of the hair, then the fringe covers the top of the face; changing
    // this order would bury one of them.
    circle(cr, 0, 2, 19);
    fillStroke(cr, skin, darker(skin, 0.4), 2);
    // fringe over the forehead
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 12);
    cairo_curve_to(cr, -24, 34, 24, 34, 22, 12);
    cairo_curve_to(cr, 14, 20, 4, 18, 0, 12);
    cairo_curve_to(cr, -6, 18, -14, 20, -22, 12);
    cairo_close_path(cr);
    fillStroke(cr, c, darker(c, 0.45), 2);
    // closed, smiling eyes and a smile
    setColor(cr, hex(0x4E342E));
    cairo_set_line_width(cr, 2);
    for (double x : {-7.0, 7.0}) {
        cairo_move_to(cr, x - 4, 3);
        // With y up, lower control points make the closed eyes and the mouth curve downwards at
        // the middle.
        cairo_curve_to(cr, x - 2, 0, x + 2, 0, x + 4, 3);
    }
    cairo_move_to(cr, -5, -8);
    cairo_curve_to(cr, -2, -11, 2, -11, 5, -8);
    cairo_stroke(cr);
    setColor(cr, withAlpha(lighter(c, 0.6), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -26, 22);
    cairo_curve_to(cr, -20, 32, -8, 34, 2, 34);
    cairo_stroke(cr);
}

void iconHairBand(cairo_t* cr) {
    const Rgb c = hex(0xEC407A);
    cairo_new_path(cr);
    // The arc's centre lies below the icon's middle, so the top of the band comes to y = 18.
    cairo_arc(cr, 0, -22, 40, 0.2, M_PI - 0.2);
    setColor(cr, darker(c, 0.45));
    cairo_set_line_width(cr, 15);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // A shorter stretch of the same arc serves as the shine.
    cairo_arc(cr, 0, -22, 40, 0.9, M_PI - 0.9);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    bow(cr, 20, 14, 17, hex(0xFFD54F));
}

void iconEarrings(cairo_t* cr) {
    // an ear wearing a heart drop, its twin hanging beside it
    const Rgb gold = hex(0xFFC107), c = hex(0xE91E63), skin = hex(0xF8D3BC);
    cairo_new_path(cr);
    cairo_move_to(cr, -24, 30);
    cairo_curve_to(cr, -6, 40, 6, 24, 0, 8);
    cairo_curve_to(cr, -4, -2, -6, -6, -10, -10);
    cairo_curve_to(cr, -16, -16, -26, -12, -26, -4);
    cairo_curve_to(cr, -34, 6, -36, 24, -24, 30);
    cairo_close_path(cr);
    fillStroke(cr, skin, darker(skin, 0.4), 2.5);
    cairo_move_to(cr, -22, 22);
    cairo_curve_to(cr, -12, 28, -6, 18, -12, 10);
    cairo_curve_to(cr, -16, 4, -20, 6, -18, 0);
    setColor(cr, darker(skin, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {-17.0, 24.0}) {
        // The worn earring hangs from the lobe and its twin starts 30 units higher in the free
        // space. The other parts are measured from this point.
        const double top = x < 0 ? -10 : 20;
        cairo_new_path(cr);
        // A fresh path is needed, since an arc would otherwise be joined by a line to any point
        // still pending.
        cairo_arc(cr, x, top, 4, 0, 2 * M_PI);
        setColor(cr, darker(gold, 0.45));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke_preserve(cr);
        setColor(cr, gold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, x, top - 9, 3.5);
        fillStroke(cr, gold, darker(gold, 0.45), 1.2);
        heart(cr, x, top - 24, 19);
        iconFill(cr, c, top - 36, top - 12, 2);
        gloss(cr, x - 4, top - 19, 3.5, 2.2, 0.8);
    }
}

void iconNecklace(cairo_t* cr) {
    const Rgb c = hex(0xE53935);
    const int n = 15;
    for (int i = 0; i <= n; ++i) {
        const double t = -1 + 2.0 * i / n;
        // The beads follow a parabola from (-38, 34) through a low point of -4 to (38, 34). With
        // 16 beads none falls on the centre, where the gold ring goes.
        const double x = 38 * t, y = 34 - 38 * (1 - t * t);
        circle(cr, x, y, 4.6);
        fillStroke(cr, hex(0xFFFFFF), hex(0x9E9E9E), 1.2);
        gloss(cr, x - 1.2, y + 1.4, 1.6, 1.1, 0.9);
    }
    circle(cr, 0, -7, 3.5);
    fillStroke(cr, hex(0xFFC107), hex(0xA0740A), 1.2);
    heart(cr, 0, -22, 20);
    iconFill(cr, c, -32, -10, 2);
    gloss(cr, -5, -17, 4, 2.5, 0.8);
}

void iconBracelet(cairo_t* cr) {
    // a ring of beads seen from above and a little in front: the back beads first, smaller
    const uint32_t colours[4] = {0xFF4081, 0x40C4FF, 0xFFD740, 0x69F0AE};
    const int n = 14;
    // Two passes settle the overlap: the far half of the ring first, then the near half over it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            // With y up, a positive sine is the upper half of the ellipse, which stands for the
            // back.
            const bool back = std::sin(a) > 0;
            if (back != (pass == 0)) continue;
            const double x = 36 * std::cos(a), y = 4 + 20 * std::sin(a);
            const double r = back ? 6.2 : 7.4;
            const Rgb bead = hex(colours[i % 4]);
            circle(cr, x, y, r);
            fillStroke(cr, back ? darker(bead, 0.15) : bead, darker(bead, 0.5), 1.4);
            gloss(cr, x - r * 0.3, y + r * 0.3, r * 0.35, r * 0.25, 0.85);
        }
    }
    // a heart charm on a ring
    circle(cr, 0, -19, 2.8);
    fillStroke(cr, hex(0xFFC107), hex(0xA0740A), 1.2);
    heart(cr, 0, -28, 14);
    fillStroke(cr, hex(0xFFC107), hex(0xA0740A), 1.5);
}

void iconGloves(cairo_t* cr) {
    const Rgb c = hex(0x7E57C2);
    for (int side : {-1, 1}) {
        const double x = side * 22;
        // palm, four fingers and a thumb pointing at the other glove, outlined as one shape
        auto hand = [&] {
            // The same outline is needed twice, so it is rebuilt by this helper, which starts a
            // new path each time.
            cairo_new_path(cr);
            roundRect(cr, x - 14, -14, 28, 32, 10);
            // Finger lengths come to 20, 24, 24 and 20, so the middle two are longer.
            for (int f = 0; f < 4; ++f) roundRect(cr, x - 13 + f * 7, 8, 6, 26 - std::abs(f - 1.5) * 4, 3);
            cairo_save(cr);
            cairo_translate(cr, x - side * 13, 0);
            // The turn has the sign of side, so that each thumb leans towards the other glove.
            cairo_rotate(cr, side * 0.7);
            roundRect(cr, -3.5, -2, 7, 20, 3.5);
            cairo_restore(cr);
        };
        hand();
        setColor(cr, darker(c, 0.45));
        // Half of this stroke is hidden by the fill that follows, which also covers the lines
        // between fingers and palm; 2 units remain outside.
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        hand();
        fillGradientStroke(cr, lighter(c, 0.3), c, -14, 34, {}, 0);
        // The cuff reaches 2 units above the palm's lower edge and hides it.
        roundRect(cr, x - 16, -34, 32, 22, 6);
        fillStroke(cr, lighter(c, 0.55), darker(c, 0.45), 2);
        for (int i = 0; i < 4; ++i) circle(cr, x - 11 + i * 7.3, -23, 2);
        setColor(cr, c);
        cairo_fill(cr);
    }
}

void iconHandbag(cairo_t* cr) {
    const Rgb c = hex(0xFF7043);
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 10);
    cairo_curve_to(cr, -18, 40, 18, 40, 18, 10);
    setColor(cr, darker(c, 0.45));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(c, 0.2));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The bag's top at 12 lies above the handle's ends at 10, so painting it second hides them.
    cairo_move_to(cr, -30, 12);
    cairo_line_to(cr, 30, 12);
    cairo_line_to(cr, 38, -28);
    cairo_curve_to(cr, 38, -33, 34, -34, 30, -34);
    cairo_line_to(cr, -30, -34);
    cairo_curve_to(cr, -34, -34, -38, -33, -38, -28);
    cairo_close_path(cr);
    iconFill(cr, c, -34, 12);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, 12);
    cairo_curve_to(cr, -14, -6, 14, -6, 30, 12);
    cairo_close_path(cr);
    fillStroke(cr, darker(c, 0.1), darker(c, 0.45), 2);
    circle(cr, 0, 1, 5);
    fillStroke(cr, hex(0xFFD54F), hex(0xA0740A), 1.5);
}

void iconShoes(cairo_t* cr) {
    // a girl's strap shoe from the side, toe to the right
    const Rgb c = hex(0xE53935);
    cairo_new_path(cr);
    // Goes from the heel up to the opening, along the upper to the toe, and back along the bottom.
    cairo_move_to(cr, -40, -20);
    cairo_line_to(cr, -40, 4);
    cairo_curve_to(cr, -32, 10, -16, 8, -8, 0);
    cairo_curve_to(cr, 4, -6, 26, 4, 38, -4);
    cairo_curve_to(cr, 48, -8, 48, -20, 40, -22);
    cairo_line_to(cr, -40, -22);
    cairo_close_path(cr);
    iconFill(cr, c, -22, 8);
    // the opening and the strap with its button
    cairo_new_path(cr);
    cairo_move_to(cr, -36, 2);
    cairo_curve_to(cr, -28, 6, -16, 4, -10, -1);
    setColor(cr, darker(c, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -22, 4);
    // The strap is a curve over the instep, stroked dark and wide and then red and narrower; the
    // button covers its front end.
    cairo_curve_to(cr, -18, 12, -2, 10, 0, -2);
    setColor(cr, darker(c, 0.45));
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    circle(cr, 1, 0, 3.5);
    fillStroke(cr, hex(0xFFD54F), hex(0xA0740A), 1.2);
    // sole and heel
    roundRect(cr, -42, -28, 88, 7, 3.5);
    fillStroke(cr, hex(0x5D4037), hex(0x3E2723), 1.5);
    roundRect(cr, -42, -36, 14, 10, 2);
    fillStroke(cr, hex(0x5D4037), hex(0x3E2723), 1.5);
    gloss(cr, 30, -8, 7, 3, 0.7);
}

void socksPath(cairo_t* cr) {
    // Any pending path is dropped, so callers can use this for the fill, the clip and the final
    // outline alike.
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 34);
    cairo_line_to(cr, 8, 34);
    cairo_line_to(cr, 8, -6);
    cairo_curve_to(cr, 8, -12, 12, -16, 20, -17);
    cairo_line_to(cr, 34, -19);
    cairo_curve_to(cr, 46, -20, 46, -38, 34, -38);
    cairo_line_to(cr, -6, -38);
    cairo_curve_to(cr, -18, -38, -22, -28, -18, -18);
    cairo_close_path(cr);
}

void iconSocks(cairo_t* cr) {
    const Rgb c = hex(0x26A69A);
    socksPath(cr);
    iconFill(cr, c, -38, 34);
    cairo_save(cr);
    socksPath(cr);
    // Lets the stripes, heel and toe be drawn as plain oversized shapes and still end at the
    // sock's edge.
    cairo_clip(cr);
    // Bands 5 thick at steps of 11, the first from 24 to 29 and the last from -31 to -26.
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, -30, 24 - i * 11, 90, 5);
    setColor(cr, hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
    // heel and toe
    ellipse(cr, -14, -32, 10, 10);
    ellipse(cr, 40, -28, 10, 12);
    setColor(cr, darker(c, 0.25));
    cairo_fill(cr);
    cairo_restore(cr);
    // The stripes covered the inner half of the first outline, so it is drawn once more after the
    // clip is lifted.
    socksPath(cr);
    setColor(cr, darker(c, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundRect(cr, -20, 26, 30, 10, 3);
    fillStroke(cr, hex(0xFFFFFF), darker(c, 0.45), 2);
}

// The skin the tiles of bracelets and shoes show them on.
const Rgb kTileSkin = hex(0xF8D3BC);

void wristUnderTile(cairo_t* cr) {
    // Starts at 0.78 so that the bracelet, at 0.92, has bare arm above it and the hand below.
    limbPath(cr, kRightArm, kArmW0, kArmW1, kArmW2, 0.78, 1);
    fillStroke(cr, kTileSkin, darker(kTileSkin, 0.4), 2.5);
    circle(cr, kRightHandX, kRightHandY, kHandR);
    fillStroke(cr, kTileSkin, darker(kTileSkin, 0.4), 2.5);
}

void feetUnderTile(cairo_t* cr) {
    for (const Pt* leg : {kLeftLeg, kRightLeg}) {
        // Thinner than socks and shoes at all three points, so the footwear lies over the skin.
        limbPath(cr, leg, 40, 28, 18, 0.7, 1);
        fillStroke(cr, kTileSkin, darker(kTileSkin, 0.4), 2.5);
    }
}

// ---------------- categories ----------------

// A category's art; its files, entries, points and tile size are its row in WardrobeCategory.h.
struct Art {
    WardrobeCategory id;
    const char* what;  // for the manifest, e.g. "top"
    // Draws entry n, counted from 1, at its place on the standing girl.
    void (*draw)(cairo_t*, int);
    void (*icon)(cairo_t*);  // the category button's picture
    uint32_t tile;           // tile colour
    // Drawn under the item on its tile, where the item alone would not say what it is (a bracelet
    // off the wrist is a bar, shoes off the feet are ovals); null for none.
    void (*underTile)(cairo_t*) = nullptr;
};

// Rows are matched to the wardrobe table by id, so their order here is free. A row without a sixth
// value gets no underTile.
const Art kArt[] = {
    {CategoryTop, "top", drawTop, iconTop, 0xFFD1E8},
    {CategoryBottom, "bottom", drawBottom, iconBottom, 0xD1E9FF},
    {CategoryDress, "dress", drawDress, iconDress, 0xF3D9FF},
    {CategoryHair, "hair style", drawHair, iconHair, 0xFFE9C7},
    {CategoryHairBand, "hair band", drawHairBand, iconHairBand, 0xFFE0EC},
    {CategoryEarrings, "pair of earrings", drawEarrings, iconEarrings, 0xE6F7D9},
    {CategoryNecklace, "necklace", drawNecklace, iconNecklace, 0xFFF3C4},
    {CategoryBracelet, "bracelet", drawBracelet, iconBracelet, 0xDDF4F7, wristUnderTile},
    {CategoryGloves, "pair of gloves", drawGloves, iconGloves, 0xE8E2FF},
    {CategoryHandbag, "hand bag", drawHandbag, iconHandbag, 0xFFE3D6},
    {CategorySocks, "pair of socks", drawSocks, iconSocks, 0xE0F2F1},
    {CategoryShoes, "pair of shoes", drawShoes, iconShoes, 0xFCE4EC, feetUnderTile},
};
// Compares only the number of rows, so the ids must be kept distinct by hand.
static_assert(std::size(kArt) == wardrobe::kCategoryCount, "art for every wardrobe category");

void thumbnail(cairo_t* cr, const Art& c, const wardrobe::Row& row, int n) {
    // pixel space, y up
    double w = row.tileSize.w, h = row.tileSize.h;
    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    fillGradientStroke(cr, hex(0xFFFFFF), hex(c.tile), 3, h - 3, darker(hex(c.tile), 0.35), 3);
    // Set before measuring and kept until after drawing, so that both see the pair in the same
    // place. It goes back to 0 because the garment pictures need the pair where it is worn.
    gPairPull = 170;
    auto draw = [&](cairo_t* k) {
        // The skin is part of what is measured, so it gets its share of the tile and is scaled
        // with the item.
        if (c.underTile) c.underTile(k);
        c.draw(k, n);
    };
    DRect b = inkBounds(draw);
    cairo_save(cr);
    double pad = 9;
    // The tighter direction decides, so the item keeps its proportions. For a tile of 100 x 100
    // and ink of 164 x 41 the ratios are 0.5 and 2, so 0.5 is used.
    double s = std::min((w - 2 * pad) / b.w(), (h - 2 * pad) / b.h());
    // pixel space is y up already: map design centre to the tile centre
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s, s);
    // Applied to the points first: the ink's centre moves to the origin, is scaled, and then lands
    // in the middle of the tile.
    cairo_translate(cr, -b.cx(), -b.cy());
    draw(cr);
    cairo_restore(cr);
    gPairPull = 0;
}

void categoryButton(cairo_t* cr, const Art& c) {
    double w = wardrobe::kButtonSize.w, h = wardrobe::kButtonSize.h;
    roundRect(cr, 4, 4, w - 8, h - 8, 22);
    setColor(cr, darker(hex(c.tile), 0.45));
    cairo_fill(cr);
    // The face begins 4 units above the dark plate beneath it, which leaves a dark lip along the
    // bottom.
    roundRect(cr, 4, 8, w - 8, h - 10, 22);
    fillGradientStroke(cr, hex(0xFFFFFF), hex(c.tile), 8, h - 2, hex(0xFFFFFF), 4);
    cairo_save(cr);
    // Raised by 3 to suit the face, which sits higher than the plate. The scale turns the icons'
    // 100 x 72 box into 90 x 64.8.
    cairo_translate(cr, w / 2, h / 2 + 3);
    cairo_scale(cr, 0.9, 0.9);
    c.icon(cr);
    cairo_restore(cr);
    gloss(cr, w * 0.3, h * 0.8, w * 0.16, h * 0.05, 0.45);
}

// Painted from the back forwards: wallpaper, window, floor, rug, plant. Later parts simply cover
// earlier ones, so their order matters.
void wardrobeBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillGradientStroke(cr, hex(0xFFF0F6), hex(0xFAD4E6), 0, 1024, {}, 0);
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 16; ++j) {
            // Odd rows shift by half the spacing of 34. The columns run to 816, past the picture's
            // 768, so no gap shows at the right edge.
            double x = i * 34 + (j % 2) * 17, y = 220 + j * 52;
            flower(cr, x, y, 9, 4);
        }
    }
    // The flowers are gathered in one path and filled once, so their half-clear white does not
    // build up where they touch.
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
    // Covers the lowest flowers, which begin at 220.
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
        // Every second leaf stands 30 higher, so the five fan out unevenly above the pot.
        ellipse(cr, 75 + (i - 2) * 18, 340 + (i % 2) * 30, 14, 34);
    }
    fillStroke(cr, hex(0x81C784), hex(0x2E7D32), 3);
}

}  // namespace

// Registers the wardrobe's pictures with the pack: room and shelves, bodies, face layers, and then
// for every category its garments, tiles and button. Positions and file names of the last two
// groups come from the shared wardrobe tables, not from numbers here.
void addWardrobe(Pack& pack) {
    pack.jpg("dressupback.jpg", "wardrobe room: flowered wallpaper, a round window, a pink rug", 768, 1024,
             wardrobeBackground);
    // The column's panel holds every category's thumbnails at the points the scene gives them
    // (x 640..763, y 195..840 over all pages), inside the window, with a rail along its top; no
    // shelf boards, since the pages space their thumbnails differently.
    pack.png("Side_Shelfnew.png",
             "a white-and-pink panel on the right for the item tiles, a rail along its top", 150, 740, 700,
             550, [](cairo_t* cr) {
                 // The canvas of 150 x 740 is centred on (700, 550), so it covers x 625 to 775 and
                 // y 180 to 920; drawing outside that is lost.
                 roundRect(cr, 633, 183, 132, 667, 24);
                 fillGradientStroke(cr, hex(0xFFFFFF, 0.94), hex(0xFCE4EC, 0.94), 183, 850, hex(0xEC407A), 4);
                 roundRect(cr, 640, 189, 118, 654, 18);
                 setColor(cr, hex(0xF8BBD0, 0.9));
                 cairo_set_line_width(cr, 2);
                 cairo_stroke(cr);
                 // the rail the items hang from
                 roundRect(cr, 628, 846, 142, 12, 6);
                 fillGradientStroke(cr, hex(0xFFE082), hex(0xFFB300), 846, 858, hex(0xC77800), 2);
                 for (double x : {646.0, 752.0}) {
                     circle(cr, x, 852, 4);
                     fillStroke(cr, hex(0xFFF8E1), hex(0xC77800), 1.5);
                 }
                 // The bow reaches above the rail, which is why the canvas goes higher than the
                 // panel.
                 bow(cr, 699, 866, 15, hex(0xF06292));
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
    // The order of bodyNumber must follow the order of girl(i), as the index is all that links
    // them.
    for (int i = 0; i < 4; ++i) {
        const Girl& g = girl(i);
        pack.png("Body-" + std::to_string(bodyNumber[i]) + ".png",
                 std::string(g.label) +
                     " standing in a leotard, head y 779-905, feet y 200, no hair, eyes or mouth",
                 768, 1024, 384, 512, [&g](cairo_t* cr) { drawBody(cr, g); });
    }
    // Ties a face picture's file name to its description and its drawing.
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
    // The layer table decides which face pictures are made and where; the list above only supplies
    // the drawings.
    for (const wardrobe::GirlLayer& layer : wardrobe::kGirlLayers) {
        if (!layer.face) continue;
        const Face* face = nullptr;
        for (const Face& f : faces)
            if (std::string(f.file) == layer.face) face = &f;
        // A layer naming a picture that has no drawing stops the run here, rather than leaving the
        // scene without its file.
        if (!face) throw std::runtime_error(std::string("no drawing for the face picture ") + layer.face);
        pack.pngFit(face->file, face->shows, layer.at.x, layer.at.y, face->draw);
    }

    for (const Art& art : kArt) {
        // The result is used without a check, so every id in kArt needs a row in the table.
        const wardrobe::Row& row = *wardrobe::find(art.id);
        const double px = row.garmentAt.x, py = row.garmentAt.y;
        // The scene swaps a worn garment's picture and keeps the rectangle of the first one, so every
        // entry of a category shares one canvas, centred on the category's design point and big enough
        // for the largest entry.
        double halfW = 0, halfH = 0;
        // The first pass over the entries only measures them; the pictures are made in the second,
        // once the largest size is known.
        for (int n = 1; n <= row.lastEntry; ++n) {
            DRect b = inkBounds([&](cairo_t* k) { art.draw(k, n); });
            // Keeps the greater distance from the design point to either side, since the canvas is
            // centred there even when the ink is not. With px = 350 and ink from 300 to 420 it is
            // 70.
            halfW = std::max({halfW, px - b.x0, b.x1 - px});
            halfH = std::max({halfH, py - b.y0, b.y1 - py});
        }
        const int margin = 3;
        // Rounding up before doubling keeps the size even and the design point exactly in the
        // middle. A half-width of 70 gives 140 + 6 = 146.
        const int w = 2 * static_cast<int>(std::ceil(halfW)) + 2 * margin;
        const int h = 2 * static_cast<int>(std::ceil(halfH)) + 2 * margin;
        for (int n = 1; n <= row.lastEntry; ++n) {
            std::string what =
                std::string(art.what) + " " + std::to_string(n) + ", drawn where it sits on the girl";
            // The function pointer and n are copied into the closure, so it does not depend on
            // this loop's variables.
            auto draw = art.draw;
            pack.png(wardrobe::entryFile(row.garmentPattern, n), what, w, h, px, py,
                     [draw, n](cairo_t* cr) { draw(cr, n); });
            // Not every entry needs a tile; the table says which ones have one.
            if (row.hasThumbnail(n)) {
                pack.pngPixels(wardrobe::entryFile(row.thumbnailPattern, n),
                               std::string("tile showing ") + art.what + " " + std::to_string(n),
                               row.tileSize.w, row.tileSize.h,
                               [&art, &row, n](cairo_t* cr) { thumbnail(cr, art, row, n); });
            }
        }
        // One button per category, so this stands outside the loop over entries.
        pack.pngPixels(row.buttonImage, std::string("category button: a ") + art.what,
                       wardrobe::kButtonSize.w, wardrobe::kButtonSize.h,
                       [&art](cairo_t* cr) { categoryButton(cr, art); });
    }
}

}  // namespace gen
