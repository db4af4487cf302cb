// The category shelf's three pages and the layer's own touches: the four arrows are plain
// pictures hit-tested by the layer, everything else on screen is a button or nothing.
#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

struct ShelfView {
    std::vector<WardrobeCategory> shown;  // buttons at their slots
    vx::Vec2 next, prev;
};

ShelfView shelfOf(Dressup* w) {
    ShelfView v;
    for (const auto& c : WardrobeCatalogue::all()) {
        const vx::Vec2 at = w->categoryButtons[c.id]->getPosition();
        if (at.x < 768 && at.y < 1024) {
            EXPECT_EQ(at, vx::Vec2(c.shelfSlot.x, c.shelfSlot.y)) << c.name;
            v.shown.push_back(c.id);
        } else {
            // Parked: socks higher than the rest.
            EXPECT_EQ(at, c.id == CategorySocks ? vx::Vec2(2000, 20000) : vx::Vec2(2000, 2000)) << c.name;
        }
    }
    v.next = w->nextArrow->getPosition();
    v.prev = w->prevArrow->getPosition();
    return v;
}

using Shown = std::vector<WardrobeCategory>;
const Shown kPage1 = {CategoryEarrings, CategoryGloves, CategoryHairBand, CategoryTop, CategoryDress};
const Shown kPage2 = {CategoryBottom, CategoryBracelet, CategoryHair, CategoryNecklace, CategoryHandbag};
const Shown kPage3 = {CategoryShoes, CategorySocks};

TEST_F(WardrobeTest, ShelfWalksForwardAndBackByItsArrows) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    const vx::Vec2 parked(2000, 2000);
    struct Step {
        const char* arrow;  // the arrow tapped before looking
        int page;
        Shown shown;
        vx::Vec2 next, prev;
    };
    const Step steps[] = {
        {"", 1, kPage1, {700, 160}, parked},
        {"next", 2, kPage2, {700, 160}, {75, 145}},
        {"next", 3, kPage3, parked, {75, 145}},
        {"prev", 2, kPage2, {700, 145}, {75, 145}},
        {"prev", 1, kPage1, {700, 145}, parked},
        // Forward again from the lowered arrow: it stays where it is on page 2.
        {"next", 2, kPage2, {700, 145}, {75, 145}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to page " + std::to_string(s.page));
        if (std::string(s.arrow) == "next") tapNode(w->nextArrow);
        if (std::string(s.arrow) == "prev") tapNode(w->prevArrow);
        EXPECT_EQ(w->shelfPage, s.page);
        const ShelfView v = shelfOf(w);
        EXPECT_EQ(v.shown, s.shown);
        EXPECT_EQ(v.next, s.next);
        EXPECT_EQ(v.prev, s.prev);
    }
}

TEST_F(WardrobeTest, ShelfButtonsOpenTheirCategoryOnEveryPage) {
    open();
    for (const auto& c : WardrobeCatalogue::all()) {
        SCOPED_TRACE(c.name);
        openCategory(c.id);
        const auto& first = c.page(1).front();
        EXPECT_EQ(wardrobe()->thumbnail(c.id, first.entry)->getPosition(), vx::Vec2(first.at.x, first.at.y));
    }
}

TEST_F(WardrobeTest, PagingTheShelfLeavesTheColumnAndTheWiggleAlone) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    tapNode(w->pageNextArrow);
    ASSERT_EQ(w->itemPage, 2);
    tapNode(w->nextArrow);
    tapNode(w->nextArrow);
    EXPECT_EQ(w->shelfPage, 3);
    EXPECT_EQ(w->currentCategory, CategoryTop);
    EXPECT_EQ(w->itemPage, 2);
    EXPECT_EQ(w->thumbnail(CategoryTop, 6)->getPosition(), vx::Vec2(720, 810));
    // Parked, still wiggling.
    EXPECT_GE(w->categoryButtons[CategoryTop]->getPositionX(), 2000);
    EXPECT_EQ(w->categoryButtons[CategoryTop]->numberOfRunningActions(), 1u);
}

TEST_F(WardrobeTest, TouchesOffTheButtonsAndArrowsChangeNothing) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    const auto snapshot = [&] {
        std::vector<vx::Vec2> at;
        for (vx::Node* n : w->getChildren()) at.push_back(n->getPosition());
        for (const auto& c : WardrobeCatalogue::all()) at.push_back(w->categoryButtons[c.id]->getPosition());
        for (int n = 2; n <= 20; ++n) at.push_back(w->thumbnail(CategoryTop, n)->getPosition());
        return at;
    };
    const auto before = snapshot();
    const int children = int(w->getChildrenCount());
    vx::AudioEngine::instance().clearEvents();
    // The girl, the bottom shelf between buttons, the side shelf between tiles, an empty corner.
    const vx::Vec2 points[] = {{384, 600}, {160, 140}, {700, 880}, {20, 1000}, {600, 400}};
    for (const vx::Vec2& p : points) {
        SCOPED_TRACE(p.x);
        touchDown(p.x, p.y);
        touchMove(p.x + 5, p.y + 5);
        touchUp(p.x + 5, p.y + 5);
        frames(1);
        EXPECT_EQ(w->touchPoint, vx::Vec2(p.x + 5, p.y + 5));  // moves and ends record the point
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(int(w->getChildrenCount()), children);
    EXPECT_EQ(w->shelfPage, 1);
    EXPECT_EQ(w->itemPage, 1);
    EXPECT_TRUE(effectsPlayed().empty());
    for (bool used : w->categoryUsed) EXPECT_FALSE(used);
}

TEST_F(WardrobeTest, TouchPointIsInTheLayersSpace) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    // A layer moved off the origin sees the touch in its own space.
    w->setPosition(100, 50);
    touchDown(700 + 100, 160 + 50);  // where nextArrow now shows
    EXPECT_EQ(w->touchPoint, vx::Vec2(700, 160));
    EXPECT_EQ(w->shelfPage, 2);
    touchUp(800, 210);
}

}  // namespace
