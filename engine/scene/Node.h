#pragma once
// The scene-graph node: a transform (position, anchor, size, scale, clockwise rotation), looks
// (visible, opacity, colour), identity (tag, name), children kept in draw order, the enter/exit
// lifecycle, and conveniences for the Stage's scheduler and action manager.
//
// Transform rule: a node's point p maps into its parent as
//     T(position [+ anchorInPoints if the anchor is ignored for position]) · R(-rotation) · S(scale) ·
//     T(-anchorInPoints) · p
// so the anchor is both the point that sits at `position` and the pivot of rotation and scale;
// when the anchor is ignored for position, the node's origin sits at `position` and the anchor
// stays the pivot. Rotation is in degrees, clockwise positive.
//
// Children are kept sorted by local z-order and, among equal z, by order of arrival (the order
// they were added or last reordered in). Visiting draws children with z < 0, then the node, then
// the rest.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace vx {

class Action;
class GridBase;
class Renderer;
class Touch;

class Node : public Ref {
  public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Engine class name for dumps ("Node", "Sprite", "Layer", ...).
    virtual const char* typeName() const { return "Node"; }

    // --- Transform properties
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    const Vec2& getAnchorPointInPoints() const { return anchorInPoints_; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }  // x; both are equal unless set apart
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }

    // --- Looks
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    virtual const Color3B& getColor() const { return color_; }

    // --- Identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Free slot for the owner's data; the node never reads it.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Moves the child to z-order `zOrder` and makes it the newest arrival among its equals.
    virtual void reorderChild(Node* child, int zOrder);
    // Reorders within the parent (or just records the z-order when parentless).
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    int getLocalZOrder() const { return zOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Always in draw order (z, then arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    void forEachChild(const std::function<void(Node*)>& fn) const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return parent_; }
    bool isAncestorOf(const Node* node) const;

    // --- Lifecycle. Overrides must call the base version.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- Transforms
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }

    // --- Actions (through the Stage's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;
    unsigned getNumberOfRunningActions() const { return numberOfRunningActions(); }

    // --- Scheduling (through the Stage's scheduler). A node that is not on stage schedules
    // paused; entering the stage resumes it.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Lambda timers named by a key (per node).
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    // Every timer and the per-frame update.
    void unscheduleAllSelectors();
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    // --- Drawing. visit() skips invisible nodes, counts the node, and draws the subtree in
    // order; a node whose grid is active is drawn through it (NodeGrid), with every renderer.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Children with z < 0, draw(), the other children; no visibility or grid check.
    void visitSubtree(Renderer& renderer, const AffineTransform& nodeToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

    GridBase* getGrid() const { return grid_; }
    void setGrid(GridBase* grid);  // retained

  protected:
    // Marks the cached node-to-parent transform stale.
    void transformChanged() { transformDirty_ = true; }

    Vec2 position_;
    Vec2 anchor_;
    Vec2 anchorInPoints_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;

    int zOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained, sorted
    bool running_ = false;
    GridBase* grid_ = nullptr;

  private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace vx
