#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace vx {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Sequence* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return create(list);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    std::vector<FiniteTimeAction*> list;
    if (one) list.push_back(one);
    if (two) list.push_back(two);
    return create(list);
}

Sequence* Sequence::create(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        for (Ref* r : *actions) {
            if (auto* a = dynamic_cast<FiniteTimeAction*>(r))
                list.push_back(a);
            else
                logWarn("Sequence: array element is not a finite-time action, skipped");
        }
    }
    return create(list);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

void Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double t = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        starts_.push_back(t);
        t += std::max(0.0f, a->getDuration());
    }
    duration_ = float(t);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    const unsigned run = startCount();
    const double now = double(t) * double(duration_);
    // A callback may stop or restart this sequence (run id or target change): stop walking then.
    auto stillMine = [&] { return target_ && startCount() == run; };
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        if (!currentStarted_) {
            if (t < 1.0f && now < starts_[current_]) return;  // not reached yet
            currentStarted_ = true;
            a->startWithTarget(target_);
        }
        const double d = std::max(0.0f, a->getDuration());
        const double local = now - starts_[current_];
        if (t >= 1.0f || d <= 0 || local >= d) {
            a->update(1.0f);
            if (!stillMine()) return;
            a->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        a->update(float(std::max(0.0, local) / d));
        return;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* c = a->clone();
        if (!c) return nullptr;
        list.push_back(c);
    }
    return create(list);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> list;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        list.push_back(r);
    }
    return create(list);
}

}  // namespace vx
