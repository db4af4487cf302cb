/*
 * Draws the girls in two forms, a salon close-up and a full figure, from one table of colours and
 * hair styles. Both are built back to front, so later shapes hide the joints of earlier ones. The
 * close-up's outlines are kept as separate path functions because they are used twice:
 * drawPortrait paints them, and paintOnHair turns the same outlines into a mask that limits other
 * drawing to the visible hair. Moving an outline therefore moves both, but a change in the
 * painting order or line widths has to be repeated in the mask. A card is the close-up scaled into
 * a frame.
 */
#include "Girls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Shapes.h"

namespace gen {

// The table is built on the first call and lives until the program ends, so callers may keep the
// returned reference. Its entries are positional and must follow the order of Girl's members.
const Girl& girl(int index) {
    static const Girl girls[4] = {
        {"diana", "Diana", hex(0xF8D3BC), hex(0x5B3824), hex(0x3D7BD6), hex(0xE0566F), hex(0xF48FB1),
         HairStyle::LongStraight},
        {"anna", "Anna", hex(0xFCE4D6), hex(0xF1C75B), hex(0x43A55A), hex(0xF06A8A), hex(0xB39DDB),
         HairStyle::Pigtails},
        {"eliza", "Eliza", hex(0xDDA57E), hex(0xB8462A), hex(0x8A6A3A), hex(0xC94F4F), hex(0x7FCBC2),
         HairStyle::Curly},
        {"lucy", "Lucy", hex(0x8E5B3D), hex(0x2A1A16), hex(0x5A3818), hex(0xB44A5E), hex(0xFFD45A),
         HairStyle::Bun},
    };
    // Keeping the two low bits wraps any index into 0..3: 4 gives diana again and -1 gives lucy.
    // This works only while the table has exactly four entries.
    return girls[index & 3];
}

namespace face {

// Shrinks r so that a circle at (x, y) stays `margin` away from the badge box. dx and dy are the
// distances to the box along each axis, 0 where the point is level with it. With the box at
// 665..755 x 775..865, a point at (635, 735) is 30 and 40 away, so 50 in all; with margin 10 a
// radius of 60 becomes 40, while 25 stays 25. Inside the box the distance is 0 and the result is
// -margin.
double radiusClearOfBadge(double x, double y, double r, double margin) {
    double dx = std::max({kBadgeBox.x0 - x, 0.0, x - kBadgeBox.x1});
    double dy = std::max({kBadgeBox.y0 - y, 0.0, y - kBadgeBox.y1});
    return std::min(r, std::hypot(dx, dy) - margin);
}

// Runs from the chin up the right side, over the forehead and down the left, symmetrical about x
// 360. Like the other outlines here it only adds to the current path, so the caller decides
// whether to fill, stroke, clip or combine it, and must clear any old path first.
void facePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 360, 300);
    cairo_curve_to(cr, 440, 300, 530, 380, 540, 520);
    cairo_curve_to(cr, 548, 640, 470, 752, 360, 752);
    cairo_curve_to(cr, 250, 752, 172, 640, 180, 520);
    cairo_curve_to(cr, 190, 380, 280, 300, 360, 300);
    cairo_close_path(cr);
}

// Left bottom, over the top of the head, to the right bottom. The crown is narrow (x 152..632 at
// y 820) so the salon's home badge at the top right, box 665..755 x 775..865, stays uncovered.
static void maneEdge(cairo_t* cr) {
    // Neither starts a sub-path of its own nor closes it. It leaves the current point at (695,
    // 230), from where both mane outlines go on, so the back and front hair share exactly the same
    // outer edge.
    cairo_move_to(cr, 70, 230);
    cairo_curve_to(cr, 28, 470, 106, 686, 152, 820);
    cairo_curve_to(cr, 184, 915, 279, 960, 392, 960);
    cairo_curve_to(cr, 505, 960, 600, 915, 632, 820);
    cairo_curve_to(cr, 678, 686, 748, 470, 695, 230);
}

// The solid silhouette of the hair, closed along the bottom and covering the face area too. It
// serves as the back hair, as the clip for the hair styles and as the starting shape of the mask
// in paintOnHair.
void maneOuterPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    maneEdge(cr);
    cairo_curve_to(cr, 660, 195, 600, 195, 560, 215);
    cairo_curve_to(cr, 520, 200, 220, 200, 165, 215);
    cairo_curve_to(cr, 130, 190, 90, 200, 70, 230);
    cairo_close_path(cr);
}

