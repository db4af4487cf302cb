/*
 * Sets the target's position on update, ignoring the time, and copies itself from the stored
 * position.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace vx {

Place* Place::create(const Vec2& position) {
    auto* a = new Place(position);
    a->autorelease();
    return a;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const {
    return create(position_);
}

}  // namespace vx
