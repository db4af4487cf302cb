#pragma once
// Runs every node's actions. The Stage owns one and the Scheduler calls update(dt) once a frame,
// after the timers.
//
// - A target is retained while it has actions; each action is retained until it is removed.
// - Targets are updated in the order they first got an action, and a target's actions in the order
//   they were added. Actions added during update() (from a callback) first advance on the next
//   update.
// - Removing actions (one, by tag, all of a target, everything) is safe at any time, also from
//   inside a callback an action is making; removed actions are stopped and not stepped again.
// - A paused target keeps its actions but they do not advance. The paused flag belongs to the
//   target's entry: it is set from addAction's `paused` when the target gets its first action, and
//   lasts while the target has actions (as in classic engines).
// - Targets are let go through the autorelease pool, so removing the last action of a node from
//   inside one of its own methods never destroys it under its feet.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace vx {

class Action;
class Node;

class ActionManager : public Ref {
  public:
    static ActionManager* create();
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target at once (startWithTarget); null arguments are ignored, and
    // so is an action that is already running on that target.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of the target with that tag.
    void removeActionByTag(int tag, Node* target);

    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

  private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // retained
        bool paused = false;
        bool dead = false;  // removed while update() was walking the entries
    };

    Entry* find(Node* target) const;
    void removeActionAt(Entry* e, size_t index);
    void dropEntryIfEmpty(Entry* e);
    void destroyEntry(Entry* e);

    std::unordered_map<Node*, Entry*> entries_;
    std::vector<Entry*> order_;  // first-action order; may hold dead entries while updating
    bool updating_ = false;
};

}  // namespace vx
