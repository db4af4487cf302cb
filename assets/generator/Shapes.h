// Composite shapes shared by several pictures (limbs, bows, bottles, arrows).
#pragma once

#include "Draw.h"
#include "Girls.h"

namespace gen {

// A tapered limb through three points (shoulder/hip, elbow/knee, wrist/ankle) with round ends;
// widths at the three points. Optional [t0, t1] keeps only part of the limb (0 start, 1 end).
void limbPath(cairo_t* cr, const body::Pt* pts, double w0, double w1, double w2, double t0 = 0,
              double t1 = 1);
// Point and direction on the limb centre line at parameter t.
body::Pt limbPoint(const body::Pt* pts, double t);
body::Pt limbDir(const body::Pt* pts, double t);
void bow(cairo_t* cr, double x, double y, double size, const Rgb& c);
// A round button disc with a glossy face.
void buttonDisc(cairo_t* cr, double x, double y, double r, const Rgb& c);
// The round home button with a little house, filling the 90 x 90 box whose bottom-left corner is
// the origin (y up). The salon paints the same badge into its background (see salonBackground).
void homeButton(cairo_t* cr);
// An arrow (pointing right at angle 0, degrees counter-clockwise) centred on (x, y).
void arrowPath(cairo_t* cr, double x, double y, double len, double angleDeg);

}  // namespace gen
