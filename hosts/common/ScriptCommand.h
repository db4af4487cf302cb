#pragma once
// One line of a driver script, parsed. Points are window/design points (origin bottom-left).
#include <string>

namespace vx::host {

struct ScriptCommand {
    enum class Kind {
        Frames,  // run `frames` frames (wait S and frames N)
        Down,
        Move,
        Up,
        Cancel,
        Tap,   // down, one frame, up
        Drag,  // down at (x, y), a move each frame towards (x2, y2) for `frames` frames, up
        Back,
        Background,
        Foreground,
        Host,        // a native call from the host: `text` is the method, `argument` its text
        Surface,     // the renderer initialisation entry again
        Dump,        // `text` = file, "" for stdout
        Overlay,     // the overlay's dump; `text` = file, "" for stdout
        Screenshot,  // `text` = file
        Stats,
    };

    Kind kind = Kind::Frames;
    int line = 0;  // 1-based line of the script
    long frames = 0;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    int id = 0;
    std::string text;
    std::string argument;
};

}  // namespace vx::host
