/*
 * Fans one key press out to the registered delegates. Entries are appended on adding and flagged
 * dead on removal, and purge erases the dead ones when no dispatch is running. The counter
 * dispatching_ says whether one is, so a delegate may add or remove delegates from inside its
 * handler while dispatch walks entries_ by index.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace vx {

namespace {
Ref* asRef(KeypadDelegate* d) {
    return dynamic_cast<Ref*>(d);
}
}  // namespace

KeypadDispatcher::~KeypadDispatcher() {
    dispatching_ = 0;
    removeAllDelegates();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // A delegate removed earlier in the running dispatch no longer counts as registered, so it can
    // be added again as a new entry.
    if (!delegate || isRegistered(delegate)) return;
    Ref* r = asRef(delegate);
    if (r) r->retain();
    entries_.push_back({delegate, r, true});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto& e : entries_) {
        if (e.delegate != delegate || !e.alive) continue;
        e.alive = false;
        if (e.ref) e.ref->release();
    }
    if (dispatching_ == 0) purge();
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& e : entries_) {
        if (!e.alive) continue;
        e.alive = false;
        if (e.ref) e.ref->release();
    }
    if (dispatching_ == 0) purge();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.alive && e.delegate == delegate; });
}

size_t KeypadDispatcher::count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void KeypadDispatcher::purge() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

bool KeypadDispatcher::dispatch(bool back) {
    ++dispatching_;
    bool delivered = false;
    // Delegates added during the dispatch sit past `n` and hear the next key.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive) continue;
        // Copied out because a handler that adds a delegate can make entries_ reallocate.
        KeypadDelegate* d = entries_[i].delegate;
        Ref* r = entries_[i].ref;
        if (r) r->retain();
        if (back)
            d->keyBackClicked();
        else
            d->keyMenuClicked();
        if (r) r->release();
        delivered = true;
    }
    // A handler that sends another key nests a dispatch; the count then falls from 2 to 1 and
    // purge waits for the outer loop.
    if (--dispatching_ == 0) purge();
    return delivered;
}

bool KeypadDispatcher::dispatchBackKey() {
    return dispatch(true);
}

bool KeypadDispatcher::dispatchMenuKey() {
    return dispatch(false);
}

}  // namespace vx
