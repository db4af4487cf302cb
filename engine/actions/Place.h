#pragma once
// Puts the target at a position at once.
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace vx {

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

  protected:
    explicit Place(const Vec2& position) : position_(position) {}
    Vec2 position_;
};

}  // namespace vx
