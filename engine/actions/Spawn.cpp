#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace vx {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Spawn* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return create(list);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    std::vector<FiniteTimeAction*> list;
    if (one) list.push_back(one);
    if (two) list.push_back(two);
    return create(list);
}

Spawn* Spawn::create(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        for (Ref* r : *actions) {
            if (auto* a = dynamic_cast<FiniteTimeAction*>(r))
                list.push_back(a);
            else
                logWarn("Spawn: array element is not a finite-time action, skipped");
        }
    }
    return create(list);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

void Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    duration_ = longest;
    finished_.assign(actions_.size(), false);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const unsigned run = startCount();
    const double now = double(t) * double(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        const double d = a->getDuration();
        if (t >= 1.0f || d <= 0 || now >= d) {
            finished_[i] = true;
            a->update(1.0f);
            if (!target_ || startCount() != run) return;
            a->stop();
        } else {
            a->update(float(std::max(0.0, now) / d));
            if (!target_ || startCount() != run) return;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* c = a->clone();
        if (!c) return nullptr;
        list.push_back(c);
    }
    return create(list);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        list.push_back(r);
    }
    return create(list);
}

}  // namespace vx