// The front hair: the same outer edge, but the way back goes around the face, which leaves a
// horseshoe. Its inner edge runs a little outside facePath, about x 171 to 553 against 180 to 540,
// and the back hair shows through that gap. The first and last bottom curves are the same as in
// maneOuterPath and should change together.
void manePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    maneEdge(cr);
    cairo_curve_to(cr, 660, 195, 600, 195, 560, 215);
    // up along the right side of the face, across the hairline, down the left side
    cairo_curve_to(cr, 548, 300, 556, 420, 553, 520);
    cairo_curve_to(cr, 549, 610, 532, 690, 482, 748);
    cairo_curve_to(cr, 440, 792, 300, 795, 248, 755);
    cairo_curve_to(cr, 198, 718, 174, 620, 171, 520);
    cairo_curve_to(cr, 169, 420, 176, 300, 165, 215);
    cairo_curve_to(cr, 130, 190, 90, 200, 70, 230);
    cairo_close_path(cr);
}

void maskRegion(cairo_t* cr) {
    // The mask covers the forehead to the chin; eyes and mouth are cut out by the caller.
    facePath(cr);
}

void neckPath(cairo_t* cr) {
    // The neck reaches up to y 340, 40 above the chin at 300, so the face painted later covers its
    // upper end.
    roundRect(cr, 298, 140, 124, 200, 40);
}

void capePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, 10, 110);
    // The cape's upper edge dips between x 300 and 420 to about y 185 at the middle, making room
    // for the neck.
    cairo_curve_to(cr, 60, 190, 200, 215, 300, 215);
    cairo_curve_to(cr, 330, 175, 390, 175, 420, 215);
    cairo_curve_to(cr, 520, 215, 660, 190, 710, 110);
    cairo_line_to(cr, 710, 0);
    cairo_close_path(cr);
}

void collarPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // A crescent whose lower edge sinks to y 168 in the middle and whose upper edge sinks to y
    // 198. The cape's neckline at 185 lies between them, so the collar hides that edge.
    cairo_move_to(cr, 280, 222);
    cairo_curve_to(cr, 320, 150, 400, 150, 440, 222);
    cairo_curve_to(cr, 420, 190, 300, 190, 280, 222);
    cairo_close_path(cr);
}

// Lets `draw` paint freely, then keeps only what falls on hair visible in the close-up. The
// drawing goes into one group, the hair's shape into a second, and the first is painted through
// the alpha of the second. The surrounding save and restore keep the caller's source, clip and
// line settings unchanged.
void paintOnHair(cairo_t* cr, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr);
    cairo_push_group(cr);
    draw(cr);
    // Popping a group hands over ownership of the pattern, so both this one and the shape below
    // have to be destroyed at the end.
    cairo_pattern_t* content = cairo_pop_group(cr);

    // The shape, as a mask: what the close-up's back and front hair cover, with the same outline.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    // Only coverage matters in an alpha group, so the colour is irrelevant and the alpha has to be
    // 1.
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_new_path(cr);
    maneOuterPath(cr);
    cairo_fill_preserve(cr);
    // drawPortrait strokes the back hair with this same width. Half of that line lies outside the
    // path, and without it here the old outline would stay visible around an overlay.
    cairo_set_line_width(cr, kManeLine);
    cairo_stroke(cr);
    // CLEAR turns the following fills and strokes into erasers. It stays in force for the neck,
    // cape and collar as well, and ends when the group is popped, since a group saves and restores
    // the state.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    facePath(cr);
    cairo_fill(cr);
    // Neck, cape and collar hide the back hair but lie under the front hair: cut them outside it.
    cairo_save(cr);
    // With the even-odd rule, a large rectangle plus the mane gives everything except the front
    // hair. The rectangle goes 100 beyond the 768 x 1024 picture on each side. The rule is meant
    // for this clip only and is set back to winding before the three shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, -100, -100, 968, 1224);
    manePath(cr);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    neckPath(cr);
    capePath(cr);
    collarPath(cr);
    cairo_fill_preserve(cr);
    // drawPortrait outlines the cape with a width of 4 and the neck and collar with 3, so cutting
    // with 4 takes their outlines out of the mask too.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);

    // Both group patterns keep their position on the surface, so content and mask line up without
    // a further transform.
    cairo_set_source(cr, content);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

}  // namespace face

