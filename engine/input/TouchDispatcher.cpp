/*
 * Keeps touch receivers in two lists sorted by priority, lowest first, and offers each batch of
 * touches to the targeted ones, then passes what is left to the standard ones. A targeted receiver
 * that returns true on began has the touch recorded in its Handler, and that record, not a later
 * return value, routes the moves and the end. While dispatching_ is above zero the lists stay as
 * they are: removals only mark a Handler dead, and changes queue in pending_ until the outermost
 * dispatch() returns and applyPending() replays them in order.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace vx {

// One registration. It has no destructor that gives references back, so whoever drops a Handler
// must first call releaseClaims() and release ref. With a null ref nothing here keeps the delegate
// alive, and its owner must remove it before destroying it.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    Ref* ref = nullptr;  // the delegate as a Ref, retained while registered
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    bool dead = false;
    std::vector<Touch*> claimed;  // retained

    void releaseClaims() {
        for (Touch* t : claimed) t->release();
        claimed.clear();
    }
    bool hasClaimed(const Touch* t) const {
        return std::find(claimed.begin(), claimed.end(), t) != claimed.end();
    }
    // The release may be the last one, so a caller that still needs the touch retains it first.
    void dropClaim(Touch* t) {
        auto it = std::find(claimed.begin(), claimed.end(), t);
        if (it != claimed.end()) {
            claimed.erase(it);
            t->release();
        }
    }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    // With zero, removeAllDelegates() takes its immediate branch and releases the delegates
    // instead of queuing removals.
    dispatching_ = 0;
    pending_.clear();
    removeAllDelegates();
}

void TouchDispatcher::insert(std::shared_ptr<Handler> h) {
    auto& list = h->targeted ? targeted_ : standard_;
    // Before every handler of the same priority: the newest registration hears a touch first.
    auto pos = std::lower_bound(list.begin(), list.end(), h->priority,
                                [](const std::shared_ptr<Handler>& x, int p) { return x->priority < p; });
    // With priorities -1, 0, 0, 5 in the list, a new 0 lands at index 1, ahead of both older
    // zeros. The search needs a sorted list, so a priority must not be changed while its Handler
    // is in it.
    list.insert(pos, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // A delegate has one registration across both lists: adding it again, even as the other kind,
    // replaces the earlier one.
    removeDelegate(delegate);
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->ref = dynamic_cast<Ref*>(delegate);
    if (h->ref) h->ref->retain();
    h->priority = priority;
    h->targeted = true;
    h->swallows = swallowsTouches;
    // A delegate added from inside a callback does not hear the touches now being delivered; it
    // joins once the dispatch is over.
    if (dispatching_ > 0) {
        pending_.push_back({true, h, delegate});
    } else {
        insert(h);
    }
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    removeDelegate(delegate);
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->ref = dynamic_cast<Ref*>(delegate);
    if (h->ref) h->ref->retain();
    h->priority = priority;
    h->targeted = false;
    if (dispatching_ > 0) {
        pending_.push_back({true, h, delegate});
    } else {
        insert(h);
    }
}

void TouchDispatcher::removeNow(TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->delegate != delegate) continue;
            std::shared_ptr<Handler> h = *it;
            list->erase(it);
            h->dead = true;
            h->releaseClaims();
            if (h->ref) h->ref->release();
            // Stopping at the first match is enough outside a dispatch, and the erase has made the
            // iterator invalid anyway.
            return;
        }
    }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_ == 0) {
        removeNow(delegate);
        return;
    }
    // Silence it at once; take it out of the lists after the dispatch.
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list)
            if (h->delegate == delegate) h->dead = true;
    // An addition still waiting for this delegate is void too.
    for (auto& p : pending_) {
        if (p.add && p.handler && p.handler->delegate == delegate && !p.handler->dead) {
            p.handler->dead = true;
            // The reference taken when the addition was queued goes back here, because
            // applyPending() skips dead additions without releasing them.
            if (p.handler->ref) p.handler->ref->release();
            p.handler->ref = nullptr;
        }
    }
    // Adding calls this first, so the removal of the old registration sits in the queue ahead of
    // the new one.
    pending_.push_back({false, nullptr, delegate});
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_ > 0) {
        // The delegates are collected first because removeDelegate() appends to pending_, which
        // would invalidate a loop running over it.
        std::vector<TouchDelegate*> all;
        for (auto* list : {&targeted_, &standard_})
            for (auto& h : *list) all.push_back(h->delegate);
        for (auto& p : pending_)
            if (p.add && p.handler && !p.handler->dead) all.push_back(p.handler->delegate);
        for (TouchDelegate* d : all) removeDelegate(d);
        return;
    }
    for (auto* list : {&targeted_, &standard_}) {
        // The list is emptied before anything is released, so a delegate whose destructor calls
        // removeDelegate() finds no entry and is not released twice.
        auto old = std::move(*list);
        list->clear();
        for (auto& h : old) {
            h->dead = true;
            h->releaseClaims();
            if (h->ref) h->ref->release();
        }
    }
}

// An addition still in the queue counts as registered, whereas targetedCount() and standardCount()
// leave it out until the dispatch ends.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list)
            if (h->delegate == delegate && !h->dead) return true;
    for (auto& p : pending_)
        if (p.add && p.handler && p.handler->delegate == delegate && !p.handler->dead) return true;
    return false;
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->delegate != delegate || (*it)->dead) continue;
            // An unchanged priority keeps its place; the delegate does not move ahead of its
            // equals.
            if ((*it)->priority == priority) return;
            if (dispatching_ > 0) {
                // Re-register after the dispatch, keeping the settings (claims end with the move).
                auto h = std::make_shared<Handler>();
                h->delegate = delegate;
                h->ref = (*it)->ref;
                if (h->ref) h->ref->retain();
                h->priority = priority;
                h->targeted = (*it)->targeted;
                h->swallows = (*it)->swallows;
                pending_.push_back({false, nullptr, delegate});
                pending_.push_back({true, h, delegate});
                return;
            }
            // The same Handler is taken out and inserted again, so its claims and its reference
            // carry over. It ends up before others of the new priority.
            std::shared_ptr<Handler> h = *it;
            list->erase(it);
            h->priority = priority;
            insert(h);
            return;
        }
    }
}

size_t TouchDispatcher::targetedCount() const {
    return size_t(std::count_if(targeted_.begin(), targeted_.end(), [](const auto& h) { return !h->dead; }));
}

size_t TouchDispatcher::standardCount() const {
    return size_t(std::count_if(standard_.begin(), standard_.end(), [](const auto& h) { return !h->dead; }));
}

void TouchDispatcher::applyPending() {
    auto ops = std::move(pending_);
    pending_.clear();
    for (auto& op : ops) {
        if (op.add) {
            // If a delegate is added, removed and added again within one dispatch, the first
            // addition is dead and skipped, and the second is inserted.
            if (op.handler->dead) continue;  // removed again before it took effect
            insert(op.handler);
        } else {
            // Remove the dead registration(s) of this delegate.
            for (auto* list : {&targeted_, &standard_}) {
                for (auto it = list->begin(); it != list->end();) {
                    if ((*it)->delegate == op.delegate && (*it)->dead) {
                        (*it)->releaseClaims();
                        // The registration's reference was held until now, so a delegate that
                        // removed itself outlived the callbacks still on the stack.
                        if ((*it)->ref) (*it)->ref->release();
                        (*it)->ref = nullptr;
                        it = list->erase(it);
                    } else {
                        ++it;
                    }
                }
            }
        }
    }
}

// Returns the touches nobody swallowed, in their original order, so a caller can offer them to
// another dispatcher. When dispatching is switched off the whole batch comes back untouched.
std::vector<Touch*> TouchDispatcher::dispatch(const std::vector<Touch*>& touches, TouchPhase phase) {
    if (!dispatchEvents_ || touches.empty()) return touches;
    ++dispatching_;
    // For touches A and B, a swallowing delegate that claims A leaves only B for later delegates
    // and for the result. A claim without swallowing leaves both.
    std::vector<Touch*> remaining = touches;

    // Calls keep the delegate alive even if it unregisters itself from inside.
    auto guarded = [](Handler& h, auto&& call) {
        Ref* r = h.ref;
        if (r) r->retain();
        call();
        if (r) r->release();
    };

    // The copy shares the Handler objects, so a dead mark set by a callback is seen in this loop
    // at once.
    auto targeted = targeted_;
    for (auto& hp : targeted) {
        Handler& h = *hp;
        if (remaining.empty()) break;
        // Iterates over a copy because a swallowed touch is erased from remaining inside the loop.
        auto set = remaining;
        for (Touch* t : set) {
            if (h.dead) break;
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                guarded(h, [&] { claimed = h.delegate->ccTouchBegan(t, &event_); });
                // A delegate that claims and unregisters in the same call gets no claim recorded,
                // yet a swallowing one still takes the touch out of this batch below.
                if (claimed && !h.dead && !h.hasClaimed(t)) {
                    t->retain();
                    h.claimed.push_back(t);
                }
            } else if (h.hasClaimed(t)) {
                // Setting this for later phases too keeps a swallowed touch from the standard
                // delegates until it ends. Without a claim the delegate is not called and the
                // touch passes on.
                claimed = true;
                if (phase == TouchPhase::Moved) {
                    guarded(h, [&] { h.delegate->ccTouchMoved(t, &event_); });
                } else {
                    // The claim ends with this call, whatever the delegate does meanwhile.
                    t->retain();
                    // Dropping the claim before the call means a nested dispatch cannot deliver
                    // the end twice; the extra retain keeps the touch valid for the callback.
                    h.dropClaim(t);
                    if (phase == TouchPhase::Ended)
                        guarded(h, [&] { h.delegate->ccTouchEnded(t, &event_); });
                    else
                        guarded(h, [&] { h.delegate->ccTouchCancelled(t, &event_); });
                    t->release();
                }
            }
            if (claimed && h.swallows) remaining.erase(std::find(remaining.begin(), remaining.end(), t));
        }
    }

    // Standard delegates cannot claim or swallow: each live one gets the same set, and none is
    // called when nothing is left.
    if (!remaining.empty()) {
        auto standard = standard_;
        for (auto& hp : standard) {
            Handler& h = *hp;
            if (h.dead) continue;
            guarded(h, [&] {
                switch (phase) {
                    case TouchPhase::Began:
                        h.delegate->ccTouchesBegan(remaining, &event_);
                        break;
                    case TouchPhase::Moved:
                        h.delegate->ccTouchesMoved(remaining, &event_);
                        break;
                    case TouchPhase::Ended:
                        h.delegate->ccTouchesEnded(remaining, &event_);
                        break;
                    case TouchPhase::Cancelled:
                        h.delegate->ccTouchesCancelled(remaining, &event_);
                        break;
                }
            });
        }
    }

    // A callback may dispatch again, so only the outermost call, which brings the count back to
    // zero, may change the lists.
    if (--dispatching_ == 0) applyPending();
    return remaining;
}

}  // namespace vx
