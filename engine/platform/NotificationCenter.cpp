/*
 * Keeps observers in one list, in registration order, and delivers a post to a copy of the
 * matching entries. The list and the copies share each entry, so a removal during a post takes
 * effect through the entry's active flag. Each post is recorded, then shown to the hook, then
 * delivered.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

#include "engine/base/EngineService.h"
#include "engine/base/RefPtr.h"

namespace vx {

NotificationCenter* NotificationCenter::current_ = nullptr;

NotificationCenter& NotificationCenter::instance() {
    return engineService(current_, "notification center");
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Callback callback) {
    // Replacing deactivates the old entry, so a post in progress does not call both.
    removeObserver(owner, name);
    // A replaced observer goes to the back: with A, B registered under a name, adding A again
    // gives the order B, A.
    observers_.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (o->owner != owner || o->name != name) return false;
        // A running post may still hold this entry after the erase; the flag stops its callback.
        o->active = false;
        return true;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (o->owner != owner) return false;
        o->active = false;
        return true;
    });
}

bool NotificationCenter::hasObserver(const void* owner, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const auto& o) { return o->owner == owner && o->name == name; });
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return size_t(
        std::count_if(observers_.begin(), observers_.end(), [&](const auto& o) { return o->name == name; }));
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    RefPtr<Ref> keep(object);
    const std::string posted = name;  // `name` may live in an observer that goes away below
    posted_.push_back(posted);
    // One name was added, so one pop restores the limit: post 4097 drops the first.
    if (posted_.size() > kMaxRecorded) posted_.pop_front();
    if (postHook_) postHook_(posted, object);

    // Taken after the hook, so observers the hook adds or removes count for this post. Callbacks
    // may change observers_, which would invalidate iterators into it.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : observers_)
        if (o->name == posted) snapshot.push_back(o);
    for (const auto& o : snapshot)
        if (o->active && o->callback) o->callback(object);
}

}  // namespace vx