// rx and ry are half the eye's width and height, `line` is the unit from which the lid and lash
// widths are taken, and leftSide only decides which way the lashes point.
static void drawEye(cairo_t* cr, double x, double y, double rx, double ry, const Rgb& iris, bool leftSide,
                    double line) {
    // white
    cairo_new_path(cr);
    cairo_move_to(cr, x - rx, y);
    // A curve with both control points at the same height rises to three quarters of it. With ry =
    // 30 the upper lid therefore peaks at 0.75 x 40.5, about 30.4 above the centre, and the lower
    // one sinks about 23.6 below.
    cairo_curve_to(cr, x - rx * 0.6, y + ry * 1.35, x + rx * 0.6, y + ry * 1.35, x + rx, y);
    cairo_curve_to(cr, x + rx * 0.6, y - ry * 1.05, x - rx * 0.6, y - ry * 1.05, x - rx, y);
    cairo_close_path(cr);
    cairo_save(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    // The iris has radius 0.95 ry, 28.5 for ry = 30, which is more than the 23.6 of white below
    // the centre. The clip makes the lower lid cover its bottom.
    cairo_clip(cr);
    double ir = ry * 0.95;
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y + ir * 0.2, ir * 0.2, x, y, ir);
    Rgb a = lighter(iris, 0.35), b = darker(iris, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    circle(cr, x, y, ir);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x1B1010));
    circle(cr, x, y, ir * 0.45);
    cairo_fill(cr);
    setColor(cr, hex(0xFFFFFF));
    circle(cr, x + ir * 0.35, y + ir * 0.35, ir * 0.25);
    circle(cr, x - ir * 0.3, y - ir * 0.3, ir * 0.12);
    cairo_fill(cr);
    // Ends the clip, because the lid and the lashes reach outside the white.
    cairo_restore(cr);
    // upper lid and lashes
    setColor(cr, hex(0x2A1715));
    cairo_set_line_width(cr, line * 2.2);
    cairo_move_to(cr, x - rx * 1.05, y - ry * 0.05);
    cairo_curve_to(cr, x - rx * 0.6, y + ry * 1.4, x + rx * 0.6, y + ry * 1.4, x + rx * 1.05, y - ry * 0.05);
    cairo_stroke(cr);
    double s = leftSide ? -1 : 1;
    cairo_set_line_width(cr, line * 1.4);
    for (int i = 0; i < 3; ++i) {
        // Three lashes step outward and down along the lid. For a left eye with rx = 50 and ry =
        // 30 they start 27.5, 38.5 and 49.5 left of the centre and 28.5, 19.5 and 10.5 above it.
        double bx = x + s * rx * (0.55 + 0.22 * i), by = y + ry * (0.95 - 0.3 * i);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + s * rx * 0.22, by + ry * 0.32);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, line * 0.8);
    setColor(cr, hex(0x2A1715, 0.5));
    cairo_move_to(cr, x - rx * 0.8, y - ry * 0.55);
    cairo_curve_to(cr, x - rx * 0.4, y - ry * 1.05, x + rx * 0.4, y - ry * 1.05, x + rx * 0.8, y - ry * 0.55);
    cairo_stroke(cr);
}

// Everything is scaled from the width w, so lips of any size keep their proportions: w = 100 gives
// h = 22, an outline of 3 and a mouth line of 3.5.
static void drawLips(cairo_t* cr, double x, double y, double w, const Rgb& lips) {
    double h = w * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y + h * 0.1);
    // Two humps meet at 0.55 h in the middle, below their control points at 0.9 h, which makes the
    // notch of the upper lip.
    cairo_curve_to(cr, x - w * 0.25, y + h * 0.9, x - w * 0.1, y + h * 0.9, x, y + h * 0.55);
    cairo_curve_to(cr, x + w * 0.1, y + h * 0.9, x + w * 0.25, y + h * 0.9, x + w / 2, y + h * 0.1);
    cairo_curve_to(cr, x + w * 0.3, y - h * 1.3, x - w * 0.3, y - h * 1.3, x - w / 2, y + h * 0.1);
    cairo_close_path(cr);
    fillStroke(cr, lips, darker(lips, 0.35), w * 0.03);
    setColor(cr, darker(lips, 0.4));
    cairo_set_line_width(cr, w * 0.035);
    // The line between the lips starts and ends at the outline's own corners and sags slightly in
    // between.
    cairo_move_to(cr, x - w / 2, y + h * 0.1);
    cairo_curve_to(cr, x - w * 0.2, y - h * 0.2, x + w * 0.2, y - h * 0.2, x + w / 2, y + h * 0.1);
    cairo_stroke(cr);
    gloss(cr, x + w * 0.08, y - h * 0.5, w * 0.16, h * 0.28, 0.55);
}

