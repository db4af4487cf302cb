// The salon: background, the four close-ups, every layer that lies on the face or the hair,
// the tools of the strip and the hidden markers.
#include <cmath>
#include <cstdio>
#include <string>

#include "Girls.h"
#include "Pack.h"
#include "Shapes.h"

namespace gen {

namespace {

// Paints the pictures of the salon scene with cairo and registers each in a Pack under its file
// name, with a description, a canvas and a drawing callback. Layers for the face and hair are
// drawn in the close-ups' own design coordinates, y up, while most tools are drawn round the
// origin; the centre given at registration maps either kind onto its canvas. Pack::build runs the
// callbacks later and in parallel, so they share no changing state: each helper that scatters
// details makes its own Rng from a given seed. Within a picture, later shapes cover earlier ones,
// so the drawing order matters.
const Rgb kInk = hex(0x4A2C3A);

// Works from back to front: wall, mirror, shelves, lamps, floor, badge. Moving a block changes
// what it hides, for example the floor has to follow the mirror to cut off the foot of its frame.
void salonBackground(cairo_t* cr) {
    // wall
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillGradientStroke(cr, hex(0xFCE4EC), hex(0xF3D1E6), 0, 1024, {}, 0);
    // The stripes gather in one path and share a single fill. Each is 30 wide on a 64 pitch, so i
    // = 1 covers x 64 to 94 and leaves 34 of bare wall before the next.
    for (int i = 0; i < 13; ++i) {
        cairo_rectangle(cr, i * 64, 0, 30, 1024);
    }
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    // mirror behind the chair
    ellipse(cr, 384, 600, 330, 400);
    // A stroke lies half inside and half outside its path, so the 26-wide frame reaches 13 units
    // beyond the ellipse on each side.
    fillStroke(cr, hex(0xE1F5FE), hex(0xE0A96D), 26);
    // The same ellipse again, stroked only 6 wide, puts a darker line along the middle of the
    // frame.
    ellipse(cr, 384, 600, 330, 400);
    setColor(cr, hex(0xB8860B));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Three parallel glints on the glass, each 40 further right and 10 lower than the last: i = 0
    // runs from (180, 820) to (260, 900), i = 2 from (260, 800) to (340, 880).
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 180 + i * 40, 820 - i * 10);
        cairo_line_to(cr, 260 + i * 40, 900 - i * 10);
    }
    setColor(cr, hex(0xFFFFFF, 0.7));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // shelves with bottles in the corners
    for (int side = 0; side < 2; ++side) {
        // The right shelf starts at 618 because 618 + 150 is 768, the picture's right edge; the
        // left one starts at 0.
        double x0 = side ? 618 : 0;
        roundRect(cr, x0, 880, 150, 16, 6);
        fillStroke(cr, hex(0xD7A86E), hex(0x8D5A2B), 3);
        const uint32_t cols[3] = {0x81D4FA, 0xF48FB1, 0xC5E1A5};
        for (int b = 0; b < 3; ++b) {
            double bx = x0 + 30 + b * 45;
            // Bottles stand at y 896, the top of the shelf (880 + 16), and grow by 8 from one to
            // the next: 50, 58 and 66 high.
            roundRect(cr, bx - 14, 896, 28, 50 + b * 8, 8);
            // Adding side shifts the colour order by one, so the right shelf starts with the
            // second colour and the two corners do not match.
            fillStroke(cr, hex(cols[(b + side) % 3]), kInk, 2.5);
            // The cap starts 2 units below the top of its bottle (944 against 946 when b is 0), so
            // no gap shows between them.
            roundRect(cr, bx - 6, 944 + b * 8, 12, 12, 3);
            fillStroke(cr, hex(0xFFFFFF), kInk, 2);
        }
    }
    // lamps
    for (double x : {120.0, 648.0}) {
        circle(cr, x, 990, 22);
        fillStroke(cr, hex(0xFFF59D), hex(0xF9A825), 3);
        gloss(cr, x, 990, 50, 40, 0.5);
    }
    // floor behind the tool strip
    cairo_rectangle(cr, 0, 0, 768, 200);
    // Covers the wall stripes below y 200 and also the lowest part of the mirror frame: the
    // ellipse ends at 600 - 400 = 200, and half its stroke would hang 13 units lower.
    fillGradientStroke(cr, hex(0xE1BEE7), hex(0xCE93D8), 0, 200, {}, 0);
    // The salon's home badge, painted where the scene shows "home1.png": the scene covers its own
    // badge with a snapshot of this background and the girl (the layer the brushes erase), so the
    // badge is only seen if the background carries it too.
    cairo_save(cr);
    // Moves the origin to the badge box's (x0, y0) for homeButton; the save and restore around it
    // keep the shift from reaching anything drawn later.
    cairo_translate(cr, face::kBadgeBox.x0, face::kBadgeBox.y0);
    homeButton(cr);
    cairo_restore(cr);
}

// A puff of foam about (x, y): seven lobes and a middle disc make the white body, then five
// outlined bubbles go on top. The lobes reach at most 0.5r + 0.5r = r from the centre, so r is the
// size of the body.
void foamBlob(cairo_t* cr, double x, double y, double r, uint64_t seed, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        // Lobes are 2π/7, about 0.9 radian, apart and shift by at most 0.5, so they look irregular
        // but keep their order round the centre.
        double a = i * 2 * M_PI / 7 + rng.uniform(0, 0.5);
        circle(cr, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a), r * rng.uniform(0.38, 0.5));
    }
    // The disc closes the hole between the lobes. It joins their path, so one fill paints them all
    // and a translucent alpha does not build up where they overlap.
    circle(cr, x, y, r * 0.55);
    setColor(cr, hex(0xFFFFFF, alpha));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        double bx = x + rng.uniform(-r * 0.7, r * 0.7), by = y + rng.uniform(-r * 0.7, r * 0.7);
        double br = r * rng.uniform(0.1, 0.2);
        circle(cr, bx, by, br);
        setColor(cr, hex(0x90CAF9, alpha * 0.8));
        // The floor of 0.6 keeps small bubbles visible: at r = 14 the scaled width would be 0.56,
        // so 0.6 is used, while at r = 50 it is 2.
        cairo_set_line_width(cr, std::max(0.6, r * 0.04));
        cairo_stroke(cr);
    }
}

// Hair overlays keep the girl's own colour showing through; each adds the look of its state. They
// cover exactly the hair the close-ups show (face::paintOnHair), the same shape for every girl.

// The mane's outline, drawn over the close-up's own outline line.
void hairEdge(cairo_t* cr, const Rgb& c) {
    // Starts from an empty path, so nothing a caller left unfinished is stroked along with the
    // outline. The hair overlays call this after their tint and strands, which would otherwise
    // dull the line.
    cairo_new_path(cr);
    face::maneOuterPath(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, face::kManeLine);
    cairo_stroke(cr);
}

