#pragma once
// One call of the AudioEngine API, as recorded for the headless driver and for tests.
#include <string>

namespace vx {

struct AudioEvent {
    std::string op;     // the API call: "playMusic", "stopEffect", "setEffectsVolume", ...
    std::string file;   // the file name as the caller gave it; "" when the call has none
    bool loop = false;  // the loop flag of a play call
    unsigned id = 0;    // the effect id a call returned or acted on; 0 when none
    // The volume argument of a set*Volume call as given (before clamping); for every other call the
    // current volume of its channel (music or effects), so a line shows how loud a play was.
    float volume = 0.0f;
};

}  // namespace vx