static void strands(cairo_t* cr, const Rgb& c, double alpha, uint64_t seed, int count, double width) {
    // Fine hair lines inside the current clip.
    Rng rng(seed);
    setColor(cr, withAlpha(c, alpha));
    cairo_set_line_width(cr, width);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(40, 730), y = rng.uniform(230, 960);
        double len = rng.uniform(60, 180);
        // Strands left of x 392, the middle of the mane, lean left as they fall and the others
        // lean right. With dx = -20 a strand ends 16 to the left of its start and len below it.
        double dx = (x < 392 ? -1 : 1) * rng.uniform(5, 30);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + dx, y - len * 0.3, x + dx * 1.5, y - len * 0.7, x + dx * 0.8, y - len);
    }
    cairo_stroke(cr);
}

// Where the close-ups' hair ornaments sit, all inside the mane's outline.
constexpr double kClipX = 562, kClipY = 812;                   // diana's flower clip
// The ties mirror each other about x 392, 266 to each side. bunches() hangs the hair from them and
// drawPortrait later puts the bows on the same points.
constexpr double kBunchTies[2][2] = {{126, 590}, {658, 590}};  // anna's hair ties (bows)
// The bun's top is at 900 + 44 = 944, under the mane's top at 960; the clip in drawPortrait would
// cut off anything beyond the outline.
constexpr double kBunX = 392, kBunY = 900, kBunR = 44;         // lucy's bun on the crown

// Anna: the long side hair gathered at a tie on each side into a bunch that hangs down to the cape.
static void bunches(cairo_t* cr, const Girl& g) {
    Rgb line = darker(g.hair, 0.38);
    for (const double* tie : kBunchTies) {
        const double x = tie[0], y = tie[1], s = x < 392 ? -1 : 1;
        // hair pulled from the crown to the tie
        setColor(cr, withAlpha(line, 0.55));
        cairo_set_line_width(cr, 3);
        // Five lines start from 120 to 280 away from the middle and from y 930 down to 730, then
        // run together 8 above the tie.
        for (int i = 0; i < 5; ++i) {
            const double fx = 392 + s * (120 + 40 * i), fy = 930 - 50 * i;
            cairo_move_to(cr, fx, fy);
            cairo_curve_to(cr, fx + s * 40, fy - 80, x + s * 10, y + 120, x, y + 8);
        }
        cairo_stroke(cr);
        // the bunch below the tie: widest half way down, its tip on the cape
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16, y - 6);
        // The tip lies at 590 - 372 = 218 and swings 12 outward. The gradient below spans the same
        // 372, so the two lengths belong together.
        cairo_curve_to(cr, x - 56, y - 90, x - 52, y - 250, x + s * 12, y - 372);
        cairo_curve_to(cr, x + 54, y - 250, x + 54, y - 90, x + 16, y - 6);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y - 372);
        Rgb a = lighter(g.hair, 0.22), b = darker(g.hair, 0.1);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, line);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        // its strands fanning out from the tie
        setColor(cr, withAlpha(line, 0.6));
        cairo_set_line_width(cr, 2.5);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, x + i * 5, y - 10);
            cairo_curve_to(cr, x + i * 22, y - 110, x + i * 20, y - 240, x + s * 10 + i * 6, y - 350);
        }
        cairo_stroke(cr);
    }
}