// Builds the wet look in layers: a dark tint, long dark strands, short light ones, the outline,
// then drops. With y up, strands start at (x, y) and run down to smaller y.
void washHair(cairo_t* cr) {
    face::paintOnHair(cr, [](cairo_t* cr) {
        setColor(cr, hex(0x1A2A40, 0.42));
        // cairo_paint has no shape of its own and floods whatever may be drawn on; paintOnHair is
        // what confines it to the hair. The alpha of 0.42 lets the girl's own hair colour through.
        cairo_paint(cr);
        Rng rng(21);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0x0D1826, 0.35));
        // All 70 strands are collected before the one stroke, so crossings do not get darker than
        // a single strand. Stroking inside the loop would build up blotches.
        for (int i = 0; i < 70; ++i) {
            double x = rng.uniform(40, 740), y = rng.uniform(260, 990);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 6, y - 60, x - 6, y - 120, x + 2, y - 200);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 6);
        setColor(cr, hex(0xFFFFFF, 0.45));
        // These highlights draw from the same generator as the dark strands, so changing the count
        // of 70 above also moves them.
        for (int i = 0; i < 26; ++i) {
            double x = rng.uniform(50, 730), y = rng.uniform(300, 960);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 4, y - 30, x - 4, y - 50, x, y - 80);
        }
        cairo_stroke(cr);
        hairEdge(cr, hex(0x0D1826, 0.55));
        // drops running down the side hair
        Rng d(22);
        // The drops have a generator of their own, so edits to the strands leave them in place.
        // The first seven fall at x 80 to 160 and the rest at 600 to 700, on either side of the
        // face.
        for (int i = 0; i < 14; ++i) {
            double x = i < 7 ? d.uniform(80, 160) : d.uniform(600, 700), y = d.uniform(260, 700);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 14);
            // Two mirrored curves make one drop: pointed at the top, y + 14, and round at the
            // bottom, y - 9.
            cairo_curve_to(cr, x + 9, y, x + 7, y - 9, x, y - 9);
            cairo_curve_to(cr, x - 7, y - 9, x - 9, y, x, y + 14);
            fillStroke(cr, hex(0xB3E5FC, 0.9), hex(0x0288D1), 1.5);
        }
    });
}

// The same method as washHair with lighter values: a faint warm tint, pale strands, and stars in
// place of drops. The tint is only 0.12 opaque, so the hair keeps its colour.
void dryHair(cairo_t* cr) {
    face::paintOnHair(cr, [](cairo_t* cr) {
        setColor(cr, hex(0xFFE0B2, 0.12));
        cairo_paint(cr);
        Rng rng(31);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0xFFFFFF, 0.4));
        for (int i = 0; i < 46; ++i) {
            double x = rng.uniform(40, 740), y = rng.uniform(300, 990);
            // Strands sweep away from the portrait's centre line at x 392: one starting at x 100
            // ends at 80, one starting at 700 ends at 720.
            double s = x < 392 ? -1 : 1;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + s * 25, y - 40, x - s * 10, y - 90, x + s * 20, y - 140);
        }
        cairo_stroke(cr);
        // sparkles of clean, dry hair along the inside of its edge
        Rng s(32);
        for (int i = 0; i < 18; ++i) {
            // Spreads the stars over an arch from 0.05π (9 degrees, at the right) for i = 0 to
            // 0.95π (171 degrees, at the left) for i = 17, on an ellipse of 280 by 320 about (392,
            // 600).
            double a = M_PI * (0.05 + 0.9 * i / 17.0);
            double x = 392 + 280 * std::cos(a) + s.uniform(-20, 20),
                   y = 600 + 320 * std::sin(a) + s.uniform(-10, 20);
            // Takes the wished radius of 9 to 15 and the position, and gives back the one to use
            // near the home badge. The random numbers are drawn before the skip below, so a
            // dropped star does not move the ones after it.
            double r = face::radiusClearOfBadge(x, y, s.uniform(9, 15));
            // The star's inner radius is fixed at 4, so an outer radius below 6 would leave hardly
            // any points; such a star is dropped.
            if (r < 6) continue;
            star(cr, x, y, r, 4, 4);
        }
        fillStroke(cr, hex(0xFFFFFF, 0.95), hex(0xFFC107), 1.5);
    });
}

// Adds the towel's closed outline to the current path and paints nothing, so towelHair can use the
// same shape first for the fill and then for the clip. It is symmetric about x 392: the ends at
// 144 and 640 are both 248 away.
void towelOutline(cairo_t* cr) {
    // hugs the crown (top y 960, x 152..632 at y 820) from just outside, below the hair picture's
    // canvas top (y 964) and clear of the home badge's box at the top right
    cairo_move_to(cr, 144, 690);
    cairo_curve_to(cr, 129, 730, 124, 770, 139, 815);
    // The peak of 961 is tight: half of the 5-wide outline brings it to 963.5, and the canvas of
    // the hair pictures ends at 462 + 1004 / 2 = 964. A higher crown would be cut flat.
    cairo_curve_to(cr, 172, 918, 272, 961, 392, 961);
    cairo_curve_to(cr, 512, 961, 612, 918, 645, 815);
    cairo_curve_to(cr, 660, 770, 655, 730, 640, 690);
    // The lower edge arches up from y 690 at the sides to 790 in the middle, which keeps the face
    // uncovered.
    cairo_curve_to(cr, 600, 740, 520, 790, 392, 790);
    cairo_curve_to(cr, 264, 790, 184, 740, 144, 690);
    cairo_close_path(cr);
}

// Paints the cloth, then stripes clipped to it, then the roll and the folds without the clip.
// Unlike the other hair layers it does not go through paintOnHair, as the towel lies over the hair
// instead of following its shape.
void towelHair(cairo_t* cr) {
    // a towel wrapped over the head; the side locks stay uncovered
    cairo_new_path(cr);
    towelOutline(cr);
    // Saved so that the restore after the stripes lifts the towel clip again before the roll is
    // drawn.
    cairo_save(cr);
    fillGradientStroke(cr, hex(0xF8BBD0), hex(0xF06292), 690, 960, hex(0xAD1457), 5);
    // Traced a second time for the clip, since the first outline was for the fill.
    towelOutline(cr);
    cairo_clip(cr);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, 16);
    // The stripes run from x 120 to 670, wider than the towel on both sides, and the clip trims
    // them so that they end exactly at the edge of the cloth.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 120, 810 + i * 45);
        cairo_curve_to(cr, 300, 845 + i * 45, 500, 845 + i * 45, 670, 810 + i * 45);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // the twisted roll at the front of the wrap
    cairo_new_path(cr);
    cairo_move_to(cr, 318, 872);
    cairo_curve_to(cr, 340, 945, 448, 945, 470, 872);
    cairo_curve_to(cr, 430, 900, 358, 900, 318, 872);
    fillStroke(cr, hex(0xF48FB1), hex(0xAD1457), 4);
    setColor(cr, hex(0xAD1457, 0.6));
    cairo_set_line_width(cr, 3);
    // Three slanted lines at x 360, 388 and 416 suggest the twist, each rising 32 units while
    // moving 20 to the right.
    for (int i = 0; i < 3; ++i) {
        double x = 360 + i * 28;
        cairo_move_to(cr, x - 10, 890);
        cairo_curve_to(cr, x - 4, 905, x + 4, 915, x + 10, 922);
    }
    cairo_stroke(cr);
    // folds
    setColor(cr, hex(0xAD1457, 0.6));
    // The two folds run up from the towel's lower part and end near the roll's corners, at x 318
    // and 470, so the cloth seems gathered into it.
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 225, 795);
    cairo_curve_to(cr, 250, 850, 285, 880, 318, 890);
    cairo_move_to(cr, 560, 790);
    cairo_curve_to(cr, 545, 850, 500, 880, 470, 900);
    cairo_stroke(cr);
}

