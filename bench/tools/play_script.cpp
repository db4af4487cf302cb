// Prints one of the e2e plays as a headless-driver script, for tools outside the C++ tests
// (scripts/asset-faults builds its tour of the game from them; the browser build lists the files
// each scene opens from the scene tour):
//   play_script front|salon|round|whole|scenes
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
    else if (which == "scenes")
        s = vxe2e::sceneTour();
    else {
        std::fprintf(stderr, "usage: play_script front|salon|round|whole|scenes\n");
        return 2;
    }
    std::fputs(s.text().c_str(), stdout);
    return 0;
}
