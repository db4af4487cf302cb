/*
 * Builds waits; a wait has no direction, so reverse() gives the same result as clone().
 */
#include "engine/actions/DelayTime.h"

namespace vx {

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime(d);
    a->autorelease();
    return a;
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

}  // namespace vx