// A nearly opaque milky tint of 0.78 comes first, then bubbles, streaks and the outline. The
// streaks continue with the bubbles' generator, so changing the number of bubbles moves them too.
void conditionerFoam(cairo_t* cr) {
    face::paintOnHair(cr, [](cairo_t* cr) {
        setColor(cr, hex(0xFFF3F8, 0.78));
        cairo_paint(cr);
        Rng rng(41);
        // Each bubble is finished before the next one starts, so later ones lie on top with whole
        // outlines. One shared path would merge the overlapping fills.
        for (int i = 0; i < 64; ++i) {
            double x = rng.uniform(40, 740), y = rng.uniform(200, 970);
            double r = rng.uniform(10, 26);
            circle(cr, x, y, r);
            fillStroke(cr, hex(0xFFFFFF, 0.9), hex(0xF8BBD0), 2);
            // The shine sits up and to the left by 0.3 of the radius: for r = 20 that is 6 units
            // each way.
            gloss(cr, x - r * 0.3, y + r * 0.3, r * 0.4, r * 0.3, 0.9);
        }
        setColor(cr, hex(0xE1BEE7, 0.5));
        cairo_set_line_width(cr, 8);
        for (int i = 0; i < 18; ++i) {
            double x = rng.uniform(60, 720), y = rng.uniform(300, 940);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 20, y - 30, x - 20, y - 60, x, y - 90);
        }
        cairo_stroke(cr);
        hairEdge(cr, hex(0xF8BBD0, 0.9));
    });
}

