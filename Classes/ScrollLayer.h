#pragma once
// Full-width pages side by side; a swipe that began inside the touch rectangle turns one page when
// it went more than a third of a page width, otherwise the layer snaps back to the current page.
// Pages move in 0.3 s.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace vx {
class Array;
}

class ScrollLayer : public vx::Layer {
  public:
    ScrollLayer();
    ~ScrollLayer() override;

    // `pages`: the page nodes, left to right; the page width is the window width minus `margin`;
    // `area` is where a swipe may begin, in the parent's coordinates. Null when the layer cannot
    // be initialised.
    static ScrollLayer* create(vx::Array* pages, int margin, vx::Rect area);
    bool init(vx::Array* pages, int margin, vx::Rect area);

    void moveToPage(int page);  // 1-based
    void moveToNextPage();
    void moveToPreviousPage();

    int fetchCurrentPage() const { return currentPage_; }
    int fetchPageCount() const { return pageCount_; }
    int fetchPageWidth() const { return pageWidth_; }
    int fetchState() const { return state_; }

    void registerWithTouchDispatcher() override;  // single touches at priority 0, not swallowing
    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    // A cancelled drag snaps back to the current page, so no page is left half shown.
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;

  private:
    void slideTo(vx::Vec2 position);
    vx::Vec2 inParent(vx::Touch* touch) const;

    int pageWidth_ = 0;
    int windowHeight_ = 0;
    int screenHeight_ = 0;  // the window height again; the paging does not use either
    int state_ = 0;         // 0 before the first touch, 1 while a drag from inside the area, 2 after
    vx::Rect touchRect_;
    int currentPage_ = 0;
    int pageCount_ = 0;
    int beganX_ = 0;
};