// Eliza: round curls all along the inside of the mane's edge and a curly fringe over the forehead.
static void curls(cairo_t* cr, const Girl& g) {
    Rgb line = darker(g.hair, 0.4), fill = lighter(g.hair, 0.08);
    // Draws one curl: a filled circle, an open arc inside it that suggests the roll, and a
    // highlight at the upper left.
    auto curl = [&](double x, double y, double r) {
        circle(cr, x, y, r);
        fillStroke(cr, fill, line, 3);
        cairo_new_path(cr);
        // The path has to be empty here, or cairo_arc would add a straight line from the last
        // point to the start of the arc.
        cairo_arc(cr, x, y, r * 0.55, 0.3, 4.4);
        setColor(cr, withAlpha(line, 0.7));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        gloss(cr, x - r * 0.3, y + r * 0.35, r * 0.3, r * 0.16, 0.35);
    };
    // Sample the outline (left bottom, over the crown, to the right bottom) and walk along it.
    cairo_new_path(cr);
    face::maneOuterPath(cr);
    // The flat copy has its curves replaced by short straight lines, so only points and distances
    // have to be handled. It belongs to the caller and is freed once the points are collected.
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    std::vector<body::Pt> pts;
    // An entry's length counts its header as well as its points, so it is the step to the next
    // entry and d[1] is the first point. Close entries carry no point and are passed over.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        if (d->header.type == CAIRO_PATH_MOVE_TO || d->header.type == CAIRO_PATH_LINE_TO)
            pts.push_back({d[1].point.x, d[1].point.y});
    }
    cairo_path_destroy(path);
    Rng rng(7);
    const double r0 = 30;
    // `walked` is the length of outline before the current segment and `next` the distance at
    // which the next curl is due. Curls are 30 x 1.45 = 43.5 apart with radii from 25.5 to 33, so
    // neighbours overlap and leave no gap.
    double walked = 0, next = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y, len = std::hypot(dx, dy);
        // A segment without length has no direction and would divide by zero below.
        if (len <= 0) continue;
        while (next <= walked + len) {
            // The share of the segment at which the curl is due: with 40 walked, a segment of 10
            // and next at 43.5, t is 0.35.
            const double t = (next - walked) / len;
            const double x = pts[i - 1].x + dx * t, y = pts[i - 1].y + dy * t;
            // the outline runs clockwise: inward is to the right of the way it goes
            const double nx = dy / len, ny = -dx / len;
            const double r = r0 * rng.uniform(0.85, 1.1);
            // Moving the centre inward by r + 1 keeps the curl just inside the outline. Near the
            // bottom no curl is drawn, but the random radius has already been taken, so the others
            // keep their sizes.
            if (y > 250) curl(x + nx * (r + 1), y + ny * (r + 1), r);
            next += r0 * 1.45;
        }
        walked += len;
        // The outline also starts below y 240, so height alone could end the walk at once; the
        // walked length tells the far end from the start.
        if (pts[i].y < 240 && walked > 1000) break;  // back down at the right bottom: done
    }
    // The fringe: seven curls of radius 17 at x 270 to 450, centred on the face at 360. At 30
    // apart they overlap, and every second one sits 8 higher.
    for (int i = 0; i < 7; ++i) curl(270 + i * 30, 778 + (i % 2) * 8, 17);
}

// Lucy: a round bun on the crown with a band at its foot.
static void bun(cairo_t* cr, const Girl& g) {
    Rgb line = darker(g.hair, 0.5), band = hex(0xFF7043);
    circle(cr, kBunX, kBunY, kBunR);
    // The gradient's bright inner circle is moved up and left of the bun's centre, so the bun
    // looks round and lit from that side.
    cairo_pattern_t* p = cairo_pattern_create_radial(kBunX - 12, kBunY + 14, 6, kBunX, kBunY, kBunR);
    Rgb a = lighter(g.hair, 0.35), b = g.hair;
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, line);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    setColor(cr, withAlpha(lighter(g.hair, 0.5), 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, kBunX, kBunY, kBunR * 0.6, 0.5, 3.6);
    cairo_stroke(cr);
    // The band spans y 850 to 866 and so covers the lowest 10 of the bun, whose foot is at 856.
    roundRect(cr, kBunX - 34, kBunY - kBunR - 6, 68, 16, 8);
    fillStroke(cr, band, darker(band, 0.35), 2.5);
}

