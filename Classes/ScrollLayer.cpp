/*
 * Shows pages side by side by moving the whole layer: page n is on screen when the layer's x is
 * pageWidth_ * (1 - n). A touch that begins inside the rectangle sets state_ to 1, drags move the
 * layer with the finger, and the end of the touch turns a page or snaps back through slideTo().
 * Touch points are read in the parent's space, because the layer's own space moves with the drag.
 */
#include "ScrollLayer.h"

#include "engine/actions/EaseBounce.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace {
// Page moves carry this tag, so a new one replaces the one under way.
constexpr int kPageMoveTag = 0x5c7012;
constexpr float kPageMoveSeconds = 0.3f;
}  // namespace

ScrollLayer::ScrollLayer() = default;
ScrollLayer::~ScrollLayer() = default;

ScrollLayer* ScrollLayer::create(vx::Array* pages, int margin, vx::Rect area) {
    auto* layer = new ScrollLayer();
    if (!layer->init(pages, margin, area)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ScrollLayer::init(vx::Array* pages, int margin, vx::Rect area) {
    if (!vx::Layer::init()) return false;
    const vx::Size win = vx::Director::instance().getWinSize();
    currentPage_ = 1;
    touchRect_ = area;
    pageWidth_ = int(win.width - margin);
    windowHeight_ = int(win.height);
    screenHeight_ = int(win.height);
    pageCount_ = 0;
    if (pages) {
        for (vx::Ref* object : *pages) {
            auto* page = dynamic_cast<vx::Node*>(object);
            if (!page) continue;
            page->setAnchorPoint(vx::Vec2(0, 0));
            // pageCount_ counts only real nodes, so an entry that is not a node leaves no gap.
            page->setPosition(float(pageCount_ * pageWidth_), 0);
            addChild(page);
            ++pageCount_;
        }
    }
    touchMode_ = vx::TouchMode::OneByOne;
    touchEnabled_ = true;
    return true;
}

void ScrollLayer::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    vx::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void ScrollLayer::slideTo(vx::Vec2 position) {
    stopActionByTag(kPageMoveTag);
    vx::Action* move = vx::EaseBounce::create(vx::MoveTo::create(kPageMoveSeconds, position));
    move->setTag(kPageMoveTag);
    runAction(move);
}

// The caller keeps the page within 1 to pageCount_; nothing here checks it. With pages 700 wide,
// page 3 lies at 700 * (1 - 3) = -1400.
void ScrollLayer::moveToPage(int page) {
    slideTo(vx::Vec2(float(pageWidth_ * (1 - page)), 0));
    currentPage_ = page;
}

void ScrollLayer::moveToNextPage() {
    slideTo(vx::Vec2(float(-(currentPage_ * pageWidth_)), 0));
    ++currentPage_;
}

void ScrollLayer::moveToPreviousPage() {
    slideTo(vx::Vec2(float(pageWidth_ * (2 - currentPage_)), 0));
    --currentPage_;
}

vx::Vec2 ScrollLayer::inParent(vx::Touch* touch) const {
    const vx::Vec2 location = touch->getLocation();
    return parent_ ? parent_->convertToNodeSpace(location) : location;
}

bool ScrollLayer::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = inParent(touch);
    // A touch outside the area is still accepted, but it does not set state_, so its movement
    // leaves the layer alone.
    if (touchRect_.containsPoint(location)) state_ = 1;
    beganX_ = int(location.x);
    return true;
}

void ScrollLayer::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    if (state_ != 1) return;
    const vx::Vec2 location = inParent(touch);
    setPosition(float((1 - currentPage_) * pageWidth_) + (location.x - float(beganX_)), 0);
}

void ScrollLayer::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    if (state_ == 1) {
        const int swipe = int(inParent(touch).x) - beganX_;
        // Whole-number thirds: at width 700 the limits are -233 and 233, so 234 units turn the
        // page and 233 do not. At the first or last page an outward swipe falls through to the
        // snap back.
        if (swipe < pageWidth_ / -3 && currentPage_ < pageCount_)
            moveToNextPage();
        else if (swipe > pageWidth_ / 3 && currentPage_ > 1)
            moveToPreviousPage();
        else
            moveToPage(currentPage_);
    }
    state_ = 2;
}

void ScrollLayer::ccTouchCancelled(vx::Touch*, vx::Event*) {
    if (state_ == 1) moveToPage(currentPage_);
    state_ = 2;
}
