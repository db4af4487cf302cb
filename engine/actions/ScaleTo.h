#pragma once
// Scales the target from its scale when the action starts to (sx, sy); lands exactly on it.
#include "engine/actions/ActionInterval.h"

namespace vx {

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

  protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

}  // namespace vx
