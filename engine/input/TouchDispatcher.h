#pragma once
// Routes touches to delegates. Targeted delegates come first, by priority (lower value first; among
// equal priorities the most recently added first); each may claim a touch on began and then
// receives only the touches it claimed. A claiming delegate that swallows takes the touch away
// from every later delegate. Standard delegates, by the same order, then receive the set of
// touches still left, when it is not empty.
//
// Adding or removing delegates while a dispatch is running is safe: a removed delegate receives
// nothing more at once; an added one (or a new priority) takes effect after the dispatch.
// Delegates that are Ref objects are retained while registered.
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Event.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchPhase.h"

namespace vx {

class Touch;

class TouchDispatcher : public Ref {
  public:
    TouchDispatcher();
    ~TouchDispatcher() override;

    // A delegate registered again (either kind) is moved to the new priority and settings.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    // Changes the priority of a registered delegate (no effect when it is not registered).
    void setPriority(int priority, TouchDelegate* delegate);

    void setDispatchEvents(bool enabled) { dispatchEvents_ = enabled; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Delivers touches of one phase; returns the touches no claiming delegate swallowed, in their
    // order: what a dispatcher standing behind this one gets (see GLView::setDispatchers).
    std::vector<Touch*> dispatch(const std::vector<Touch*>& touches, TouchPhase phase);

    size_t targetedCount() const;
    size_t standardCount() const;

  private:
    struct Handler;
    void insert(std::shared_ptr<Handler> handler);
    void applyPending();
    void removeNow(TouchDelegate* delegate);

    std::vector<std::shared_ptr<Handler>> targeted_;
    std::vector<std::shared_ptr<Handler>> standard_;
    struct Pending {
        bool add;
        std::shared_ptr<Handler> handler;  // add
        TouchDelegate* delegate;           // remove
    };
    std::vector<Pending> pending_;
    bool clearPending_ = false;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
    Event event_;
};

}  // namespace vx
