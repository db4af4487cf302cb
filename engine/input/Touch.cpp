/*
 * Keeps a touch's view and design points in step; after points 10, 15 and 18, previous is 15 and
 * start still 10.
 */
#include "engine/input/Touch.h"

namespace vx {

void Touch::setTouchInfo(int id, const Vec2& viewPoint, const Vec2& point) {
    id_ = id;
    view_ = {viewPoint, viewPoint, viewPoint};
    design_ = {point, point, point};
}

void Touch::moveTo(const Vec2& viewPoint, const Vec2& point) {
    view_.previous = view_.now;
    view_.now = viewPoint;
    design_.previous = design_.now;
    design_.now = point;
}

}  // namespace vx