// Two clips in a row limit the drawing: first the face outline, then a sheet with holes. Clips in
// cairo only ever shrink the area, so what follows lands on the face but not on the eyes or the
// mouth, and the final restore lifts both.
void faceBlackag(cairo_t* cr) {
    cairo_save(cr);
    face::facePath(cr);
    cairo_clip(cr);
    // dull, uneven skin over the face, the eyes and the mouth left clear
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // By the even-odd rule a point inside both the rectangle and an ellipse is enclosed twice and
    // counts as outside, so the three ellipses become holes. The rectangle itself only has to be
    // larger than the face.
    cairo_rectangle(cr, 150, 280, 420, 500);
    ellipse(cr, face::kLeftEyeX, face::kEyeY + 4, 56, 36);
    ellipse(cr, face::kRightEyeX, face::kEyeY + 4, 56, 36);
    ellipse(cr, 360, 392, 56, 28);
    cairo_clip(cr);
    // Back to cairo's default rule, so that the hole-cutting stays limited to the clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 150, 280, 420, 500);
    setColor(cr, hex(0x6D5A4A, 0.22));
    cairo_fill(cr);
    Rng rng(51);
    // Here each patch is filled on its own, so overlaps do get darker; that is what makes the skin
    // look uneven on top of the flat 0.22 tint.
    for (int i = 0; i < 26; ++i) {
        double x = rng.uniform(190, 530), y = rng.uniform(310, 740);
        ellipse(cr, x, y, rng.uniform(25, 55), rng.uniform(18, 40));
        setColor(cr, hex(0x5D4A3A, rng.uniform(0.08, 0.16)));
        cairo_fill(cr);
    }
    // blackheads on the nose, the forehead and the chin
    for (int i = 0; i < 70; ++i) {
        double x, y;
        // Takes the three areas in turn, so 70 spots split into 24 for the nose and 23 each for
        // the forehead and the chin.
        int zone = i % 3;
        if (zone == 0) {
            x = rng.uniform(325, 395);
            y = rng.uniform(445, 520);
        } else if (zone == 1) {
            x = rng.uniform(270, 450);
            y = rng.uniform(660, 735);
        } else {
            x = rng.uniform(320, 400);
            y = rng.uniform(318, 355);
        }
        circle(cr, x, y, rng.uniform(1.6, 3.0));
        setColor(cr, hex(0x2B1D14, 0.8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Picks random points and throws away those that fall on the mouth or too near the edge of the
// face. Nothing is clipped here, so these two tests alone keep the spots in place.
void faceDots(cairo_t* cr) {
    Rng rng(61);
    int placed = 0;
    // Counts the spots that were placed, not the tries, so the result has 46 however many points
    // are rejected. Narrower limits make the loop run longer, and limits that exclude every point
    // would make it endless.
    while (placed < 46) {
        double x = rng.uniform(200, 520), y = rng.uniform(325, 525);
        // keep clear of the mouth and stay on the face
        if (std::hypot((x - 360) / 70, (y - 392) / 36) < 1) continue;
        // Position relative to a face ellipse about (360, 520) with radii 175 and 225. The point
        // (250, 420) gives 0.40 + 0.20 = 0.60 and stays; (220, 340) gives 0.64 + 0.64 = 1.28 and
        // is rejected.
        double dx = (x - 360) / 175, dy = (y - 520) / 225;
        // The limit of 0.85 instead of 1 keeps the centre of a spot inside the edge, leaving room
        // for its radius. From y 520 up no test is needed: x 200 to 520 gives at most (160 / 175)²
        // = 0.84.
        if (y < 520 && dx * dx + dy * dy > 0.85) continue;
        double r = rng.uniform(3, 6.5);
        circle(cr, x, y, r);
        setColor(cr, hex(0xA0522D, 0.8));
        cairo_fill(cr);
        circle(cr, x - r * 0.2, y + r * 0.2, r * 0.45);
        setColor(cr, hex(0xC97A50, 0.7));
        cairo_fill(cr);
        ++placed;
    }
}

// Fills a crescent with tips at x - 56 and x + 56. In the middle its upper edge is at y - 2.5 and
// its lower edge at y - 19, as a curve of this kind gets three quarters of the way to its control
// points.
void underEyeShade(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 56, y + 14);
    cairo_curve_to(cr, x - 30, y - 8, x + 30, y - 8, x + 56, y + 14);
    cairo_curve_to(cr, x + 34, y - 30, x - 34, y - 30, x - 56, y + 14);
    cairo_close_path(cr);
    // The shade fades downwards, from an opacity of 0.75 at the height of the tips to 0.15 at y -
    // 22, just below the crescent's lowest point, so it blends into the cheek.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 14, 0, y - 22);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.2, 0.35, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.2, 0.35, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds a reference of its own, so this gives up only the one from the create
    // call. Leaving it out would leak the pattern.
    cairo_pattern_destroy(p);
}

// One function for three masks: kind 0 is cream, 1 is clay, and any other value falls through to
// honey and lemon. They share the outline, the openings and the shading, and differ in colours and
// surface detail.
void mask(cairo_t* cr, int kind) {
    cairo_save(cr);
    // Makes the ellipses added after the face outline count as holes, so the eyes and the mouth
    // stay free in both the fill and the clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    face::facePath(cr);
    ellipse(cr, face::kLeftEyeX, face::kEyeY + 3, 60, 40);
    ellipse(cr, face::kRightEyeX, face::kEyeY + 3, 60, 40);
    ellipse(cr, 360, 392, 62, 30);
    Rgb base = kind == 0 ? hex(0xFFFDF5) : kind == 1 ? hex(0x9CCC65) : hex(0xF6B93B);
    Rgb edge = kind == 0 ? hex(0xE0D6C2) : kind == 1 ? hex(0x558B2F) : hex(0xC77C0E);
    // The gradient grows from a small circle at (320, 600) to a large one about (360, 525), so the
    // lightest part sits up and to the left of the middle.
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 600, 30, 360, 525, 320);
    Rgb a = lighter(base, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, base.r, base.g, base.b);
    cairo_set_source(cr, p);
    // Keeps the path after filling, because the clip below needs the same shape with the same
    // holes.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip_preserve(cr);
    // Gives seeds 70, 71 and 72, so each mask has its own scatter.
    Rng rng(70 + kind);
    if (kind == 0) {  // cream: soft swirls
        cairo_set_line_width(cr, 7);
        setColor(cr, hex(0xFFFFFF, 0.9));
        for (int i = 0; i < 14; ++i) {
            double x = rng.uniform(200, 520), y = rng.uniform(320, 740);
            // Without a new sub-path, cairo would draw a straight line from the end of the
            // previous swirl to the start of this one.
            cairo_new_sub_path(cr);
            // Ending at 4.5 radians, about 258 degrees, leaves the circle open so that it looks
            // like a stroke of cream.
            cairo_arc(cr, x, y, rng.uniform(14, 30), 0, 4.5);
        }
        cairo_stroke(cr);
    } else if (kind == 1) {  // clay: speckles and crackle lines
        for (int i = 0; i < 160; ++i) {
            circle(cr, rng.uniform(180, 540), rng.uniform(300, 750), rng.uniform(1.2, 3));
        }
        setColor(cr, hex(0x689F38, 0.8));
        cairo_fill(cr);
        setColor(cr, hex(0xDCEDC8, 0.8));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 20; ++i) {
            double x = rng.uniform(200, 520), y = rng.uniform(320, 740);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 10, y + 10, x + 20, y - 5, x + 30, y + 4);
        }
        cairo_stroke(cr);
    } else {  // honey and lemon: gloss and lemon pulp
        setColor(cr, hex(0xFFFFFF, 0.45));
        cairo_set_line_width(cr, 10);
        for (int i = 0; i < 8; ++i) {
            double x = rng.uniform(210, 500), y = rng.uniform(330, 730);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 20, y + 15, x + 40, y + 15, x + 60, y);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 40; ++i) {
            double x = rng.uniform(190, 530), y = rng.uniform(310, 740);
            ellipse(cr, x, y, rng.uniform(3, 6), rng.uniform(7, 11));
        }
        setColor(cr, hex(0xFFF176, 0.9));
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    setColor(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A drawing kept to a w x h band round the picture's centre: what a tool's picture showed before
// it was given room round it.
std::function<void(cairo_t*)> inBand(double w, double h, std::function<void(cairo_t*)> draw) {
    // Everything is captured by value, the wrapped drawing too, because the returned callback runs
    // after the registering call has ended.
    return [w, h, draw](cairo_t* cr) {
        cairo_save(cr);
        // The band is centred on the origin, so this works for pictures registered with centre (0,
        // 0). A band 50 high on an 80-high canvas leaves (80 - 50) / 2 = 15 clear above and below.
        cairo_rectangle(cr, -w / 2, -h / 2, w, h);
        cairo_clip(cr);
        draw(cr);
        cairo_restore(cr);
    };
}

// Every measure is a share of r, so one drawing serves the eye cover (57), the plate (27) and the
// carried slice (19). With half the rind's outline the reach is 1.03r: 58.7 of the 60 available on
// the largest canvas and 19.6 of 20 on the smallest.
void cucumberSlice(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillStroke(cr, hex(0x2E7D32), hex(0x1B5E20), r * 0.06);
    circle(cr, x, y, r * 0.86);
    fillStroke(cr, hex(0xC5E1A5), hex(0x8BC34A), r * 0.04);
    circle(cr, x, y, r * 0.55);
    setColor(cr, hex(0xE6F4C8));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven seeds on a circle of 0.35r, inside the pale core of 0.55r. Only their positions
        // turn with the angle; the ellipses themselves stay upright.
        double a = i * 2 * M_PI / 7;
        ellipse(cr, x + r * 0.35 * std::cos(a), y + r * 0.35 * std::sin(a), r * 0.07, r * 0.11);
    }
    setColor(cr, hex(0xF1F8E9));
    cairo_fill(cr);
    gloss(cr, x - r * 0.3, y + r * 0.35, r * 0.35, r * 0.2, 0.5);
}

// A translucent black ellipse for the ground shadow. Callers draw it before the tool, so that the
// tool covers its upper part.
void shadow(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    setColor(cr, hex(0x000000, 0.18));
    cairo_fill(cr);
}

// Stacks the parts upwards from y -68: body to 36, collar to 52, then a pump or a cap. The pump is
// the taller at 71, which with its outline still fits under the canvas top at 75.
void bottle(cairo_t* cr, const Rgb& c, const std::string& label, bool pump) {
    shadow(cr, 4, -66, 34, 7);
    roundRect(cr, -32, -68, 64, 104, 18);
    fillGradientStroke(cr, lighter(c, 0.2), darker(c, 0.1), -68, 36, kInk, 3);
    roundRect(cr, -24, -40, 48, 46, 8);
    fillStroke(cr, hex(0xFFFFFF), darker(c, 0.3), 2);
    // The label colour is a much darker shade of the bottle's own, so a new bottle colour needs no
    // second choice.
    text(cr, label, 0, -17, 11, darker(c, 0.45), {}, 0);
    circle(cr, -8, -28, 4);
    circle(cr, 8, -30, 3);
    setColor(cr, withAlpha(lighter(c, 0.3), 0.9));
    cairo_fill(cr);
    roundRect(cr, -14, 36, 28, 16, 4);
    fillStroke(cr, hex(0xFFFFFF), kInk, 3);
    if (pump) {
        roundRect(cr, -5, 52, 10, 12, 2);
        fillStroke(cr, hex(0xEEEEEE), kInk, 2.5);
        // The spout overlaps the stem by 2 units (62 against 64) and reaches from x -22 to 8, so
        // it points to the left.
        roundRect(cr, -22, 62, 30, 9, 4);
        fillStroke(cr, hex(0xFFFFFF), kInk, 2.5);
    } else {
        roundRect(cr, -18, 52, 36, 18, 6);
        fillStroke(cr, darker(c, 0.2), kInk, 3);
    }
    gloss(cr, -18, 0, 8, 28, 0.55);
}

// The dry and the running shower come from the same code and differ only in the last block, so the
// tool itself is identical in both pictures.
void showerHead(cairo_t* cr, const Rgb& c, bool water) {
    shadow(cr, 30, -66, 30, 6);
    // hose and handle from the lower right to the head at the upper left
    setColor(cr, hex(0x9E9E9E));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 62, -70);
    cairo_curve_to(cr, 70, -40, 60, -40, 50, -50);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 55, -60);
    cairo_line_to(cr, 35, -64);
    cairo_line_to(cr, -12, 18);
    cairo_line_to(cr, 4, 28);
    cairo_close_path(cr);
    fillGradientStroke(cr, lighter(c, 0.25), darker(c, 0.1), -64, 28, kInk, 3);
    // head, its face turned down and left
    cairo_save(cr);
    cairo_translate(cr, -28, 40);
    cairo_rotate(cr, 0.6);
    ellipse(cr, 0, 0, 40, 24);
    fillGradientStroke(cr, lighter(c, 0.35), c, -24, 24, kInk, 3);
    ellipse(cr, 0, -6, 33, 14);
    fillStroke(cr, hex(0xE0E0E0), kInk, 2.5);
    setColor(cr, hex(0x607D8B));
    for (int i = -2; i <= 2; ++i) {
        circle(cr, i * 11, -6, 2.4);
        // The second row has holes only for i = -1, 0 and 1, set between those of the first, which
        // makes 5 + 3 = 8.
        if (std::abs(i) < 2) circle(cr, i * 11 + 5, -11, 2);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, -36, 52, 16, 7, 0.6);
    if (water) {
        Rgb w = hex(0x4FC3F7, 0.85);
        setColor(cr, w);
        cairo_set_line_width(cr, 3.5);
        // Six jets start along a slanted line below the head, and each goes 22 left and 50 down.
        // The first ends at x -72, close to the canvas edge at -75, so longer jets would be cut
        // off.
        for (int i = 0; i < 6; ++i) {
            double sx = -50 + i * 9, sy = 22 - i * 7;
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx - 22, sy - 50);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 7; ++i) {
            // The remainder gives heights of -36, -44 and -52 in turn, which keeps the drops from
            // forming a straight row.
            circle(cr, -66 + i * 9, -36 - (i % 3) * 8, 3.2);
        }
        fillStroke(cr, hex(0xB3E5FC), hex(0x0288D1), 1.2);
    }
}

