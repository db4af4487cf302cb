// Splash, home screen, girl selection, the alert and the buttons shared by several scenes.
#include <cmath>
#include <string>

#include "Girls.h"
#include "Pack.h"
#include "Shapes.h"

namespace gen {

namespace {

// Paints with cairo the placeholder pictures for the front of the game and passes them to a Pack.
// addFrontScenes gives the Pack a file name, a description, a size and a drawing function for each
// picture; the larger drawings are functions of their own, the small ones lambdas. The functions
// share no state but the cairo context they are given. They add shapes to its current path, and
// the next fill or stroke uses that path up, so the order of calls decides both what is painted
// together and what lies on top. kInk is the dark outline colour that several drawings have in
// common.
const Rgb kInk = hex(0x4A2C3A);

// Every third shape is a heart, the others are stars with 4 points for odd i and 5 for even i. The
// seed fixes the whole pattern, and each shape takes x, y and r from the generator in that order,
// so adding or moving a draw rearranges everything after it.
void sparkleField(cairo_t* cr, int w, int h, uint64_t seed, int count, const Rgb& c) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(5, 14);
        if (i % 3 == 0)
            heart(cr, x, y, r * 1.3);
        else
            star(cr, x, y, r, r * 0.4, i % 2 ? 4 : 5);
    }
    // The loop only gathers paths; this single fill paints them together, so a translucent colour
    // is not laid twice where shapes overlap.
    setColor(cr, c);
    cairo_fill(cr);
}

// Serves both orientations: the background follows w and h, while the emblem and the words keep
// fixed sizes and offsets from (cx, cy). At 768 x 1024 cy is 614, so the star's top is near 774
// and GAMES is centred near 399; at 1024 x 768 cy is 461 and they move to about 621 and 246.
void splash(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The gradient's outer radius is h * 0.8. In landscape that is 614, less than the 664 or so to
    // the lower corners, which simply keep the outer colour because cairo pads gradients beyond
    // their last stop.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h * 0.55, 30, w / 2.0, h * 0.55, h * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.52, 0.86);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    sparkleField(cr, w, h, 3, 40, hex(0xFFFFFF, 0.55));
    double cx = w / 2.0, cy = h * 0.6;
    star(cr, cx, cy + 40, 120, 50, 5);
    fillStroke(cr, hex(0xFFE082), hex(0xF57F17), 8);
    gloss(cr, cx - 30, cy + 80, 50, 30, 0.6);
    text(cr, "Veltrano", cx, cy - 130, 96, hex(0xFFFFFF), hex(0x8E24AA), 12);
    text(cr, "GAMES", cx, cy - 215, 44, hex(0x8E24AA), hex(0xFFFFFF), 6);
}

