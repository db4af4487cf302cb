/*
 * A coloured layer that holds a list, follows the finger along one axis and then coasts or returns
 * into its frame. The touch handlers move the layer directly and set touching_; update() measures
 * the speed meanwhile and takes over the movement once the touch has ended. state_ is 0 while the
 * list moves freely, 2 or 3 while it returns to the left or right bound, and 1 or -1 while it
 * moves down or up to its bound. Children must come in through addChildWithSize(), which stacks
 * them from the top down and numbers them by tag.
 */
#include "SlidingLayer.h"

#include "GameGlobals.h"
#include "TIVMenuRules.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

SlidingLayer::SlidingLayer() = default;
SlidingLayer::~SlidingLayer() = default;

SlidingLayer* SlidingLayer::create(SlideDirection direction, vx::Size size, vx::Rect frame,
                                   vx::Color4B color) {
    auto* layer = new SlidingLayer();
    if (!layer->initSlidingLayer(direction, size, frame, color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SlidingLayer::initSlidingLayer(SlideDirection direction, vx::Size size, vx::Rect frame,
                                    vx::Color4B color) {
    if (!initWithColor(color)) return false;
    direction_ = direction;
    setContentSize(size);
    touching_ = false;
    velocity_ = 0;
    lastPosition_ = 0;
    state_ = 0;
    frame_ = frame;
    childCount_ = 0;
    listPadding_ = float(double(frame.size.height) * 0.025);
    sideMargin_ = float(double(frame.size.width) * 0.04);
    // A vertical list starts at its top: with a frame 800 high and content 1000 high, y = 800 -
    // 1000 = -200.
    if (direction_ == SlideVertical)
        setPosition(frame.origin.x, frame.size.height - getContentSize().height);
    else
        setPosition(frame.origin.x, frame.origin.y);
    scheduleUpdate();
    setTouchMode(vx::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void SlidingLayer::onEnter() {
    vx::LayerColor::onEnter();
}

void SlidingLayer::onEnterTransitionDidFinish() {
    vx::LayerColor::onEnterTransitionDidFinish();
}

void SlidingLayer::onExit() {
    vx::LayerColor::onExit();
}

void SlidingLayer::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    vx::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

// Not a rounding: a speed closer to zero than 0.1 becomes 0 and frees state_, which ends a coast.
// A speed of exactly 0 passes through and leaves state_ alone.
float SlidingLayer::round(float v) {
    if ((0 < v && v < 0.1f) || (-0.1f < v && v < 0)) {
        state_ = 0;
        return 0;
    }
    return v;
}

void SlidingLayer::addChildWithSize(vx::Node* child, vx::Size size, Alignment alignment) {
    if (!child) return;
    state_ = 0;
    const float height = getContentSize().height;

    // The new child counts with the size passed in, the listed ones with their content size. With
    // padding 20, three children of 250 and a new one of 250, total is 40 + 250 + 750 = 1040.
    float total = 2 * listPadding_ + size.height;
    for (int tag = 0; tag < childCount_; ++tag)
        if (vx::Node* listed = getChildByTag(tag)) total += listed->getContentSize().height;

    if (height < total) {
        // The layer only grows. Children are placed from the bottom, so the listed ones move up by
        // the growth, 240 if the height was 800, to keep their distance from the top.
        setContentSize(vx::Size(getContentSize().width, total));
        for (vx::Node* existing : getChildren())
            existing->setPositionY(existing->getPositionY() + (total - height));
    }

    const vx::Size content = getContentSize();
    // Middle of the next free slot: 1040 - 20 - 125 = 895, less the 750 already used, gives 145. A
    // centred child's lower edge is then at 20, the padding.
    float y = (content.height - listPadding_) - size.height * 0.5f;
    for (vx::Node* existing : getChildren()) y -= existing->getContentSize().height;

    switch (alignment) {
        case AlignCenter:
            child->setAnchorPoint(vx::Vec2(0.5f, 0.5f));
            child->setPosition(content.width * 0.5f, y);
            break;
        case AlignLeft:
            child->setAnchorPoint(vx::Vec2(0, 0.5f));
            child->setPosition(sideMargin_, y);
            break;
        case AlignRight:
            child->setAnchorPoint(vx::Vec2(1, 0.5f));
            child->setPosition(content.width - sideMargin_, y);
            break;
        case AlignTop:
            child->setAnchorPoint(vx::Vec2(0.5f, 1));
            child->setPosition(content.width * 0.5f, y);
            break;
        case AlignBottom:
            child->setAnchorPoint(vx::Vec2(0.5f, 0));
            child->setPosition(content.width * 0.5f, y);
            break;
    }
    // Tags run from 0 without gaps, which the height sum above relies on.
    child->setTag(childCount_);
    ++childCount_;
    addChild(child, 0);
    // Puts the top edge back at the frame's height, so adding a child also scrolls a vertical list
    // to its top.
    setPositionY(frame_.size.height - content.height);
}

bool SlidingLayer::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = touch->getLocation();
    beganPoint_ = location;
    beganX_ = int(location.x);
    SlideposX = location.x;
    SlideposY = location.y;
    if (!frame_.containsPoint(location)) return false;
    lastDragPoint_ = location;
    // The drag's speed is measured from here, not from where an earlier drag (or the start) left
    // the layer: otherwise a drag that lasts one frame would fling the list far the other way.
    lastPosition_ = direction_ == SlideHorizontal ? getPositionX() : getPositionY();
    return true;
}

void SlidingLayer::ccTouchCancelled(vx::Touch*, vx::Event*) {
    // A cancelled drag ends like a released one, so the list coasts or returns into its frame;
    // it is no tap.
    touching_ = false;
}

void SlidingLayer::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    // Set by the first movement, not by the touch itself: a finger that only rests leaves a
    // coasting list coasting.
    touching_ = true;
    const vx::Vec2 location = touch->getLocation();
    movedX_ = int(location.x);
    if (direction_ == SlideVertical)
        setPositionY(getPositionY() + (location.y - lastDragPoint_.y));
    else
        setPositionX(getPositionX() + (location.x - lastDragPoint_.x));
    lastDragPoint_ = location;
    TAG_IS_TOUCH_ENABLED = 2;
}

void SlidingLayer::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = touch->getLocation();
    endedPoint_ = location;
    endedX_ = int(location.x);
    touching_ = false;
    SlideposX = location.x;
    SlideposY = location.y;
    // Integer points: strictly less than 5 either way (4 or less back to the left) is a tap.
    if (TIVIsTap(beganX_, movedX_, endedX_, 5)) TAG_IS_TOUCH_ENABLED = 1;
}

void SlidingLayer::update(float) {
    velocity_ = round(velocity_);

    const vx::Vec2 at = getPosition();
    const vx::Size content = getContentSize();
    const float left = at.x, right = at.x + content.width;
    const float bottom = at.y, top = at.y + content.height;
    const float frameX = frame_.origin.x, frameY = frame_.origin.y;
    const float frameW = frame_.size.width, frameH = frame_.size.height;
    const bool narrower = content.width < frameW;
    const bool shorter = content.height < frameH;

    // A list narrower than its frame rests with its left edge on the frame's left edge: the end
    // bound is where its right edge then lies, and both returns below lead there.
    const float endBound = narrower ? frameX + content.width : frameW + frameX;
    const float lowerBound = shorter ? frameH - content.height : frameY;
    const float upperBound = frameY + frameH;
    const bool horizontal = direction_ == SlideHorizontal;

    if (touching_) {
        const bool atBound =
            horizontal ? (left <= frameX || right >= endBound) : (bottom <= lowerBound || top >= upperBound);
        if (atBound) state_ = 0;
        if (state_ == 0) {
            const float coordinate = horizontal ? at.x : at.y;
            // Half the distance covered since the last frame becomes the coasting speed: 20 units
            // in a frame give 10 per frame.
            velocity_ = (coordinate - lastPosition_) * 0.5f;
            lastPosition_ = coordinate;
        }
        return;
    }

    if (horizontal) {
        // Entering a return drops the coasting speed once; the state_ test keeps later frames from
        // doing it again.
        if (left > frameX && state_ != 2) {
            velocity_ = 0;
            state_ = 2;
        } else if (right < endBound && state_ != 3) {
            velocity_ = 0;
            state_ = 3;
        }
    } else {
        if ((shorter ? top > upperBound : bottom > lowerBound) && state_ != 1) {
            velocity_ = 0;
            state_ = 1;
        } else if (top < upperBound && state_ != -1) {
            velocity_ = 0;
            state_ = -1;
        }
    }

    switch (state_) {
        case 2:
            // A quarter of the remaining gap per frame: 40 units out gives -10, then 30 out gives
            // -7.5, so the list slows as it nears the bound. The other three cases work the same
            // way.
            if (velocity_ <= 0) velocity_ = (frameX - left) * 0.25f;
            if (left + 0.5f == frameX) {
                velocity_ = 0;
                state_ = 0;
            }
            break;
        case 3:
            if (velocity_ >= 0) velocity_ = (endBound - right) * 0.25f;
            if (right + 0.5f == endBound) {
                velocity_ = 0;
                state_ = 0;
            }
            break;
        case 1:
            if (velocity_ <= 0) velocity_ = (lowerBound - bottom) * 0.25f;
            if (bottom + 0.5f == lowerBound) {
                velocity_ = 0;
                state_ = 0;
            }
            break;
        case -1:
            if (velocity_ >= 0) velocity_ = (upperBound - top) * 0.25f;
            if (top + 0.5f == upperBound) {
                velocity_ = 0;
                state_ = 0;
            }
            break;
        default:
            // Free coasting loses 4% per frame; from a speed of 10 it takes about 113 frames until
            // round() stops it.
            velocity_ *= 0.96f;
            break;
    }

    if (horizontal)
        setPositionX(at.x + velocity_);
    else
        setPositionY(at.y + velocity_);
}