// Draws the brush lying along the x axis, bristles first, and lets the rotation point the handle
// to angleDeg. len runs from the bristle tip to about the end of the handle and must exceed
// bristleLen + 1.1 * width, or the handle folds back over the ferrule.
void brushShape(cairo_t* cr, const Rgb& handle, const Rgb& bristles, double angleDeg, double len,
                double width, double bristleLen) {
    // bristle tip at the origin, handle towards angleDeg
    cairo_save(cr);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    // Puts the origin within the bristles, 55 percent of the way from the tip: for 30-long
    // bristles the tip lies 16.5 behind it and the ferrule starts 13.5 ahead. The centre of the
    // canvas is therefore the part that paints.
    cairo_translate(cr, -bristleLen * 0.55, 0);
    // bristles
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -width * 0.3);
    cairo_curve_to(cr, bristleLen * 0.3, -width * 0.6, bristleLen * 0.8, -width * 0.6, bristleLen,
                   -width * 0.5);
    cairo_line_to(cr, bristleLen, width * 0.5);
    cairo_curve_to(cr, bristleLen * 0.8, width * 0.6, bristleLen * 0.3, width * 0.6, 0, width * 0.3);
    cairo_close_path(cr);
    fillStroke(cr, bristles, darker(bristles, 0.4), 2.5);
    // ferrule
    roundRect(cr, bristleLen, -width * 0.5, width * 0.8, width, 3);
    fillGradientStroke(cr, hex(0xECEFF1), hex(0x90A4AE), -width * 0.5, width * 0.5, kInk, 2.5);
    // handle
    cairo_new_path(cr);
    // The handle starts where the ferrule ends: bristles of 30 and a width of 22 give 30 + 17.6 =
    // 47.6.
    double hx = bristleLen + width * 0.8;
    cairo_move_to(cr, hx, -width * 0.4);
    cairo_line_to(cr, len - width * 0.3, -width * 0.25);
    // The half circle has the radius of the handle's half width there, so it joins the lower and
    // the upper edge without a step.
    cairo_arc(cr, len - width * 0.3, 0, width * 0.25, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, hx, width * 0.4);
    cairo_close_path(cr);
    fillStroke(cr, handle, kInk, 2.5);
    cairo_restore(cr);
}

// All parts scale with w and h. The rim is drawn after the body to cover its open top at h * 0.12,
// and the contents after the rim, a little smaller, so that a ring of bowl stays visible.
void bowl(cairo_t* cr, const Rgb& bowlColour, const Rgb& content, double w, double h) {
    shadow(cr, 0, -h * 0.45, w * 0.45, h * 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, h * 0.12);
    cairo_curve_to(cr, -w / 2, -h * 0.45, w / 2, -h * 0.45, w / 2, h * 0.12);
    cairo_close_path(cr);
    fillGradientStroke(cr, lighter(bowlColour, 0.3), darker(bowlColour, 0.1), -h * 0.4, h * 0.12, kInk, 3);
    ellipse(cr, 0, h * 0.12, w / 2, h * 0.16);
    fillStroke(cr, lighter(bowlColour, 0.45), kInk, 3);
    ellipse(cr, 0, h * 0.13, w * 0.42, h * 0.11);
    fillStroke(cr, content, darker(content, 0.25), 2);
    gloss(cr, -w * 0.15, h * 0.16, w * 0.15, h * 0.05, 0.7);
    gloss(cr, -w * 0.3, -h * 0.1, w * 0.06, h * 0.14, 0.5);
}

// Both arms come from one outline, mirrored by s, and the end piece goes on last to hide where
// they meet.
void tweezers(cairo_t* cr, bool closed) {
    shadow(cr, 6, -16, 100, 5);
    // Half the gap at the tips: 12 leaves them 24 apart, 2 leaves 4. Only the points at x 20 and
    // -100 depend on it, so the end held in the hand stays still as the tweezers close.
    double spread = closed ? 2 : 12;
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 100, s * 3);
        cairo_line_to(cr, 20, s * (spread + 6));
        cairo_line_to(cr, -100, s * spread);
        cairo_line_to(cr, -100, s * (spread + 5));
        cairo_line_to(cr, 20, s * (spread + 12));
        cairo_line_to(cr, 104, s * 9);
        cairo_close_path(cr);
        fillGradientStroke(cr, hex(0xF8BBD0), hex(0xEC407A), -20, 20, kInk, 2.5);
    }
    roundRect(cr, 86, -10, 22, 20, 6);
    fillStroke(cr, hex(0xAD1457), kInk, 2.5);
    if (closed) {
        star(cr, -104, 0, 9, 3.5, 4);
        fillStroke(cr, hex(0xFFF59D), hex(0xF9A825), 1.5);
    }
}

}  // namespace

