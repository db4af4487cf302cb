#include "engine/actions/ActionInstant.h"

namespace vx {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;  // first: the action may be stopped or restarted from inside update()
    update(1.0f);
}

}  // namespace vx
