#pragma once
// The flips: the out scene turns edge-on about an axis through the window centre during the
// first half, then the in scene turns in from edge-on during the second, in perspective. With zoom
// the turning scene also shrinks to half size at the middle and grows back.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionFlip3D : public TransitionScene {
  public:
    const char* typeName() const override { return "TransitionFlip3D"; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
    // The axis in the window plane (need not be unit length).
    virtual Vec2 axis() const = 0;
    virtual bool zoom() const { return false; }

  private:
    int firstHalfFrames_ = 0;  // first-half frames drawn from the out scene's picture
};

}  // namespace vx
