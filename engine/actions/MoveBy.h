#pragma once
// Moves the target by `delta` over the duration: position = start + delta * t, start taken when the
// action starts.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace vx {

class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float d, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

  protected:
    MoveBy(float d, const Vec2& delta) : ActionInterval(d), delta_(delta) {}
    Vec2 delta_;
    Vec2 start_;
};

}  // namespace vx
