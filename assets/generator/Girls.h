// The four girls and the two figures they are drawn as: the salon close-up and the standing
// wardrobe figure. Every layer that lies on a girl is drawn against the geometry fixed here.
#pragma once

#include "Draw.h"

namespace gen {

enum class HairStyle { LongStraight, Pigtails, Curly, Bun };

struct Girl {
    const char* name;   // diana, anna, eliza, lucy
    const char* label;  // name shown on her card
    Rgb skin, hair, eyes, lips, outfit;
    HairStyle style;
};

// 0 diana, 1 anna, 2 eliza, 3 lucy (the selection's order).
const Girl& girl(int index);

// ---- salon close-up (design space) ----
namespace face {
constexpr double kCenterX = 360, kCenterY = 525;  // face spans x 180..540, y 300..750
constexpr double kLeftEyeX = 250, kRightEyeX = 460, kEyeY = 560;
// The salon shows its home badge over the top right of the hair: nothing the girl wears there may
// cover this box (design space).
constexpr DRect kBadgeBox{665, 775, 755, 865};
// Largest radius (at most r) a round hair ornament at (x, y) may have and still stay `margin`
// away from the badge box.
double radiusClearOfBadge(double x, double y, double r, double margin = 10);
void facePath(cairo_t* cr);
// Hair around the face, leaving the face and the neck clear (even-odd: outer outline + hole).
void manePath(cairo_t* cr);
void maneOuterPath(cairo_t* cr);
// Region the face masks cover: the face without the eyes and the mouth.
void maskRegion(cairo_t* cr);
void neckPath(cairo_t* cr);
void capePath(cairo_t* cr);
void collarPath(cairo_t* cr);
// Width of the line every close-up draws along the mane's outline (half of it lies outside).
constexpr double kManeLine = 4;
// Paints `draw` on exactly the hair a close-up shows: the mane with its outline, less the face,
// and less the neck and the cape where they lie over the back hair. Every girl's hair (her style's
// bunches, curls or bun included) stays inside the mane's outline, so one overlay fits all four.
void paintOnHair(cairo_t* cr, const std::function<void(cairo_t*)>& draw);
}  // namespace face

// The whole close-up picture of one girl (transparent around her).
void drawPortrait(cairo_t* cr, const Girl& g);

// ---- standing wardrobe figure (design space) ----
namespace body {
// A child's proportions, like the salon's and the selection's girls: a big round head on a short,
// wide neck, and soft arms.
constexpr double kHeadX = 352, kHeadY = 842, kHeadRx = 52, kHeadRy = 63;  // head y 779..905
constexpr double kLeftHandX = 250, kLeftHandY = 534, kRightHandX = 512, kRightHandY = 538;
constexpr double kLeftEarX = 298, kRightEarX = 406, kEarY = 814;  // lobes near y 803
constexpr double kLeftEyeX = 330, kRightEyeX = 374, kEyeY = 835;
constexpr double kBrowY = 851, kMouthX = 352, kMouthY = 804;
constexpr double kNeckTop = 792, kShoulderY = 752, kNeckHalfWidth = 17;
constexpr double kWaistY = 585, kHipY = 535, kCrotchY = 505;
constexpr double kLeftFootX = 330, kRightFootX = 375, kFootY = 212, kAnkleY = 234;
// Arm widths at shoulder, elbow and wrist, and the hands' radius.
constexpr double kArmW0 = 30, kArmW1 = 24, kArmW2 = 19, kHandR = 15;
// Limb centre lines (shoulder, elbow, wrist) used by sleeves, gloves and bracelets.
struct Pt {
    double x, y;
};
constexpr Pt kLeftArm[3] = {{298, 742}, {270, 640}, {253, 550}};
constexpr Pt kRightArm[3] = {{407, 742}, {448, 642}, {504, 554}};
constexpr Pt kLeftLeg[3] = {{330, 530}, {331, 370}, {333, kAnkleY}};
constexpr Pt kRightLeg[3] = {{375, 530}, {374, 370}, {372, kAnkleY}};
void torsoPath(cairo_t* cr, double topY, double bottomY, double flare = 0);
}  // namespace body

// The standing girl without eyes, brows and mouth (separate pictures) and without hair.
void drawBody(cairo_t* cr, const Girl& g);
// Her card for the selection (pixel space, w x h).
void drawCard(cairo_t* cr, const Girl& g, int w, int h);

}  // namespace gen
