#pragma once
// Builds a headless-driver script the way a child's hand plays: one finger, taps, and drags with one
// move a frame along lines, circles and brush strokes. Every touch step but `tap` lets one frame
// pass after it; the driver's tap is down, a frame, up.
#include <string>

namespace vxe2e {

struct Pt {
    float x, y;
};

class TouchScript {
  public:
    // Screenshots go to `shotsDir` + their name ("" takes none); the folder name ends with '/'.
    explicit TouchScript(std::string shotsDir = "");

    TouchScript& line(const std::string& text);
    TouchScript& note(const std::string& text);  // a comment line
    TouchScript& frames(int n);
    TouchScript& wait(float seconds);
    TouchScript& tap(Pt p);
    TouchScript& dump();
    TouchScript& shot(const std::string& name);

    TouchScript& down(Pt p);
    TouchScript& to(Pt p);
    TouchScript& up();  // where the finger is
    // Along a straight line from where the finger is, about `step` units a move.
    TouchScript& glide(Pt p, float step = 9);
    // To the circle's right edge, then `moves` moves round it (fourteen a turn).
    TouchScript& scrub(Pt centre, float radius, int moves);
    // Back and forth across the box from `low` to `high`, rows `gap` apart: how a brush paints.
    TouchScript& paint(Pt low, Pt high, float gap);

    const std::string& text() const { return text_; }

  private:
    std::string shotsDir_;
    std::string text_;
    Pt at_{0, 0};
};

}  // namespace vxe2e
