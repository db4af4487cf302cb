#pragma once
// The flips: the out scene turns edge-on about an axis through the window centre during the
// first half, then the in scene turns in from edge-on during the second, in perspective. A zoom
// flip also shrinks the turning scene to half size at the middle and grows it back. The six flips
// differ only in the axis and the zoom.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionFlip3D : public TransitionScene {
  public:
    // About a diagonal, the vertical axis (X) or the horizontal one (Y); with or without the zoom.
    enum class Kind { Angular, X, Y, ZoomAngular, ZoomX, ZoomY };
    static TransitionFlip3D* create(float duration, Scene* scene, Kind kind);
    static constexpr const char* name(Kind kind) { return kRows[int(kind)].name; }
    const char* typeName() const override { return name(kind_); }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    struct Row {
        const char* name;
        Vec2 axis;  // in the window plane (need not be unit length)
        bool zoom;
    };
    static constexpr Row kRows[] = {
        {"TransitionFlipAngular", {1, 1}, false}, {"TransitionFlipX", {0, 1}, false},
        {"TransitionFlipY", {1, 0}, false},       {"TransitionZoomFlipAngular", {1, 1}, true},
        {"TransitionZoomFlipX", {0, 1}, true},    {"TransitionZoomFlipY", {1, 0}, true},
    };

    Kind kind_ = Kind::Angular;
    int firstHalfFrames_ = 0;  // first-half frames drawn from the out scene's picture
};

}  // namespace vx
