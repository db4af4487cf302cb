#pragma once
// One finger. Locations "in view" are view pixels with the origin at the top left, as hosts
// report them; the other locations are design units with the origin at the bottom left,
// converted through the Director's GLView.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace vx {

class Touch : public Ref {
  public:
    Touch() = default;

    int getId() const { return id_; }
    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return prevPoint_; }
    Vec2 getStartLocationInView() const { return startPoint_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // First report of a touch: start, previous and current point are all `viewPoint`.
    void setTouchInfo(int id, const Vec2& viewPoint);
    // Later reports: the current point becomes the previous one.
    void moveTo(const Vec2& viewPoint);

  private:
    int id_ = 0;
    Vec2 point_, prevPoint_, startPoint_;
};

}  // namespace vx
