/*
 * Owns the services nodes run on and controls the order in which they are built and torn down. The
 * constructor and renew() share create(), the destructor and renew() share release(), so both
 * paths keep one order. The view is handled apart, which is why it survives a renew().
 */
#include "engine/scene/Stage.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineService.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/GLView.h"

namespace vx {

namespace {
// Window size when no view is attached (tests, tools): a portrait tablet.
constexpr Size kDefaultWinSize{768, 1024};
}  // namespace

Stage* Stage::current_ = nullptr;

Stage& Stage::instance() {
    return engineService(current_, "stage");
}

Stage::Stage() {
    create();
}

Stage::~Stage() {
    setView(nullptr);
    release();
}

void Stage::create() {
    scheduler_ = new Scheduler();
    actionManager_ = ActionManager::create();
    actionManager_->retain();
    // Actions advance because the scheduler updates their manager, so the scheduler must exist
    // first.
    scheduler_->scheduleUpdateForTarget(actionManager_, Scheduler::kPrioritySystem, false);
    touchDispatcher_ = new TouchDispatcher();
    overlayTouchDispatcher_ = new TouchDispatcher();
    keypadDispatcher_ = new KeypadDispatcher();
}

void Stage::release() {
    touchDispatcher_->removeAllDelegates();
    overlayTouchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    safeRelease(touchDispatcher_);
    safeRelease(overlayTouchDispatcher_);
    safeRelease(keypadDispatcher_);
    // The action manager first: letting go of its targets may run node destructors, which talk to
    // the scheduler.
    scheduler_->unscheduleUpdateForTarget(actionManager_);
    safeRelease(actionManager_);
    // Objects still waiting in the pool may be destroyed here, while scheduler_ is there for their
    // destructors.
    AutoreleasePool::instance().drain();
    safeRelease(scheduler_);
}

// Service pointers fetched before this call refer to the old set; fetch them again afterwards.
void Stage::renew() {
    release();
    create();
}

void Stage::setView(GLView* view) {
    if (view == view_) return;
    // Retained before the old view is released, in case the old one held the last reference to it.
    if (view) view->retain();
    safeRelease(view_);
    view_ = view;
}

Size Stage::winSize() const {
    return view_ ? view_->getDesignResolutionSize() : kDefaultWinSize;
}

}  // namespace vx
