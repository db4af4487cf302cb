#pragma once
// The front scenes and the whole salon as a child plays them, as script steps: from the splash
// to the girl selection, then anna chosen and every tool dragged from its home point on the strip
// along real paths to the girl, page after page, until all eleven steps are done.
#include "TouchScript.h"

namespace vxe2e {

// The dumps playSalon takes, in order.
enum SalonDump {
    kSalonOpened,       // page 1 of the strip has slid in
    kSalonRinsed,       // the shampoo's foam rinsed off
    kSalonFaceCleared,  // page 6: spots steamed, pimples and their marks removed
    kSalonComplete,     // the completion has fired
    kSalonDumps
};

// Splash, home screen, play: ends with the girl selection's girls in place.
void toGirlSelection(TouchScript& s);
// From the girl selection: anna, the eleven steps, and a second for the next button to pulse.
// Screenshots of the strip pages, the foam, the painted masks and the end.
void playSalon(TouchScript& s);

}  // namespace vxe2e