// Painted from back to front: wall, curtains, sparkles, rail and dresses, then the floor strip
// over the bottom.
void home(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    // An empty Rgb is opaque black by its defaults, so it is the zero width that leaves the wall
    // without an outline.
    fillGradientStroke(cr, hex(0xFFD1E8), hex(0xC9A7F0), 0, 1024, {}, 0);
    // a dressing room: curtains, a clothes rail, a vanity mirror
    for (int side : {0, 1}) {
        // One outline serves both curtains: x0 is the window edge and s the direction inwards, so
        // the right one is a mirror image. Each is 190 wide at the top and narrows to 60 at y 160.
        cairo_new_path(cr);
        double x0 = side ? 768 : 0, s = side ? -1 : 1;
        cairo_move_to(cr, x0, 1024);
        cairo_line_to(cr, x0 + s * 190, 1024);
        cairo_curve_to(cr, x0 + s * 120, 800, x0 + s * 160, 500, x0 + s * 60, 160);
        cairo_line_to(cr, x0, 160);
        cairo_close_path(cr);
        fillGradientStroke(cr, hex(0xEC407A), hex(0xAD1457), 160, 1024, hex(0x880E4F), 4);
        setColor(cr, hex(0xFFFFFF, 0.25));
        cairo_set_line_width(cr, 10);
        // The three folds start 40, 80 and 120 from the edge and draw together to 12, 24 and 36,
        // which keeps them inside the narrow lower end of the curtain.
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, x0 + s * i * 40, 1024);
            cairo_curve_to(cr, x0 + s * i * 30, 800, x0 + s * i * 35, 500, x0 + s * i * 12, 170);
        }
        cairo_stroke(cr);
    }
    sparkleField(cr, 768, 1024, 5, 36, hex(0xFFFFFF, 0.6));
    // Rail with little dresses in the band between the title (its lowest ink near y 590) and the
    // play button (scaled 1 x 0.8 at (384, 350), so its top is at y 446).
    const double railY = 568, hemY = 484;
    setColor(cr, hex(0xB0BEC5));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 170, railY);
    cairo_line_to(cr, 600, railY);
    cairo_stroke(cr);
    // One colour per dress; the loop below indexes this array directly, so its count and the
    // array's size must change together.
    const uint32_t cols[6] = {0xFF80AB, 0x80D8FF, 0xFFE57F, 0xB9F6CA, 0xEA80FC, 0xFF9E80};
    for (int i = 0; i < 6; ++i) {
        // Dresses are 62 wide at the hem and 72 apart, which leaves 10 between neighbours before
        // the outline. The centres run from 205 to 565, so the hems cover 174 to 596 and stay
        // within the rail's 170 to 600.
        double x = 205 + i * 72;
        // hook
        setColor(cr, hex(0x78909C));
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, x, railY + 4);
        cairo_line_to(cr, x, railY - 10);
        cairo_stroke(cr);
        // a small dress: bodice, waist, flared skirt with a wavy hem
        cairo_new_path(cr);
        cairo_move_to(cr, x - 11, railY - 10);
        cairo_line_to(cr, x + 11, railY - 10);
        cairo_curve_to(cr, x + 13, railY - 22, x + 8, railY - 30, x + 8, railY - 36);
        cairo_curve_to(cr, x + 18, railY - 50, x + 28, railY - 66, x + 31, hemY);
        // Four scallops of 15.5 run from x + 31 back to x - 31, the full hem width. A different
        // count needs a different step, or the left side will not start at the hem's corner. The
        // control points lie 6 below hemY, so the curve itself dips about 4.5.
        for (int k = 0; k < 4; ++k) {
            double x0 = x + 31 - k * 15.5;
            cairo_curve_to(cr, x0 - 4, hemY - 6, x0 - 11.5, hemY - 6, x0 - 15.5, hemY);
        }
        cairo_curve_to(cr, x - 28, railY - 66, x - 18, railY - 50, x - 8, railY - 36);
        cairo_curve_to(cr, x - 8, railY - 30, x - 13, railY - 22, x - 11, railY - 10);
        cairo_close_path(cr);
        fillStroke(cr, hex(cols[i]), kInk, 3);
        // sash at the waist
        roundRect(cr, x - 10, railY - 40, 20, 6, 3);
        setColor(cr, hex(0xFFFFFF, 0.75));
        cairo_fill(cr);
    }
    // Must come last: it covers the curtains' lower ends at y 160, the fold ends at y 170 and the
    // sparkles that fell below y 200.
    cairo_rectangle(cr, 0, 0, 768, 200);
    fillGradientStroke(cr, hex(0xF8BBD0), hex(0xF48FB1), 0, 200, {}, 0);
}

void selectionBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillGradientStroke(cr, hex(0xB3E5FC), hex(0xF8BBD0), 0, 1024, {}, 0);
    Rng rng(9);
    for (int i = 0; i < 12; ++i) {
        double x = rng.uniform(0, 768), y = rng.uniform(0, 1024);
        // Each bubble is filled on its own, so overlaps grow whiter: two layers at 0.18 give about
        // 0.33. Centres may fall near an edge, where the picture cuts the bubble off.
        circle(cr, x, y, rng.uniform(40, 110));
        setColor(cr, hex(0xFFFFFF, 0.18));
        cairo_fill(cr);
    }
    sparkleField(cr, 768, 1024, 10, 40, hex(0xFFFFFF, 0.7));
    text(cr, "Choose a girl", 384, 975, 56, hex(0xFFFFFF), hex(0xD81B60), 8);
}

