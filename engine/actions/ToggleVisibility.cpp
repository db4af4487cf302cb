/*
 * Flips the target's visibility on each update, so a second update would undo the first.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace vx {

ToggleVisibility* ToggleVisibility::create() {
    auto* a = new ToggleVisibility();
    a->autorelease();
    return a;
}

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}

ActionInstant* ToggleVisibility::reverse() const {
    // A flip is its own inverse: a second one restores the earlier state.
    return ToggleVisibility::create();
}

}  // namespace vx