// Pack::build may run these jobs well after this function has returned, so the callbacks copy the
// locals they use. Order counts only for reading, as each picture is drawn on a canvas of its own.
void addSalon(Pack& pack) {
    pack.jpg("makeover-background.jpg",
             "salon wall with a big gold-framed mirror, shelves with bottles, lamps", 768, 1024,
             salonBackground);
    // close-ups: charac-4 diana, charac-3 anna, charac-2 eliza, charac-1 lucy
    for (int i = 0; i < 4; ++i) {
        // The callback below keeps a reference to this girl and runs after the loop, so girl(i)
        // has to refer to an object that lives on.
        const Girl& g = girl(i);
        std::string name = "charac-" + std::to_string(4 - i) + ".png";
        // A 768 by 1024 canvas centred on (384, 512) covers exactly x 0 to 768 and y 0 to 1024, so
        // the portrait's coordinates are also the picture's pixels.
        pack.png(name,
                 std::string("close-up of ") + g.label +
                     " in a salon cape; face x 180-540, y 300-750, eyes at (250,560) "
                     "and (460,560)",
                 768, 1024, 384, 512, [&g](cairo_t* cr) { drawPortrait(cr, g); });
    }
    // pngFit sizes the canvas to the drawing, but the centre is fixed here. Moving a spot may
    // change the picture's size, while its middle stays at (360, 540) on the face.
    pack.pngFit("FACE-BLACKAG.png", "dull skin and blackheads over the whole face (eyes and mouth clear)",
                360, 540, faceBlackag);
    pack.pngFit("FACE-DOT.png", "brown spots over the cheeks, nose and chin", 360, 460, faceDots);
    pack.pngFit("LEFT.png", "dark shade under the left eye", 257, 532,
                [](cairo_t* cr) { underEyeShade(cr, 252, 530); });
    pack.pngFit("RIGHT.png", "dark shade under the right eye", 465, 532,
                [](cairo_t* cr) { underEyeShade(cr, 462, 530); });
    pack.png("PIMPALS.png", "a red pimple with a white head", 28, 28, 0, 0, [](cairo_t* cr) {
        // The small circle is set off to (-2, 2), which moves the bright spot up and to the left
        // and makes the pimple look raised.
        cairo_pattern_t* p = cairo_pattern_create_radial(-2, 2, 1, 0, 0, 13);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.55, 0.5, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.9, 0.25, 0.25, 1);
        // The last stop is fully transparent, so the red fades out into whatever skin is
        // underneath.
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.3, 0.3, 0);
        cairo_set_source(cr, p);
        circle(cr, 0, 0, 13);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        circle(cr, -1, 1, 4);
        setColor(cr, hex(0xFFF8E1));
        cairo_fill(cr);
    });
    pack.png("PIMPALS-DOT.png", "a flat brown-red pimple mark", 24, 24, 0, 0, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 1, 0, 0, 11);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.6, 0.25, 0.18, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.25, 0.18, 0);
        cairo_set_source(cr, p);
        circle(cr, 0, 0, 11);
        cairo_fill(cr);
    });
    // One fixed canvas for the three hair pictures: the scene swaps them on one sprite, which keeps
    // the first picture's rectangle, and tests the shower against that box.
    pack.png("wash-hair.png", "wet hair: darkening sheen, wet strands and drops over the hair; face clear",
             700, 1004, 392, 462, washHair);
    pack.png("dryar-hair.png", "dry, shiny hair: light strands and sparkles over the hair; face clear", 700,
             1004, 392, 462, dryHair);
    pack.png("towel-hair.png", "a pink towel wrapped over the top of the head", 700, 1004, 392, 462,
             towelHair);
    // This canvas differs from the three above but shares their left and top edges: 450 - 408 = 42
    // and 550 + 414 = 964.
    pack.png("cundis.png", "creamy conditioner foam with bubbles over the hair; face clear", 816, 828, 450,
             550, conditionerFoam);
    pack.png("Spa_shampoo_particle.png", "a small cluster of shampoo foam (shown 5x)", 32, 32, 0, 0,
             [](cairo_t* cr) { foamBlob(cr, 0, 0, 14, 5, 1.0); });
    // The three masks share the centre (354, 580), so they lie on the same place on the face; only
    // the kind passed to mask changes.
    pack.pngFit("Cream1.png", "white face cream over the face, eyes and mouth clear", 354, 580,
                [](cairo_t* cr) { mask(cr, 0); });
    pack.pngFit("Bauty-mask1.png", "green clay beauty mask over the face, eyes and mouth clear", 354, 580,
                [](cairo_t* cr) { mask(cr, 1); });
    pack.pngFit("Honey-Lema1.png", "golden honey-lemon mask over the face, eyes and mouth clear", 354, 580,
                [](cairo_t* cr) { mask(cr, 2); });
    pack.png("character-cucumber.png", "a big cucumber slice that covers an eye", 120, 120, 0, 0,
             [](cairo_t* cr) { cucumberSlice(cr, 0, 0, 57); });

    // stray eyebrow hairs, each at its own point
    struct Group {
        // Used as a printf format, so it must hold exactly one %d.
        const char* pattern;
        int count;
        // Room for the longest group; shorter ones leave the other slots at zero, and the loop
        // stops at count before it reads them.
        double pts[6][2];
        // 1 for hairs that stick up, -1 for hairs that hang down; it flips the curve and also
        // selects the description.
        double dir;
    };
    const Group groups[4] = {
        {"Upr-Hai-%d.png", 6, {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648}, {190, 644}}, 1},
        {"Dawonr-Hai-%d.png", 4, {{285, 608}, {265, 616}, {240, 622}, {210, 624}}, -1},
        {"Up-Hair-%d.png", 5, {{400, 640}, {420, 652}, {440, 664}, {460, 670}, {480, 672}}, 1},
        {"Dawonn-Hair-%d.png", 4, {{410, 615}, {440, 635}, {470, 647}, {500, 654}}, -1},
    };
    for (const Group& gr : groups) {
        for (int i = 0; i < gr.count; ++i) {
            char name[64];
            // File names count from 1, the points from 0. The buffer is reused on each pass, which
            // works because pngFit takes the name as a std::string and so has its own copy.
            std::snprintf(name, sizeof name, gr.pattern, i + 1);
            double x = gr.pts[i][0], y = gr.pts[i][1], d = gr.dir;
            // Neighbouring hairs lean opposite ways, -4 for even i and 4 for odd, so that they
            // look unruly.
            double lean = (i % 2 ? 4 : -4);
            pack.pngFit(
                name, d > 0 ? "a stray eyebrow hair sticking up" : "a stray eyebrow hair hanging down", x, y,
                [=](cairo_t* cr) {
                    setColor(cr, hex(0x3B2318));
                    cairo_set_line_width(cr, 3.2);
                    // Draws from root to tip, with d choosing the direction. The first hair, at
                    // (290, 634) with d = 1 and lean = -4, runs from (292, 623) up to (286, 645).
                    cairo_move_to(cr, x - lean * 0.5, y - d * 11);
                    cairo_curve_to(cr, x + lean, y - d * 3, x - lean, y + d * 4, x + lean, y + d * 11);
                    cairo_stroke(cr);
                });
        }
    }

    // strip background
    pack.png("products-panel.png", "the tool strip's pink shelf along the bottom", 772, 164, 385, 80,
             [](cairo_t* cr) {
                 roundRect(cr, 0, 2, 768, 158, 26);
                 fillGradientStroke(cr, hex(0xF8BBD0), hex(0xEC8FB4), 2, 160, hex(0xAD1457), 4);
                 roundRect(cr, 10, 130, 748, 20, 10);
                 setColor(cr, hex(0xFFFFFF, 0.45));
                 cairo_fill(cr);
                 // Nine studs from x 40 to 40 + 8 * 86 = 728, which leaves the same 40 at both
                 // ends of the 768-wide shelf.
                 for (int i = 0; i < 9; ++i) {
                     circle(cr, 40 + i * 86, 16, 5);
                 }
                 setColor(cr, hex(0xFFFFFF, 0.6));
                 cairo_fill(cr);
             });

    // tools (each centred on its page point; tips at the offsets the salon moves their markers to)
    pack.png("panel-shampoo.png", "a pink shampoo bottle with a pump", 90, 150, 0, 0,
             [](cairo_t* cr) { bottle(cr, hex(0xF48FB1), "SHAMPOO", true); });
    pack.png("panel-conditioner.png", "a violet conditioner bottle", 90, 150, 0, 0,
             [](cairo_t* cr) { bottle(cr, hex(0xB39DDB), "SOFT", false); });
    const uint32_t showerColours[4] = {0xF48FB1, 0x64B5F6, 0x81C784, 0xFFB74D};
    for (int k = 1; k <= 4; ++k) {
        Rgb c = hex(showerColours[k - 1]);
        pack.png("Panel-Shower" + std::to_string(k) + ".png", "a hand shower head, head at the upper left",
                 150, 150, 0, 0, [c](cairo_t* cr) { showerHead(cr, c, false); });
        // Same canvas and centre as the dry shower of this colour, so exchanging one picture for
        // the other does not shift the tool.
        pack.png("Water-Shower" + std::to_string(k) + ".png", "the same hand shower spraying water", 150, 150,
                 0, 0, [c](cairo_t* cr) { showerHead(cr, c, true); });
    }
    pack.png("panel-dryer.png", "a hair dryer, nozzle to the left", 170, 130, 0, 0, [](cairo_t* cr) {
        shadow(cr, 10, -60, 50, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 5, 8);
        cairo_line_to(cr, 30, 8);
        cairo_line_to(cr, 38, -58);
        cairo_line_to(cr, 16, -58);
        cairo_close_path(cr);
        fillGradientStroke(cr, hex(0xCE93D8), hex(0x8E24AA), -58, 8, kInk, 3);
        roundRect(cr, -48, 12, 110, 50, 25);
        fillGradientStroke(cr, hex(0xE1BEE7), hex(0xAB47BC), 12, 62, kInk, 3);
        // The nozzle flares towards its mouth, from 34 high at the barrel to 46 at x -80.
        cairo_new_path(cr);
        cairo_move_to(cr, -46, 20);
        cairo_line_to(cr, -80, 14);
        cairo_line_to(cr, -80, 60);
        cairo_line_to(cr, -46, 54);
        cairo_close_path(cr);
        fillStroke(cr, hex(0x7B1FA2), kInk, 3);
        circle(cr, 40, 37, 16);
        fillStroke(cr, hex(0xF3E5F5), kInk, 2.5);
        // Four fan blades a quarter turn apart; the extra 0.4 radian tilts them off the axes, and
        // their length of 12 stays inside the hub's radius of 16.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 40, 37);
            cairo_line_to(cr, 40 + 12 * std::cos(i * M_PI / 2 + 0.4), 37 + 12 * std::sin(i * M_PI / 2 + 0.4));
        }
        setColor(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        gloss(cr, -10, 50, 36, 6, 0.6);
        roundRect(cr, 14, -20, 10, 14, 3);
        fillStroke(cr, hex(0xFF5252), kInk, 2);
    });
    // One lambda draws both states of the towel on the same shadow. It is a local, so the
    // callbacks below capture a copy of it.
    auto towel = [](cairo_t* cr, bool open) {
        shadow(cr, 0, -44, 64, 6);
        if (!open) {
            // Layers from the bottom up, each 26 high and 8 narrower than the one below: 124, 116
            // and 108. The middle one is white.
            for (int i = 0; i < 3; ++i) {
                roundRect(cr, -62 + i * 4, -40 + i * 26, 124 - i * 8, 26, 12);
                fillStroke(cr, i == 1 ? hex(0xFFFFFF) : hex(0xF48FB1), hex(0xAD1457), 3);
            }
            setColor(cr, hex(0xFFFFFF, 0.7));
            cairo_set_line_width(cr, 4);
            // The stripes lie at the mid-height of the two pink layers: -40 + 13 = -27 and 12 + 13
            // = 25. On the white one they would not show.
            cairo_move_to(cr, -50, -27);
            cairo_line_to(cr, 50, -27);
            cairo_move_to(cr, -46, 25);
            cairo_line_to(cr, 46, 25);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, -68, 40);
            cairo_curve_to(cr, -30, 50, 30, 30, 68, 42);
            cairo_curve_to(cr, 60, 0, 72, -20, 62, -44);
            cairo_curve_to(cr, 20, -34, -20, -50, -62, -40);
            cairo_curve_to(cr, -72, -10, -60, 10, -68, 40);
            cairo_close_path(cr);
            fillGradientStroke(cr, hex(0xF8BBD0), hex(0xF06292), -44, 44, hex(0xAD1457), 3);
            setColor(cr, hex(0xFFFFFF, 0.7));
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, -60, 24);
            cairo_curve_to(cr, -20, 32, 20, 16, 62, 26);
            cairo_move_to(cr, -58, -24);
            cairo_curve_to(cr, -20, -34, 20, -20, 60, -28);
            cairo_stroke(cr);
        }
    };
    pack.png("panel-towel.png", "a stack of folded pink towels", 150, 100, 0, 0,
             [towel](cairo_t* cr) { towel(cr, false); });
    pack.png("character-towel.png", "a pink towel held open", 150, 100, 0, 0,
             [towel](cairo_t* cr) { towel(cr, true); });
    pack.png("buttey-cream.png", "a bowl of green beauty-mask clay", 150, 90, 0, 0,
             [](cairo_t* cr) { bowl(cr, hex(0x4DD0E1), hex(0x9CCC65), 140, 80); });
    pack.png("buttey-cream2.png", "a bowl of white face cream", 150, 90, 0, 0,
             [](cairo_t* cr) { bowl(cr, hex(0xF06292), hex(0xFFFDF5), 140, 80); });
    pack.png("Honey-Lemone.png", "a bowl of honey with a lemon slice", 150, 110, 0, 0, [](cairo_t* cr) {
        bowl(cr, hex(0xFFCC80), hex(0xF6B93B), 140, 80);
        cairo_save(cr);
        cairo_translate(cr, 44, 26);
        circle(cr, 0, 0, 24);
        fillStroke(cr, hex(0xFFEB3B), hex(0xF9A825), 3);
        circle(cr, 0, 0, 19);
        setColor(cr, hex(0xFFF9C4));
        cairo_fill(cr);
        setColor(cr, hex(0xFBC02D));
        cairo_set_line_width(cr, 2);
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 19 * std::cos(i * M_PI / 4), 19 * std::sin(i * M_PI / 4));
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        roundRect(cr, -40, 20, 10, 36, 5);
        fillStroke(cr, hex(0xA1887F), kInk, 2);
    });
    pack.png("bru.png", "a flat mask brush, bristles at its centre", 130, 130, 0, 0,
             [](cairo_t* cr) { brushShape(cr, hex(0x4DD0E1), hex(0x9CCC65), 45, 90, 22, 30); });
    pack.png("brus2.png", "a cream brush, bristles at its centre", 130, 130, 0, 0,
             [](cairo_t* cr) { brushShape(cr, hex(0xF06292), hex(0xFFF8E1), 45, 90, 26, 32); });
    // The honey brush, the tweezers and the shade stick act through their tips (hidden markers of
    // their own), so their pictures carry a transparent margin above and below: a box a child's
    // finger finds (80 high), the tool drawn where and as it always was (in its old band).
    pack.png("Brush-With-Sado.png",
             "a honey brush with its shadow, bristles to the left (clear above and below)", 150, 80, 0, 0,
             inBand(150, 50, [](cairo_t* cr) {
                 shadow(cr, 6, -18, 66, 4);
                 cairo_save(cr);
                 // The tool is drawn about the bristles, so it is moved left to fit: the tip comes
                 // to -42 - 17.6 = -59.6 and the handle ends near 51, both within the 75 on either
                 // side.
                 cairo_translate(cr, -42, 2);
                 brushShape(cr, hex(0xFFB74D), hex(0xF6B93B), 0, 112, 22, 32);
                 cairo_restore(cr);
             }));
    pack.png("Penal-Steam.png", "a facial steamer, its nozzle at the upper left", 170, 190, 0, 0,
             [](cairo_t* cr) {
                 shadow(cr, 30, -90, 50, 6);
                 roundRect(cr, -6, -92, 76, 22, 10);
                 fillStroke(cr, hex(0x90A4AE), kInk, 3);
                 roundRect(cr, 24, -72, 12, 120, 5);
                 fillStroke(cr, hex(0xCFD8DC), kInk, 3);
                 roundRect(cr, 6, -50, 48, 56, 14);
                 fillGradientStroke(cr, hex(0xB3E5FC), hex(0x4FC3F7), -50, 6, kInk, 3);
                 gloss(cr, 18, -20, 8, 18, 0.6);
                 cairo_new_path(cr);
                 cairo_move_to(cr, 30, 46);
                 cairo_curve_to(cr, 30, 80, -10, 80, -30, 64);
                 setColor(cr, kInk);
                 cairo_set_line_width(cr, 14);
                 // Two strokes along one path make an outlined tube: 14 wide in ink, then 9 wide
                 // in light grey, which leaves 2.5 of ink on each side. The first has to preserve
                 // the path for the second.
                 cairo_stroke_preserve(cr);
                 setColor(cr, hex(0xECEFF1));
                 cairo_set_line_width(cr, 9);
                 cairo_stroke(cr);
                 cairo_save(cr);
                 cairo_translate(cr, -50, 52);
                 cairo_rotate(cr, 0.5);
                 cairo_new_path(cr);
                 cairo_move_to(cr, 12, 12);
                 cairo_line_to(cr, -28, 22);
                 cairo_line_to(cr, -28, -22);
                 cairo_line_to(cr, 12, -12);
                 cairo_close_path(cr);
                 fillGradientStroke(cr, hex(0xFFFFFF), hex(0xB0BEC5), -22, 22, kInk, 3);
                 cairo_restore(cr);
                 for (int i = 0; i < 3; ++i) {
                     cairo_move_to(cr, -78 + i * 10, 62 + i * 6);
                     cairo_curve_to(cr, -90 + i * 10, 72 + i * 6, -70 + i * 10, 80 + i * 6, -82 + i * 10,
                                    90 + i * 6);
                 }
                 setColor(cr, hex(0xB0BEC5, 0.9));
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
             });
    pack.png("pimple-remover-with-Sado.png",
             "a pimple remover stick with a loop at its upper-left end, with shadow", 210, 90, 0, 0,
             [](cairo_t* cr) {
                 // The shadow is a plain line a little below the stick, drawn first so that the
                 // stick covers it where they meet.
                 cairo_move_to(cr, 92, -36);
                 cairo_line_to(cr, -84, 14);
                 setColor(cr, hex(0x000000, 0.15));
                 cairo_set_line_width(cr, 10);
                 cairo_stroke(cr);
                 cairo_move_to(cr, 95, -28);
                 cairo_line_to(cr, -86, 24);
                 setColor(cr, kInk);
                 cairo_set_line_width(cr, 11);
                 cairo_stroke_preserve(cr);
                 setColor(cr, hex(0xB0BEC5));
                 cairo_set_line_width(cr, 7);
                 cairo_stroke(cr);
                 roundRect(cr, 30, -28, 60, 22, 9);
                 cairo_new_path(cr);
                 cairo_save(cr);
                 cairo_translate(cr, 58, -14);
                 cairo_rotate(cr, 0.27);
                 roundRect(cr, -34, -9, 68, 18, 8);
                 fillStroke(cr, hex(0x26C6DA), kInk, 2.5);
                 cairo_restore(cr);
                 // The loop is stroked twice, like the stick, and not filled, so the skin shows
                 // through it.
                 circle(cr, -95, 30, 9);
                 setColor(cr, kInk);
                 cairo_set_line_width(cr, 6);
                 cairo_stroke_preserve(cr);
                 setColor(cr, hex(0xECEFF1));
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
             });
    pack.png("Pimpal-Dot-Remover-Stik With Sado.png",
             "a mark remover stick with a soft pad at its upper-left tip", 90, 70, 0, 0, [](cairo_t* cr) {
                 cairo_move_to(cr, 38, -30);
                 cairo_line_to(cr, -26, 12);
                 setColor(cr, hex(0x000000, 0.15));
                 cairo_set_line_width(cr, 8);
                 cairo_stroke(cr);
                 cairo_move_to(cr, 38, -24);
                 cairo_line_to(cr, -28, 18);
                 setColor(cr, kInk);
                 cairo_set_line_width(cr, 10);
                 cairo_stroke_preserve(cr);
                 setColor(cr, hex(0xFFF176));
                 cairo_set_line_width(cr, 6);
                 cairo_stroke(cr);
                 // Comes last so that the pad covers the stick's end: (-28, 18) is about 6 units
                 // from the pad's centre, inside its radius of 9.
                 circle(cr, -33, 22, 9);
                 fillStroke(cr, hex(0xFFFFFF), kInk, 2.5);
             });
    // Both tweezers pictures use the same canvas and band, so the handle end stays in place when
    // open changes to closed.
    pack.png("eyebrow-remover-animation-1.png",
             "pink tweezers, open, tips to the left (clear above and below)", 220, 80, 0, 0,
             inBand(220, 50, [](cairo_t* cr) { tweezers(cr, false); }));
    pack.png("eyebrow-remover-animation-2.png",
             "pink tweezers, pinched shut on a hair (clear above and below)", 220, 80, 0, 0,
             inBand(220, 50, [](cairo_t* cr) { tweezers(cr, true); }));
    pack.png("eye-blackag-stick--panel.png",
             "an under-eye concealer stick, tip to the left (clear above and below)", 180, 80, 0, 0,
             inBand(180, 44, [](cairo_t* cr) {
                 shadow(cr, 4, -16, 84, 4);
                 roundRect(cr, -10, -13, 98, 26, 10);
                 fillGradientStroke(cr, hex(0xCE93D8), hex(0x8E24AA), -13, 13, kInk, 2.5);
                 // The gold ring reaches 2 units over the barrel's left end, so no gap opens
                 // between them.
                 roundRect(cr, -40, -11, 32, 22, 4);
                 fillStroke(cr, hex(0xFFD54F), kInk, 2.5);
                 cairo_new_path(cr);
                 cairo_move_to(cr, -40, -9);
                 cairo_curve_to(cr, -70, -9, -88, -4, -88, 0);
                 cairo_curve_to(cr, -88, 4, -70, 9, -40, 9);
                 cairo_close_path(cr);
                 fillStroke(cr, hex(0xF5D0B5), kInk, 2.5);
                 gloss(cr, 30, 5, 40, 4, 0.6);
             }));
    // The plate and both slices are drawn in page coordinates on the same canvas about (480, 80).
    // Laid over one another they line up with no offsets, so a change to one canvas has to be made
    // to all three.
    pack.png("cucumber-pleat.png", "an empty white plate for the cucumber slices", 212, 110, 480, 80,
             [](cairo_t* cr) {
                 shadow(cr, 484, 36, 100, 12);
                 ellipse(cr, 480, 82, 104, 50);
                 fillStroke(cr, hex(0xFFFFFF), hex(0x90A4AE), 3);
                 ellipse(cr, 480, 84, 78, 34);
                 fillStroke(cr, hex(0xF1F8E9), hex(0xC5E1A5), 3);
             });
    pack.png("cucumber-1.png", "a cucumber slice on the left of the plate", 212, 110, 480, 80,
             [](cairo_t* cr) { cucumberSlice(cr, 425, 100, 27); });
    pack.png("cucumber-2.png", "a cucumber slice on the right of the plate", 212, 110, 480, 80,
             [](cairo_t* cr) { cucumberSlice(cr, 530, 100, 27); });
    pack.png("loc.png", "40x40 marker (hidden tips and grab zones); shown as the carried cucumber slice", 40,
             40, 0, 0, [](cairo_t* cr) { cucumberSlice(cr, 0, 0, 19); });
    pack.png("fire.png", "a soft round white brush with alpha fall-off", 24, 24, 0, 0, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 12);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        // Stays at least 0.9 opaque out to 6.6 units, then falls to nothing at 12, which gives the
        // brush a solid middle and a soft rim.
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        // Paints the whole square. Beyond radius 12 a cairo gradient goes on with its last stop,
        // which is fully transparent here, so the corners stay clear.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

}  // namespace gen