// Sixteen arcs of a sixteenth turn each meet end to end, alternating between r and 0.78 r, which
// makes eight teeth. cairo_arc draws a line from the current point to its start, and those lines
// form the teeth's sides; the new path keeps a stray line from an older point out. The hub is a
// white disc painted on top, not a hole.
void gear(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        double a0 = i * M_PI / 8;
        double rr = (i % 2) ? r * 0.78 : r;
        cairo_arc(cr, x, y, rr, a0 - M_PI / 16, a0 + M_PI / 16);
    }
    cairo_close_path(cr);
    fillStroke(cr, c, kInk, 3);
    circle(cr, x, y, r * 0.35);
    fillStroke(cr, hex(0xFFFFFF), kInk, 3);
}

// The parts scale with s around (x, y), but not evenly: the body starts 0.55 s to the left, the
// waves reach 0.54 s to the right and the cross 0.6 s. Move x to balance the picture, as the two
// sound buttons do with 40 and 38.
void speaker(cairo_t* cr, double x, double y, double s, bool on) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.55, y - s * 0.2);
    cairo_line_to(cr, x - s * 0.25, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.1, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.1, y + s * 0.5);
    cairo_line_to(cr, x - s * 0.25, y + s * 0.2);
    cairo_line_to(cr, x - s * 0.55, y + s * 0.2);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xFFFFFF), kInk, 3);
    cairo_set_line_width(cr, s * 0.1);
    if (on) {
        setColor(cr, hex(0xFFFFFF));
        for (int i = 1; i <= 2; ++i) {
            // Without a new subpath cairo would join the end of the first wave to the start of the
            // second with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + s * 0.1, y, s * 0.22 * i, -0.8, 0.8);
        }
        cairo_stroke(cr);
    } else {
        setColor(cr, hex(0xFF1744));
        cairo_move_to(cr, x + s * 0.25, y - s * 0.25);
        cairo_line_to(cr, x + s * 0.6, y + s * 0.25);
        cairo_move_to(cr, x + s * 0.25, y + s * 0.25);
        cairo_line_to(cr, x + s * 0.6, y - s * 0.25);
        cairo_stroke(cr);
    }
}

// A darker shape lies under the face. Both end at h - 4, but it starts at y 2 and the face at y 6,
// so it shows only as a lower edge. Corner radii of half the height give round ends, which needs w
// - 8 to be at least h - 6.
void pill(cairo_t* cr, double w, double h, const Rgb& c, const std::string& label, double size) {
    roundRect(cr, 4, 2, w - 8, h - 6, (h - 6) / 2);
    setColor(cr, darker(c, 0.45));
    cairo_fill(cr);
    roundRect(cr, 4, 6, w - 8, h - 10, (h - 10) / 2);
    fillGradientStroke(cr, lighter(c, 0.3), c, 6, h - 4, hex(0xFFFFFF), 4);
    gloss(cr, w * 0.4, h * 0.72, w * 0.3, h * 0.12, 0.55);
    text(cr, label, w / 2, h / 2 + 2, size, hex(0xFFFFFF), darker(c, 0.5), 5);
}

}  // namespace

