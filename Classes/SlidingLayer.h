#pragma once
// A coloured layer holding a vertical list of children inside a frame rectangle. The player drags
// it along one axis; released, it keeps its speed and loses 4 % of it per frame, and content pulled
// past the frame comes back by a quarter of the remaining gap per frame. Touches also publish
// SlideposX / SlideposY (where the touch began and ended) and TAG_IS_TOUCH_ENABLED (2 while
// dragging, 1 after a tap).
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"

enum SlideDirection : int { SlideVertical = 0, SlideHorizontal = 1 };

// Other values are representable; they leave a child where it is.
enum Alignment : int { AlignCenter = 0, AlignLeft = 1, AlignRight = 2, AlignTop = 3, AlignBottom = 4 };

class SlidingLayer : public vx::LayerColor {
  public:
    SlidingLayer();
    ~SlidingLayer() override;

    // Null when the colour layer cannot be initialised.
    static SlidingLayer* create(SlideDirection direction, vx::Size size, vx::Rect frame, vx::Color4B color);

    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    // Ends the drag as a release does (no tap).
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing.
    void registerWithTouchDispatcher() override;

    virtual bool initSlidingLayer(SlideDirection direction, vx::Size size, vx::Rect frame, vx::Color4B color);

    // Appends `child` below the children added so far, growing the list when it no longer fits
    // (only the height of `size` is used), and shows the top of the list.
    void addChildWithSize(vx::Node* child, vx::Size size, Alignment alignment);
    // 0 (and the state back to free) for a speed too small to see, below 0.1 either way.
    float round(float v);

    float fetchVelocity() const { return velocity_; }
    int fetchState() const { return state_; }
    const vx::Rect& fetchFrame() const { return frame_; }

  private:
    SlideDirection direction_ = SlideVertical;
    vx::Rect frame_;
    bool touching_ = false;
    int state_ = 0;       // 0 free, 1 returning down, -1 returning up, 2 returning left, 3 returning right
    float velocity_ = 0;  // points per frame along the direction
    float lastPosition_ = 0;  // the coordinate along the direction at the previous frame of a drag
    int childCount_ = 0;      // children added with addChildWithSize; the next child's tag
    float listPadding_ = 0;
    float sideMargin_ = 0;
    vx::Vec2 beganPoint_;
    vx::Vec2 endedPoint_;
    vx::Vec2 lastDragPoint_;
    int beganX_ = 0;
    int movedX_ = 0;
    int endedX_ = 0;
};
