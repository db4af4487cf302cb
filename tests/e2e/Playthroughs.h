#pragma once
// The two long plays the e2e tests and the golden-output test share, as scripts: the salon
// playthrough (splash to the girl selection, anna's eleven treatments, next into the wardrobe) and
// the whole game (the same, then an item of every wardrobe category, the level button, another girl
// and the salon again). Screenshots go to `shotsDir` ("" takes none).
#include <string>

#include "SalonPlay.h"

namespace vxe2e {

TouchScript salonPlay(const std::string& shotsDir);
// From the girl selection: anna's salon, next, the wardrobe (an item of every category), and the
// level button back to the girl selection. The whole game plays it once; the soak bench loops it.
void salonAndWardrobeRound(TouchScript& s);
TouchScript wholeGamePlay(const std::string& shotsDir);
// The whole game with an idle moment on the home screen (the hint hand shows), then every other girl
// through her salon into the wardrobe and back: every scene with every girl, for tools that list
// the files each scene opens (the browser's packs).
TouchScript sceneTour();

}  // namespace vxe2e
