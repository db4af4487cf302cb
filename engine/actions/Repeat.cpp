/*
 * Splits its own progress into equal rounds of one retained inner action. A single update may
 * finish several rounds, each ended and stopped before the next starts.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace vx {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logWarn("Repeat: no inner action");
        return nullptr;
    }
    auto* a = new Repeat(action, times);
    a->autorelease();
    return a;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times) : inner_(action), times_(times) {
    inner_->retain();
    // A negative inner duration counts as 0.
    duration_ = std::max(0.0f, action->getDuration()) * float(times);
}

Repeat::~Repeat() {
    inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update has already stopped the inner action, so it is not stopped
    // twice.
    if (total_ < times_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    const unsigned run = startCount();
    // Position in rounds: 2.25 = two rounds done, a quarter into the third.
    const double pos = t >= 1.0f ? double(times_) : double(t) * double(times_);
    // With 3 times and t = 0.75, pos is 2.25: two rounds finish here and the third gets 0.25.
    while (total_ < times_ && pos >= double(total_ + 1)) {
        inner_->update(1.0f);
        // If a callback restarted the repeat, going on would stop and count a round of the new
        // run.
        if (!target_ || startCount() != run) return;
        inner_->stop();
        ++total_;
        if (total_ < times_) inner_->startWithTarget(target_);
    }
    // A zero-length inner action only ever gets update(1), from the loop.
    if (total_ < times_ && inner_->getDuration() > 0)
        inner_->update(float(std::max(0.0, pos - double(total_))));
}

bool Repeat::isDone() const {
    return total_ >= times_ && ActionInterval::isDone();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* c = inner_->clone();
    return c ? create(c, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

}  // namespace vx
