#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace vx {

Vec2 Touch::getLocation() const {
    return Director::instance().convertToGL(point_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::instance().convertToGL(prevPoint_);
}

Vec2 Touch::getStartLocation() const {
    return Director::instance().convertToGL(startPoint_);
}

void Touch::setTouchInfo(int id, const Vec2& viewPoint) {
    id_ = id;
    point_ = prevPoint_ = startPoint_ = viewPoint;
}

void Touch::moveTo(const Vec2& viewPoint) {
    prevPoint_ = point_;
    point_ = viewPoint;
}

}  // namespace vx