// Sizes are written twice, once for the Pack and once inside the drawing, and must be changed
// together. Coordinates count up from the bottom left corner of each picture.
void addFrontScenes(Pack& pack) {
    pack.pngPixels("splash_veltrano_portarit.png",
                   "maker's splash: a gold star and the word Veltrano (portrait)", 768, 1024,
                   [](cairo_t* cr) { splash(cr, 768, 1024); });
    pack.pngPixels("splash_veltrano_landscape.png",
                   "maker's splash: a gold star and the word Veltrano (landscape)", 1024, 768,
                   [](cairo_t* cr) { splash(cr, 1024, 768); });
    pack.pngPixels("play_portrait.png", "a green PLAY button", 240, 100,
                   [](cairo_t* cr) { pill(cr, 240, 100, hex(0x66BB6A), "PLAY", 46); });
    pack.pngPixels("bg.png", "home screen: dressing room with pink curtains and a rail of little dresses",
                   768, 1024, home);
    pack.pngPixels("penal.png", "a pink strip with hearts along the bottom of the home screen", 768, 110,
                   [](cairo_t* cr) {
                       roundRect(cr, 0, 0, 768, 100, 30);
                       fillGradientStroke(cr, hex(0xF06292), hex(0xC2185B), 0, 100, hex(0x880E4F), 4);
                       // Eight hearts 96 apart, starting at 48, divide the 768 width evenly and
                       // end at 720, leaving the same 48 at both ends.
                       for (int i = 0; i < 8; ++i) heart(cr, 48 + i * 96, 50, 22);
                       setColor(cr, hex(0xFFFFFF, 0.55));
                       cairo_fill(cr);
                   });
    pack.pngPixels("vexorial-and-dressup.png", "the title: Vexorial, Makeover & Dress Up", 620, 280,
                   [](cairo_t* cr) {
                       roundRect(cr, 40, 30, 540, 90, 45);
                       fillGradientStroke(cr, hex(0xBA68C8), hex(0x7B1FA2), 30, 120, hex(0xFFFFFF), 6);
                       text(cr, "Makeover & Dress Up", 310, 76, 40, hex(0xFFFFFF), hex(0x4A148C), 5);
                       // The word is written twice at the same place and size. The first pass has
                       // the wider white outline, which stays visible as a rim around the second
                       // pass, so the order matters.
                       text(cr, "Vexorial", 310, 190, 118, hex(0xFF80AB), hex(0xFFFFFF), 16);
                       text(cr, "Vexorial", 310, 190, 118, hex(0xFF4F9A), hex(0xAD1457), 5);
                       star(cr, 40, 220, 26, 10, 5);
                       star(cr, 585, 230, 22, 9, 5);
                       fillStroke(cr, hex(0xFFEB3B), hex(0xF57F17), 3);
                   });
    pack.pngPixels("play-button.png", "a big round pink play button", 240, 240, [](cairo_t* cr) {
        buttonDisc(cr, 120, 122, 110, hex(0xFF4F9A));
        cairo_new_path(cr);
        // The triangle's corners average to x 120.7 and y 122, almost the disc's centre. Centring
        // its bounding box instead would make it look shifted to the left.
        cairo_move_to(cr, 92, 70);
        cairo_line_to(cr, 92, 174);
        cairo_line_to(cr, 178, 122);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xFFFFFF), hex(0xAD1457), 5);
    });
    pack.pngPixels("setting1.png", "a settings gear button", 90, 90, [](cairo_t* cr) {
        buttonDisc(cr, 45, 46, 42, hex(0x7E57C2));
        gear(cr, 45, 46, 26, hex(0xFFD54F));
    });
    pack.pngPixels("soundon.png", "a sound-on button (speaker with waves)", 90, 90, [](cairo_t* cr) {
        buttonDisc(cr, 45, 46, 42, hex(0x29B6F6));
        speaker(cr, 40, 46, 44, true);
    });
    pack.pngPixels("sound-of.png", "a sound-off button (speaker crossed out)", 90, 90, [](cairo_t* cr) {
        buttonDisc(cr, 45, 46, 42, hex(0x90A4AE));
        speaker(cr, 38, 46, 44, false);
    });
    pack.pngPixels("share.png", "a share button (three joined dots)", 90, 90, [](cairo_t* cr) {
        buttonDisc(cr, 45, 46, 42, hex(0x66BB6A));
        setColor(cr, hex(0xFFFFFF));
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 58, 64);
        cairo_line_to(cr, 32, 46);
        cairo_line_to(cr, 58, 28);
        cairo_stroke(cr);
        for (auto p : {std::pair{58.0, 64.0}, std::pair{32.0, 46.0}, std::pair{58.0, 28.0}})
            circle(cr, p.first, p.second, 9);
        // The dots are painted after the joining line so that they cover its ends and its bend.
        fillStroke(cr, hex(0xFFFFFF), hex(0x2E7D32), 2);
    });
    pack.pngPixels("more.png", "an orange MORE GAMES button", 140, 80,
                   [](cairo_t* cr) { pill(cr, 140, 80, hex(0xFFA726), "MORE", 30); });
    // The hint's ghost hand (Classes/HintHand.h): its fingertip at (0.30, 0.95) of the picture.
    pack.pngPixels(
        "hint-hand.png", "a white pointing hand, index finger up, fingertip at x 30 y 124", 100, 130,
        [](cairo_t* cr) {
            // Only builds the path. It is called twice because cairo_stroke uses the path up and
            // the fill needs it again.
            auto shapes = [cr] {
                roundRect(cr, 20, 58, 21, 70, 10.5);  // the index finger
                roundRect(cr, 18, 8, 72, 66, 20);     // the palm
                for (auto [x, y] : {std::pair{51.0, 74.0}, std::pair{66.0, 71.0}, std::pair{80.0, 65.0}})
                    circle(cr, x, y, 10);  // the curled fingers
                // The rotation applies only to the thumb. Path points are transformed as they are
                // added, so the restore leaves the thumb in place and returns to plain coordinates
                // for the later stroke.
                cairo_save(cr);
                cairo_translate(cr, 16, 44);
                cairo_rotate(cr, 0.7);
                roundRect(cr, -9, -14, 18, 34, 9);  // the thumb
                cairo_restore(cr);
            };
            shapes();
            setColor(cr, hex(0x37474F));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            // The white fill goes over the stroke and hides the lines where finger, palm and thumb
            // overlap, leaving one outline around the whole hand.
            shapes();
            setColor(cr, hex(0xFFFFFF));
            cairo_fill(cr);
        });

    pack.jpg("bg1.jpg", "girl selection: sky-blue to pink with soft bubbles and 'Choose a girl'", 768, 1024,
             selectionBackground);
    pack.pngPixels("back.png", "a round back button with a left arrow", 76, 76, [](cairo_t* cr) {
        buttonDisc(cr, 38, 39, 35, hex(0xFF7043));
        arrowPath(cr, 37, 39, 40, 180);
        fillStroke(cr, hex(0xFFFFFF), hex(0xBF360C), 2.5);
    });
    for (int i = 0; i < 4; ++i) {
        // The girl's name makes the file name and her label is used for the description, so a
        // label can change without renaming the picture.
        const Girl& g = girl(i);
        pack.pngPixels(std::string(g.name) + ".png",
                       std::string("card of ") + g.label + ": her face and hair, name below", 250, 330,
                       [&g](cairo_t* cr) { drawCard(cr, g, 250, 330); });
    }

    // alert
    pack.pngPixels("alertbg.png", "dark veil over the whole window (shown at opacity 150)", 768, 1024,
                   [](cairo_t* cr) {
                       // The veil is painted fully opaque; the see-through effect comes from the
                       // opacity it is shown with, and a lower alpha here would thin it a second
                       // time.
                       cairo_rectangle(cr, 0, 0, 768, 1024);
                       setColor(cr, hex(0x1A0F24));
                       cairo_fill(cr);
                   });
    pack.pngPixels("alert_body.png", "the alert's rounded pink panel", 500, 300, [](cairo_t* cr) {
        roundRect(cr, 6, 6, 488, 288, 36);
        fillGradientStroke(cr, hex(0xFFF0F6), hex(0xF8BBD0), 6, 294, hex(0xD81B60), 8);
        // A band across the upper part of the panel: it ends at y 276, 18 below the panel's top
        // edge at 294.
        roundRect(cr, 22, 220, 456, 56, 26);
        setColor(cr, hex(0xF48FB1, 0.6));
        cairo_fill(cr);
    });
    // The normal and pressed pictures differ only in colour, so swapping them does not move the
    // button's outline.
    pack.pngPixels("alert_button1.png", "the alert's first button, green", 200, 80,
                   [](cairo_t* cr) { pill(cr, 200, 80, hex(0x66BB6A), "", 10); });
    pack.pngPixels("alert_button1_down.png", "the alert's first button, pressed", 200, 80,
                   [](cairo_t* cr) { pill(cr, 200, 80, hex(0x388E3C), "", 10); });
    pack.pngPixels("alert_button2.png", "the alert's second button, red", 200, 80,
                   [](cairo_t* cr) { pill(cr, 200, 80, hex(0xEF5350), "", 10); });
    pack.pngPixels("alert_button2_down.png", "the alert's second button, pressed", 200, 80,
                   [](cairo_t* cr) { pill(cr, 200, 80, hex(0xC62828), "", 10); });

    // buttons and arrows of the two play scenes
    pack.pngPixels("next.png", "a round arrow button pointing right", 64, 64, [](cairo_t* cr) {
        buttonDisc(cr, 32, 33, 30, hex(0xFF4F9A));
        // The last argument is the direction in degrees, counterclockwise from right: 0 right, 90
        // up, 180 left, -90 down. The arrows on these discs sit one unit off the disc's centre
        // towards where they point, here 33 against 32.
        arrowPath(cr, 33, 33, 34, 0);
        fillStroke(cr, hex(0xFFFFFF), hex(0xAD1457), 2);
    });
    pack.pngPixels("pre.png", "a round arrow button pointing left", 64, 64, [](cairo_t* cr) {
        buttonDisc(cr, 32, 33, 30, hex(0xFF4F9A));
        arrowPath(cr, 31, 33, 34, 180);
        fillStroke(cr, hex(0xFFFFFF), hex(0xAD1457), 2);
    });
    pack.pngPixels("makeover_subnext.png", "a small arrow button pointing down (next items)", 60, 60,
                   [](cairo_t* cr) {
                       buttonDisc(cr, 30, 31, 28, hex(0xAB47BC));
                       arrowPath(cr, 30, 30, 32, -90);
                       fillStroke(cr, hex(0xFFFFFF), hex(0x6A1B9A), 2);
                   });
    pack.pngPixels("makeover_subprev.png", "a small arrow button pointing up (previous items)", 60, 60,
                   [](cairo_t* cr) {
                       buttonDisc(cr, 30, 31, 28, hex(0xAB47BC));
                       arrowPath(cr, 30, 32, 32, 90);
                       fillStroke(cr, hex(0xFFFFFF), hex(0x6A1B9A), 2);
                   });
    pack.pngPixels("menu1.png", "a round levels button (four squares)", 96, 96, [](cairo_t* cr) {
        buttonDisc(cr, 48, 49, 45, hex(0x29B6F6));
        // i % 2 picks the column and i / 2 the row. Squares of 19 at a step of 25 leave gaps of 6
        // and span 26 to 70 by 27 to 71, centred on the disc at (48, 49).
        for (int i = 0; i < 4; ++i) roundRect(cr, 26 + (i % 2) * 25, 27 + (i / 2) * 25, 19, 19, 5);
        fillStroke(cr, hex(0xFFFFFF), hex(0x0277BD), 2);
    });
    pack.pngPixels("next1.png", "a green NEXT button with an arrow", 120, 96, [](cairo_t* cr) {
        pill(cr, 120, 96, hex(0x66BB6A), "", 10);
        // The word is centred at x 50 rather than the button's middle at 60, to leave room for the
        // arrow at 98.
        text(cr, "NEXT", 50, 50, 24, hex(0xFFFFFF), hex(0x1B5E20), 4);
        arrowPath(cr, 98, 50, 22, 0);
        fillStroke(cr, hex(0xFFFFFF), hex(0x1B5E20), 2);
    });
    pack.pngPixels("home1.png", "a round home button (a little house)", 90, 90, homeButton);
}

}  // namespace gen
