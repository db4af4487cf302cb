#pragma once
// Multiplies the target's scale (taken when the action starts) by (sx, sy) over the duration.
#include "engine/actions/ScaleTo.h"

namespace vx {

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

  protected:
    ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

}  // namespace vx
