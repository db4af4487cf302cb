/*
 * Builds and walks the scene tree: it keeps children sorted as they are added or reordered, passes
 * lifecycle calls down the tree, and turns each node's properties into transforms used for drawing
 * and point conversion. Property setters only mark a cached matrix stale, and
 * nodeToParentTransform rebuilds it on demand. A parent holds one reference to each child, taken
 * in addChild and given back in detachChild or the destructor. Timers and actions live in the
 * Stage's managers under the node's address; onEnter resumes them, onExit pauses them, and cleanup
 * or destruction ends the timers.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/grid/GridBase.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeGrid.h"
#include "engine/scene/Stage.h"

namespace vx {

namespace {
// One counter serves all parents. insertChild increments it before use, so the first stamp is 1
// and a node that was never inserted keeps 0.
uint64_t g_arrival = 0;
Scheduler* scheduler() {
    return Stage::instance().scheduler();
}
ActionManager* actions() {
    return Stage::instance().actionManager();
}

// Calls fn on each child of a snapshot, each kept alive for its call: handlers may add, remove or
// reorder children while the walk goes on.
template <class Fn>
void forSnapshot(const std::vector<Node*>& children, Fn&& fn) {
    // Leaf nodes leave here without paying for a vector copy.
    if (children.empty()) return;
    std::vector<Node*> copy = children;
    // All are retained before the first call, because the handler of one child may drop the last
    // reference to a later one. A child removed meanwhile is still visited, so callers that care
    // compare parent_ themselves.
    for (Node* c : copy) c->retain();
    for (Node* c : copy) fn(c);
    for (Node* c : copy) c->release();
}
}  // namespace

Node* Node::create() {
    auto* n = new Node();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // The scheduler knows the node by address, so its entries must go before the memory does. The
    // test covers a Stage without a scheduler.
    if (Scheduler* s = scheduler()) s->unscheduleAllForTarget(this);
    for (Node* c : children_) {
        // A child retained elsewhere outlives this node and would otherwise keep a dangling parent
        // pointer.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    safeRelease(grid_);
}

bool Node::init() {
    return true;
}

// --- Transform properties

void Node::setPosition(const Vec2& position) {
    position_ = position;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    // Derived from both size and anchor, so setContentSize recomputes it too. A 200 by 100 node
    // with anchor (0.5, 0.5) gets (100, 50).
    anchorInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    transformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    anchorInPoints_ = Vec2(size.width * anchor_.x, size.height * anchor_.y);
    transformChanged();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformChanged();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    transformChanged();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

// --- Tree

void Node::addChild(Node* child) {
    // The child's own z-order and tag are kept. The shorter overloads end in the three-argument
    // one, which does the work.
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logError("Node: addChild with a null child ignored");
        return;
    }
    if (child->parent_) {
        logError("Node: addChild of a node that already has a parent ignored");
        return;
    }
    // Even a parentless child can be the root above this node, and linking it here would make the
    // parent walks endless.
    if (child == this || child->isAncestorOf(this)) {
        logError("Node: addChild that would make a cycle ignored");
        return;
    }
    child->retain();
    child->tag_ = tag;
    // Parent and list are both set before the enter calls, so handlers see the finished tree.
    child->parent_ = this;
    insertChild(child, zOrder);
    // Under a node that is not running the child waits for this node's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The child must not be in the list already, and the list must be sorted for the binary search.
// With z-orders -1, 0, 0, 2 a new 0 goes in at index 3, just before the 2.
void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++g_arrival;
    // Newest arrival goes after every child of the same or a lower z.
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(pos, child);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit calls come before unlinking, so handlers can still reach the parent.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions paused by onExit stay registered and resume when the
    // node is added to a running tree again.
    if (cleanup) child->cleanup();
    // onExit may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A handler that already removed the child also gave up the parent's reference; a second
    // release would be one too many.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    // Last, since this may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (std::find(children_.begin(), children_.end(), child) == children_.end()) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) {
        removeChild(c, cleanup);
    } else {
        logWarn("Node: removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild edits children_, so the loop runs over a retained copy; the parent test skips
    // children that a handler has already taken away.
    std::vector<Node*> old = children_;
    for (Node* c : old) c->retain();
    for (Node* c : old) {
        if (c->parent_ == this) removeChild(c, cleanup);
    }
    for (Node* c : old) c->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        logError("Node: reorderChild of a node that is not a child ignored");
        return;
    }
    // Ownership and lifecycle are untouched: the child only changes place. Even an unchanged
    // z-order moves it, so A, B, C at 0 become B, C, A after reordering A to 0.
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

void Node::forEachChild(const std::function<void(Node*)>& fn) const {
    forSnapshot(children_, fn);
}

// Searches direct children only, and the first in draw order wins among duplicates. Since -1 is
// the default tag, asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool Node::isAncestorOf(const Node* node) const {
    // Starts at the parent, so a node is not its own ancestor; a null node gives false.
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// --- Lifecycle

void Node::onEnter() {
    // Set before the children enter, so one added by a handler enters through addChild at once.
    // The running_ test below then keeps a child that was removed and added again from entering
    // twice.
    running_ = true;
    resumeSchedulerAndActions();
    forSnapshot(children_, [this](Node* c) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forSnapshot(children_, [this](Node* c) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forSnapshot(children_, [this](Node* c) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child that a handler removes now gets no second round
    // of exit calls from detachChild.
    running_ = false;
    forSnapshot(children_, [this](Node* c) {
        if (c->parent_ == this && c->running_) c->onExit();
    });
}

// Ends the per-frame update as well as the timers, so a node put back on stage after cleanup must
// schedule its work again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forSnapshot(children_, [](Node* c) { c->cleanup(); });
}

// --- Transforms

AffineTransform Node::nodeToParentTransform() const {
    // Code that writes the protected fields directly must call transformChanged, or this returns
    // the old matrix.
    if (!transformDirty_) return transform_;
    float x = position_.x, y = position_.y;
    // Cancels the anchor shift made below when the node is neither turned nor scaled. With
    // position (10, 20) and anchor point (50, 25), the origin lands at (10, 20) instead of (-40,
    // -5).
    if (ignoreAnchor_) {
        x += anchorInPoints_.x;
        y += anchorInPoints_.y;
    }
    // Clockwise rotation by r: x' = x cos r + y sin r, y' = -x sin r + y cos r.
    float rad = degreesToRadians(rotation_);
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(rad);
        s = std::sin(rad);
    }
    // Scale acts first, then rotation. At 90 degrees and scale 1 this gives a = 0, b = -1, so the
    // x axis points down, which is clockwise with y up.
    float a = c * scaleX_, b = -s * scaleX_, cc = s * scaleY_, d = c * scaleY_;
    // Then move the anchor to the origin before rotating and scaling.
    float ax = anchorInPoints_.x, ay = anchorInPoints_.y;
    x -= a * ax + cc * ay;
    y -= b * ax + d * ay;
    transform_ = AffineTransform::make(a, b, cc, d, x, y);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent goes on the left and is applied last. The result is not cached, because moving
    // an ancestor does not mark its descendants stale.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - anchorInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives (0, 0), which a caller cannot tell from a touch at the origin.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("Node: runAction with a null action ignored");
        return nullptr;
    }
    // The third argument starts the action paused while the node is off stage; onEnter resumes it.
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* m = actions()) m->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::numberOfRunningActions() const {
    return actions()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- Scheduling

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0, kRepeatForever, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler()->scheduleSelector(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // Zero repeats leave a single call after the delay.
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler()->unscheduleSelector(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler()->isScheduled(selector, this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllSelectors() {
    if (Scheduler* s = scheduler()) s->unscheduleAllForTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdateForTarget(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdateForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

// --- Drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, and none of it is counted.
    if (!visible_) return;
    renderer.countNode();
    AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    if (grid_ && grid_->isActive()) {
        // The grid path draws the subtree itself, so falling through would draw it twice.
        NodeGrid::visit(this, renderer, world);
        return;
    }
    visitSubtree(renderer, world);
}

void Node::visitSubtree(Renderer& renderer, const AffineTransform& world) {
    size_t i = 0;
    // Relies on the sorted list: with z-orders -2, -1, 0, 3 the loop stops at index 2, the node
    // draws, and the second loop carries on from there.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::setGrid(GridBase* grid) {
    if (grid == grid_) return;
    // The new grid is retained before the old one is let go, in case releasing the old one would
    // drop the last reference to it.
    if (grid) grid->retain();
    safeRelease(grid_);
    grid_ = grid;
}

}  // namespace vx