// The painting order decides what counts as visible hair: back hair, then neck, cape and collar,
// then front hair with the style, then the face. paintOnHair cuts its mask by the same order, so
// the two must be kept in step.
void drawPortrait(cairo_t* cr, const Girl& g) {
    Rgb skinLine = darker(g.skin, 0.35);
    Rgb hairDark = darker(g.hair, 0.35);
    // back hair
    face::maneOuterPath(cr);
    fillStroke(cr, darker(g.hair, 0.2), hairDark, face::kManeLine);
    // neck
    face::neckPath(cr);
    fillStroke(cr, darker(g.skin, 0.08), skinLine, 3);
    // salon cape
    cairo_new_path(cr);
    face::capePath(cr);
    fillGradientStroke(cr, lighter(g.outfit, 0.2), darker(g.outfit, 0.15), 0, 215, darker(g.outfit, 0.4), 4);
    cairo_new_path(cr);
    face::collarPath(cr);
    fillStroke(cr, hex(0xFFFFFF), hex(0xCFCFCF), 3);
    // front hair with the face left clear
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    face::manePath(cr);
    // The gradient runs from the crown at y 960 down to 220, lighter at the top.
    cairo_pattern_t* hp = cairo_pattern_create_linear(0, 960, 0, 220);
    Rgb h1 = lighter(g.hair, 0.18), h2 = darker(g.hair, 0.12);
    cairo_pattern_add_color_stop_rgb(hp, 0, h1.r, h1.g, h1.b);
    cairo_pattern_add_color_stop_rgb(hp, 1, h2.r, h2.g, h2.b);
    cairo_set_source(cr, hp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hp);
    cairo_clip_preserve(cr);
    // Dark and light strands use different seeds, so the light ones do not simply repeat the
    // places of the dark ones.
    strands(cr, hairDark, 0.45, 11, 70, 3);
    strands(cr, lighter(g.hair, 0.5), 0.35, 12, 40, 2.5);
    cairo_reset_clip(cr);
    setColor(cr, hairDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // her style, drawn inside the mane's outline so the salon's hair overlays cover all of it
    cairo_save(cr);
    face::maneOuterPath(cr);
    cairo_clip(cr);
    // The styles are drawn before the face, which covers whatever reaches over it. Long straight
    // hair needs nothing here; its flower is added at the end.
    if (g.style == HairStyle::Pigtails)
        bunches(cr, g);
    else if (g.style == HairStyle::Curly)
        curls(cr, g);
    else if (g.style == HairStyle::Bun)
        bun(cr, g);
    cairo_restore(cr);
    // face
    face::facePath(cr);
    // The light spot is centred up and to the left of the face's middle. The outer radius of 330
    // goes beyond the outline, so the darkest shade is not quite reached at the edge.
    cairo_pattern_t* fp = cairo_pattern_create_radial(330, 580, 40, 360, 525, 330);
    Rgb f1 = lighter(g.skin, 0.12), f2 = darker(g.skin, 0.08);
    cairo_pattern_add_color_stop_rgb(fp, 0, f1.r, f1.g, f1.b);
    cairo_pattern_add_color_stop_rgb(fp, 1, f2.r, f2.g, f2.b);
    cairo_set_source(cr, fp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fp);
    setColor(cr, skinLine);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // blush
    for (double bx : {238.0, 482.0}) {
        cairo_save(cr);
        cairo_translate(cr, bx, 468);
        // A radial gradient between circles is round, so the blush is drawn as a unit circle
        // stretched to 55 x 32. Gradient and shape stretch together, and the alpha falls to 0
        // exactly at the rim, leaving no edge.
        cairo_scale(cr, 55, 32);
        cairo_pattern_t* b = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(b, 0, 1, 0.45, 0.5, 0.35);
        cairo_pattern_add_color_stop_rgba(b, 1, 1, 0.45, 0.5, 0);
        cairo_set_source(cr, b);
        circle(cr, 0, 0, 1);
        cairo_fill(cr);
        cairo_pattern_destroy(b);
        cairo_restore(cr);
    }
    // eyes
    drawEye(cr, face::kLeftEyeX, face::kEyeY, 50, 30, g.eyes, true, 2.5);
    drawEye(cr, face::kRightEyeX, face::kEyeY, 50, 30, g.eyes, false, 2.5);
    // brows along the lines the stray strands sit on
    Rgb brow = darker(g.hair, 0.45);
    setColor(cr, brow);
    cairo_set_line_width(cr, 11);
    // The two brows are not mirror images: the left ends at y 634 and the right at 660.
    cairo_move_to(cr, 296, 621);
    cairo_curve_to(cr, 260, 636, 225, 640, 188, 634);
    cairo_stroke(cr);
    cairo_move_to(cr, 404, 628);
    cairo_curve_to(cr, 440, 648, 470, 660, 506, 660);
    cairo_stroke(cr);
    // nose
    setColor(cr, withAlpha(skinLine, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 362, 520);
    cairo_curve_to(cr, 372, 490, 378, 470, 362, 462);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 338, 468);
    cairo_curve_to(cr, 345, 458, 352, 458, 356, 464);
    cairo_stroke(cr);
    // mouth
    drawLips(cr, 360, 392, 100, g.lips);
    // a clip for diana, so the long-haired girls are told apart at a glance
    if (g.style == HairStyle::LongStraight) {
        // This is drawn outside the mane's clip, so its place alone keeps it within the hair: with
        // radius 42 it reaches about x 604 and y 854, short of the badge, which starts at x 665.
        cairo_new_path(cr);
        flower(cr, kClipX, kClipY, 42, 5);
        fillStroke(cr, hex(0xFF8FB8), hex(0xC2466F), 3);
        circle(cr, kClipX, kClipY, 12);
        fillStroke(cr, hex(0xFFE066), hex(0xC9A227), 2);
    } else if (g.style == HairStyle::Pigtails) {
        // The bows come after the clip has been lifted, so they are not trimmed at the mane's
        // edge, and they cover the gathered hair at each tie.
        for (const double* tie : kBunchTies) bow(cr, tie[0], tie[1], 30, hex(0x6EC6FF));
    }
}

namespace body {

// Half the torso's width at height y, interpolated between the rows of a table. At y 560, halfway
// between 535 and 585, it is halfway between 49 and 36, so 42.5. Below the first row it stays 44
// and above the last one 30.
static double halfWidth(double y) {
    struct K {
        double y, w;
    };
    // Rows must be in rising order of y, since the search takes the first row that is not below
    // the given height. The fallback at the end names the last row by its index, so a new row
    // needs a change there too.
    static const K k[] = {{505, 44}, {535, 49}, {585, 36}, {650, 41}, {705, 48}, {752, 54}, {770, 30}};
    if (y <= k[0].y) return k[0].w;
    for (size_t i = 1; i < sizeof(k) / sizeof(k[0]); ++i) {
        if (y <= k[i].y) {
            double t = (y - k[i - 1].y) / (k[i].y - k[i - 1].y);
            return k[i - 1].w + (k[i].w - k[i - 1].w) * t;
        }
    }
    return k[6].w;
}

// Goes along the left side in 24 steps and back along the right, taking the body's width at each
// height plus 2, so garments built from it follow the figure.
void torsoPath(cairo_t* cr, double topY, double bottomY, double flare) {
    const double cx = 352.5;
    const int n = 24;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n; ++i) {
        double y = topY + (bottomY - topY) * i / n;
        // The flare grows with the square of the distance from topY: a flare of 20 adds nothing at
        // topY, 5 halfway and the full 20 at bottomY.
        double f = flare * (double(i) / n) * (double(i) / n);
        double x = cx - halfWidth(y) - f - 2;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    for (int i = n; i >= 0; --i) {
        double y = topY + (bottomY - topY) * i / n;
        double f = flare * (double(i) / n) * (double(i) / n);
        cairo_line_to(cr, cx + halfWidth(y) + f + 2, y);
    }
    cairo_close_path(cr);
}

}  // namespace body

// Works from back to front: legs, arms, torso, neck, leotard, ears, head. Each later part hides
// the open ends and outlines of those it joins, so changing the order would uncover the joints.
void drawBody(cairo_t* cr, const Girl& g) {
    using namespace body;
    Rgb line = darker(g.skin, 0.4);
    Rgb skin = g.skin;
    // legs and feet
    for (const Pt* leg : {kLeftLeg, kRightLeg}) {
        limbPath(cr, leg, 40, 28, 18);
        fillStroke(cr, skin, line, 2.5);
    }
    ellipse(cr, kLeftFootX - 4, kFootY, 20, 11);
    fillStroke(cr, skin, line, 2.5);
    ellipse(cr, kRightFootX + 4, kFootY, 20, 11);
    fillStroke(cr, skin, line, 2.5);
    // arms behind the torso, with round hands and a thumb
    for (const Pt* arm : {kLeftArm, kRightArm}) {
        limbPath(cr, arm, kArmW0, kArmW1, kArmW2);
        fillStroke(cr, skin, line, 2.5);
    }
    for (int side : {-1, 1}) {
        const double hx = side < 0 ? kLeftHandX : kRightHandX, hy = side < 0 ? kLeftHandY : kRightHandY;
        // The thumb sits 12 towards the body, at hx + 12 for the left hand, and is drawn first so
        // that the hand covers its inner part.
        ellipse(cr, hx - side * 12, hy + 5, 5.5, 8);
        fillStroke(cr, skin, line, 2.2);
        circle(cr, hx, hy, kHandR);
        fillStroke(cr, skin, line, 2.5);
    }
    // torso
    torsoPath(cr, kCrotchY - 6, kShoulderY + 4);
    fillStroke(cr, skin, line, 2.5);
    // a short, wide neck, mostly under the chin
    roundRect(cr, kHeadX - kNeckHalfWidth, kShoulderY - 10, 2 * kNeckHalfWidth, kNeckTop - kShoulderY + 10,
              10);
    fillStroke(cr, darker(skin, 0.06), line, 2.5);
    // a simple leotard, so the girl is dressed whatever the wardrobe hides
    torsoPath(cr, kCrotchY - 8, kShoulderY - 22, 0);
    Rgb suit = g.outfit;
    fillStroke(cr, suit, darker(suit, 0.4), 2.5);
    setColor(cr, darker(suit, 0.4));
    cairo_set_line_width(cr, 5);
    // The straps start 4 below the leotard's upper edge, so they join it without a gap, and they
    // mirror each other about the torso's middle at x 352.5.
    cairo_move_to(cr, 318, kShoulderY - 26);
    cairo_line_to(cr, 312, kShoulderY);
    cairo_move_to(cr, 387, kShoulderY - 26);
    cairo_line_to(cr, 393, kShoulderY);
    cairo_stroke(cr);
    // ears and head
    ellipse(cr, kLeftEarX, kEarY, 10, 15);
    fillStroke(cr, skin, line, 2.5);
    ellipse(cr, kRightEarX, kEarY, 10, 15);
    fillStroke(cr, skin, line, 2.5);
    const double x = kHeadX, y = kHeadY, rx = kHeadRx, ry = kHeadRy;
    cairo_new_path(cr);
    // Starts at the crown and goes clockwise in four curves, with control points given as
    // fractions of rx and ry. The upper ones reach 0.75 rx and the lower ones only 0.5 rx, which
    // makes the chin narrower than the forehead.
    cairo_move_to(cr, x, y + ry);
    cairo_curve_to(cr, x + 0.75 * rx, y + ry, x + rx, y + 0.45 * ry, x + rx, y);
    cairo_curve_to(cr, x + rx, y - 0.62 * ry, x + 0.5 * rx, y - ry, x, y - ry);
    cairo_curve_to(cr, x - 0.5 * rx, y - ry, x - rx, y - 0.62 * ry, x - rx, y);
    cairo_curve_to(cr, x - rx, y + 0.45 * ry, x - 0.75 * rx, y + ry, x, y + ry);
    cairo_close_path(cr);
    fillStroke(cr, skin, line, 2.5);
    // nose and blush (eyes, brows and lips are pictures of their own)
    setColor(cr, withAlpha(line, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 353, 825);
    cairo_curve_to(cr, 358, 817, 357, 814, 350, 814);
    cairo_stroke(cr);
    for (double bx : {kLeftEyeX - 8, kRightEyeX + 8}) {
        ellipse(cr, bx, 814, 11, 6);
        setColor(cr, hex(0xFF7A8A, 0.35));
        cairo_fill(cr);
    }
}

// Frame, sparkles and close-up come first, and the name ribbon goes on last over the close-up's
// lower end.
void drawCard(cairo_t* cr, const Girl& g, int w, int h) {
    // pixel space, y up
    roundRect(cr, 4, 4, w - 8, h - 8, 28);
    fillGradientStroke(cr, lighter(g.outfit, 0.55), lighter(g.outfit, 0.15), 4, h - 4, darker(g.outfit, 0.35),
                       6);
    cairo_save(cr);
    // The clip is inset by 10, inside the frame's border, which reaches 7 inwards, so the close-up
    // cannot paint over the border.
    roundRect(cr, 10, 10, w - 20, h - 20, 24);
    cairo_clip(cr);
    // sparkles on the card
    Rng rng(std::hash<std::string>{}(g.name) & 0xffff);
    for (int i = 0; i < 10; ++i) {
        star(cr, rng.uniform(15, w - 15), rng.uniform(60, h - 15), rng.uniform(5, 9), 2.5, 4);
    }
    setColor(cr, hex(0xFFFFFF, 0.7));
    cairo_fill(cr);
    // her close-up, scaled into the card
    cairo_save(cr);
    // Fits 760 units of the close-up into the width less 15 at each side; w = 250 gives 220 / 760,
    // about 0.29. Transforms act on the drawing in reverse order, so the point (380, 150) goes to
    // the origin, is scaled and lands at (125, 62), the ribbon's upper edge. The mane's top at y
    // 960 comes out near 296, inside the 330 high card.
    double s = (w - 30) / 760.0;
    cairo_translate(cr, w / 2.0, 62);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -380, -150);
    drawPortrait(cr, g);
    cairo_restore(cr);
    // The inner restore undid the scaling and this one lifts the clip, so the ribbon is drawn in
    // plain card units.
    cairo_restore(cr);
    // name ribbon
    roundRect(cr, 22, 12, w - 44, 50, 22);
    fillStroke(cr, hex(0xFFFFFF), darker(g.outfit, 0.35), 4);
    text(cr, g.label, w / 2.0, 37, 32, darker(g.outfit, 0.55), hex(0xFFFFFF), 0);
}

}  // namespace gen
