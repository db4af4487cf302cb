#pragma once
// One finger. Locations "in view" are view pixels with the origin at the top left, as hosts
// report them; the other locations are design units with the origin at the bottom left, which the
// view that reported the touch converted each point to as it came in (GLView).
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace vx {

class Touch : public Ref {
  public:
    Touch() = default;

    int getId() const { return id_; }
    Vec2 getLocationInView() const { return view_.now; }
    Vec2 getPreviousLocationInView() const { return view_.previous; }
    Vec2 getStartLocationInView() const { return view_.start; }
    Vec2 getLocation() const { return design_.now; }
    Vec2 getPreviousLocation() const { return design_.previous; }
    Vec2 getStartLocation() const { return design_.start; }
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // First report of a touch: start, previous and current point are all `viewPoint`, which is
    // `point` in design units.
    void setTouchInfo(int id, const Vec2& viewPoint, const Vec2& point);
    // Later reports: the current point becomes the previous one.
    void moveTo(const Vec2& viewPoint, const Vec2& point);

  private:
    struct Track {
        Vec2 now, previous, start;
    };
    int id_ = 0;
    Track view_, design_;
};

}  // namespace vx
