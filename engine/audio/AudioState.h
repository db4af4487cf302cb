#pragma once
// A snapshot of what the audio service holds, readable at any time (dumps, tests).
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct MusicState {
    std::string file;  // as the caller gave it
    bool loop = false;
    bool playing = false;  // sounding now: not paused, not stopped, not run to its end
};

struct EffectState {
    unsigned id = 0;
    std::string file;
    bool loop = false;
    bool paused = false;
};

struct AudioState {
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    std::optional<MusicState> music;   // the loaded track; empty when none is loaded
    std::vector<EffectState> effects;  // effects playing or paused, by increasing id
};

}  // namespace vx
