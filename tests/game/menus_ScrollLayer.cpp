// The paging layer: a swipe of more than a third of a page turns one page, anything less snaps back,
// and the first and last pages hold. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include "Classes/ScrollLayer.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "menus_Fixture.h"

namespace {

using menustest::MenusTest;

class Paging : public MenusTest {
  protected:
    // Three pages; margin 68 on a 768-wide window: pages 700 wide.
    ScrollLayer* pages(vx::Rect area = vx::Rect(0, 0, 768, 1024)) {
        vx::Array* list = vx::Array::create();
        for (int i = 0; i < 3; ++i) list->addObject(vx::Node::create());
        ScrollLayer* l = ScrollLayer::create(list, 68, area);
        screen_->addChild(l);
        frames(1);
        return l;
    }
    void swipe(float dx) {
        touchDown(400, 500);
        touchMove(400 + dx, 500);
        touchUp(400 + dx, 500);
    }
};

TEST_F(Paging, PagesStandSideBySide) {
    ScrollLayer* l = pages();
    EXPECT_EQ(l->fetchPageWidth(), 700);
    EXPECT_EQ(l->fetchPageCount(), 3);
    EXPECT_EQ(l->fetchCurrentPage(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l->getChildren()[i]->getPosition(), vx::Vec2(700.0f * i, 0));
        EXPECT_EQ(l->getChildren()[i]->getAnchorPoint(), vx::Vec2(0, 0));
    }
}

TEST_F(Paging, ASwipeBeyondAThirdOfAPageTurnsIt) {
    struct Case {
        int from;
        float dx;
        int to;
    } cases[] = {
        {1, -234, 2}, {1, -233, 1}, {1, 234, 1},  // nothing before the first page
        {2, 234, 1},  {2, 233, 2},  {2, -234, 3}, {3, -234, 3}, {3, -600, 3},  // nothing after the last page
        {3, 234, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.from << ", swipe " << c.dx);
        ScrollLayer* l = pages();
        if (c.from != 1) {
            l->moveToPage(c.from);
            seconds(0.5f);
        }
        touchDown(400, 500);
        touchMove(400 + c.dx, 500);
        EXPECT_FLOAT_EQ(l->getPositionX(), 700.0f * (1 - c.from) + c.dx) << "the pages follow the finger";
        touchUp(400 + c.dx, 500);
        EXPECT_EQ(l->fetchCurrentPage(), c.to);
        frames(9);  // 0.15 s: under way
        EXPECT_NE(l->getPositionX(), 700.0f * (1 - c.to));
        frames(10);
        EXPECT_FLOAT_EQ(l->getPositionX(), 700.0f * (1 - c.to));
        EXPECT_EQ(l->fetchState(), 2);
        l->removeFromParent();
    }
}

TEST_F(Paging, OnlySwipesStartingInsideTheAreaMoveThePages) {
    ScrollLayer* l = pages(vx::Rect(0, 0, 768, 300));
    const int heard = screen_->began;
    swipe(-300);
    EXPECT_EQ(l->getPositionX(), 0.0f);
    EXPECT_EQ(l->fetchCurrentPage(), 1);
    EXPECT_EQ(screen_->began, heard + 1) << "the touch is shared";

    touchDown(400, 200);
    touchMove(100, 200);
    touchCancel(100, 200);  // a cancelled drag goes back to its page
    seconds(0.5f);
    EXPECT_EQ(l->fetchCurrentPage(), 1);
    EXPECT_FLOAT_EQ(l->getPositionX(), 0.0f);
    swipe(-300);
    EXPECT_EQ(l->getPositionX(), 0.0f) << "and the next touch outside the area drags nothing";
}

}  // namespace
