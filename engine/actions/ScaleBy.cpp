#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace vx {

ScaleBy* ScaleBy::create(float d, float s) {
    return create(d, s, s);
}

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = new ScaleBy(d, sx, sy);
    a->autorelease();
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
    // A zero factor cannot be undone; keep it rather than divide by zero.
    return create(duration_, byX_ != 0 ? 1.0f / byX_ : 0.0f, byY_ != 0 ? 1.0f / byY_ : 0.0f);
}

}  // namespace vx
