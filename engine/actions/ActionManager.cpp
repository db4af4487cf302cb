/*
 * Runs the actions of all nodes, with one Entry per target holding its actions and paused flag.
 * entries_ finds an entry by target, while order_ fixes the order in which update() visits them.
 * An entry retains its target, and each listed action is retained too. Callbacks may add or remove
 * actions during update(), so an entry emptied then is only marked dead and is destroyed after the
 * walk.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vx {

ActionManager* ActionManager::create() {
    auto* m = new ActionManager();
    m->autorelease();
    return m;
}

ActionManager::~ActionManager() {
    updating_ = false;
    for (Entry* e : order_) destroyEntry(e);
    order_.clear();
    entries_.clear();
}

ActionManager::Entry* ActionManager::find(Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logWarn("ActionManager: addAction with a null %s ignored", action ? "target" : "action");
        return;
    }
    Entry* e = find(target);
    if (e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) {
        logWarn("ActionManager: action already running on this target, ignored");
        return;
    }
    // The paused argument counts only for a new entry. A target that already has actions keeps its
    // current state, so an action added to a paused node waits with the others.
    if (!e) {
        e = new Entry();
        e->target = target;
        e->paused = paused;
        target->retain();
        entries_[target] = e;
        order_.push_back(e);
    }
    action->retain();
    e->actions.push_back(action);
    // Started last, once the action is listed and retained, so code run from startWithTarget() can
    // already find or remove it.
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Entry* e, size_t index) {
    Action* a = e->actions[index];
    // Unlisted before stop(), so a stop() that calls back into the manager cannot find and remove
    // it twice. The list's reference is given up last, which keeps the action alive through
    // stop().
    e->actions.erase(e->actions.begin() + long(index));
    a->stop();
    a->release();
}

void ActionManager::destroyEntry(Entry* e) {
    std::vector<Action*> actions;
    actions.swap(e->actions);
    for (Action* a : actions) {
        a->stop();
        a->release();
    }
    // Through the pool: the caller may be a method of the target itself.
    e->target->autorelease();
    delete e;
}

void ActionManager::dropEntryIfEmpty(Entry* e) {
    if (!e->actions.empty() || e->dead) return;
    // The target leaves the map even during a walk, so an action added to it later gets a fresh
    // entry at the end of order_. The old entry stays in order_ for now, because erasing it would
    // shift the indices update() is using.
    entries_.erase(e->target);
    if (updating_) {
        e->dead = true;  // update() sweeps it out of order_ when it is done walking
        return;
    }
    order_.erase(std::find(order_.begin(), order_.end(), e));
    destroyEntry(e);
}

void ActionManager::removeAllActions() {
    // Walks a copy, because outside update() dropEntryIfEmpty() erases from order_ itself.
    std::vector<Entry*> all = order_;
    for (Entry* e : all) {
        if (e->dead) continue;
        while (!e->actions.empty()) removeActionAt(e, e->actions.size() - 1);
        dropEntryIfEmpty(e);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // Stop in reverse order of addition, one at a time, so a stop() that removes more is harmless.
    while (!e->actions.empty()) removeActionAt(e, e->actions.size() - 1);
    dropEntryIfEmpty(e);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Looks up the original target, since getTarget() is null once an action has stopped.
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    removeActionAt(e, size_t(it - e->actions.begin()));
    dropEntryIfEmpty(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // Removes just the first match in order of addition: with tags 5, 7, 5 and tag 5 asked for,
    // the last one keeps running.
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i]->getTag() == tag) {
            removeActionAt(e, i);
            dropEntryIfEmpty(e);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* e = find(target);
    return e ? unsigned(e->actions.size()) : 0u;
}

// The flag lives in the entry, so pausing a target that has no actions leaves no trace.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    if (updating_) return;  // no re-entry from a callback
    updating_ = true;
    const size_t count = order_.size();  // entries added during the walk wait for the next update
    std::vector<Action*> batch;
    for (size_t i = 0; i < count; ++i) {
        Entry* e = order_[i];
        if (e->dead || e->paused) continue;
        // Walks a retained copy: a callback may change e->actions, and an action removed during
        // its own step() must outlive that call.
        batch = e->actions;
        for (Action* a : batch) a->retain();
        for (Action* a : batch) {
            // A callback may have emptied or paused this entry. The rest of the batch is then left
            // alone; e itself is still valid, as dead entries are not deleted before the sweep.
            if (e->dead || e->paused) break;
            // Skip what a callback removed meanwhile.
            auto it = std::find(e->actions.begin(), e->actions.end(), a);
            if (it == e->actions.end()) continue;
            a->step(dt);
            if (!a->isDone()) continue;
            // Searched again because step() may have added or removed actions, which invalidates
            // the earlier iterator.
            it = std::find(e->actions.begin(), e->actions.end(), a);
            if (it != e->actions.end()) removeActionAt(e, size_t(it - e->actions.begin()));
        }
        for (Action* a : batch) a->release();
        if (!e->dead) dropEntryIfEmpty(e);
    }
    updating_ = false;
    // Sweep entries that emptied during the walk.
    for (size_t i = 0; i < order_.size();) {
        // The index stays put after an erase, as the next entry slides into its place: with entry
        // 1 of 0, 1, 2 dead, the old 2 becomes 1 and is checked next.
        if (order_[i]->dead) {
            destroyEntry(order_[i]);
            order_.erase(order_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

}  // namespace vx
