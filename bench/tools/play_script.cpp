// Prints one of the e2e plays as a headless-driver script, for tools outside the C++ tests
// (scripts/asset-faults builds its tour of the game from them):
//   play_script front|salon|round|whole
#include <cstdio>
#include <string>

#include "Playthroughs.h"

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    vxe2e::TouchScript s;
    if (which == "front")
        vxe2e::toGirlSelection(s);
    else if (which == "salon")
        vxe2e::playSalon(s);
    else if (which == "round")
        vxe2e::salonAndWardrobeRound(s);
    else if (which == "whole")
        s = vxe2e::wholeGamePlay("");
    else {
        std::fprintf(stderr, "usage: play_script front|salon|round|whole\n");
        return 2;
    }
    std::fputs(s.text().c_str(), stdout);
    return 0;
}
