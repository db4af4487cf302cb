#pragma once
// Frame-by-frame animations from a list of image files.
namespace vx {
class Action;
class Array;
}  // namespace vx

class TIVFrameAnimation {
  public:
    // An action that plays one frame per element of `files` (each a TIVString naming a whole
    // image), `delay` seconds each, once; the sprite keeps showing the last frame.
    static vx::Action* applyFrame(float delay, vx::Array* files);
};
