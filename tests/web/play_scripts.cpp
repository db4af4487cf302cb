// Prints one of the e2e plays as a headless-driver script, so the browser tests run the very script
// the native e2e and golden-output tests run:  web_play_scripts whole_game|salon
#include <cstdio>
#include <string>

#include "Playthroughs.h"

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    if (which == "whole_game")
        std::fputs(vxe2e::wholeGamePlay("").text().c_str(), stdout);
    else if (which == "salon")
        std::fputs(vxe2e::salonPlay("").text().c_str(), stdout);
    else
        return 2;
    return 0;
}
