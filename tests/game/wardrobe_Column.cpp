// The thumbnail column: what the openers show, the page arrows' forward and back steps, and the
// pulse of a tapped thumbnail that parking ends.
#include <algorithm>
#include <functional>

#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

// Entries of a category whose thumbnails stand in the window, ordered top down.
std::vector<int> columnOf(Dressup* w, WardrobeCategory c) {
    // Holds pairs of height and entry, with y negated because the sort is ascending: top 2 at y
    // 790 becomes -790 and comes before top 3 at y 640. At equal heights the lower entry number
    // comes first.
    std::vector<std::pair<float, int>> at;
    // Counts from 1, so a thumbnail numbered 0 would go unnoticed. The 768 below is the width of
    // the design space, and parked thumbnails stand well to the right of it.
    for (int n = 1; n <= kWardrobeMaxEntry; ++n)
        if (const vx::Node* t = w->thumbnail(c, n); t && t->getPositionX() < 768)
            at.emplace_back(-t->getPositionY(), n);
    std::sort(at.begin(), at.end());
    std::vector<int> entries;
    for (const auto& [y, n] : at) entries.push_back(n);
    return entries;
}

// No thumbnail of any other category is out.
void expectOnlyColumn(Dressup* w, WardrobeCategory c) {
    for (const auto& other : WardrobeCatalogue::all())
        if (other.id != c) EXPECT_TRUE(columnOf(w, other.id).empty()) << other.name;
}

const vx::Vec2 kParked(2000, 2000);
const vx::Vec2 kNextShown(600, 250);
const vx::Vec2 kPrevShown(600, 850);

struct PageStep {
    const char* arrow;  // "next", "prev" or "" (look only)
    int page;
    std::vector<int> entries;
    vx::Vec2 next, prev;
};

// Each step starts from the page the step before it left, so the order of the list matters. The
// tap is passed in because it is a member of the fixture, which a free function cannot call by
// itself.
void walk(Dressup* w, WardrobeCategory c, const std::vector<PageStep>& steps,
          const std::function<void(const vx::Node*)>& tapNode) {
    for (const PageStep& s : steps) {
        SCOPED_TRACE(std::string(cat(c).name) + " " + s.arrow + " to page " + std::to_string(s.page));
        // An empty arrow name matches neither of these lines, so nothing is tapped and the state
        // left by the opener or the build is checked.
        if (std::string(s.arrow) == "next") tapNode(w->pageNextArrow);
        if (std::string(s.arrow) == "prev") tapNode(w->pagePrevArrow);
        EXPECT_EQ(w->itemPage, s.page);
        EXPECT_EQ(columnOf(w, c), s.entries);
        EXPECT_EQ(w->pageNextArrow->getPosition(), s.next);
        EXPECT_EQ(w->pagePrevArrow->getPosition(), s.prev);
        expectOnlyColumn(w, c);
    }
}

// Pages are not cut evenly, so a page cannot be worked out from the entry number by one division.
// The tops start at entry 2 and show four thumbnails on page 1 but five on later pages, the
// bracelets skip entry 4, and the dresses end with 18 alone.
TEST_F(WardrobeTest, ColumnPagesOfTheCategoriesWithEdges) {
    struct Case {
        WardrobeCategory category;
        std::vector<PageStep> steps;
    };
    const Case cases[] = {
        {CategoryTop,
         {{"", 1, {2, 3, 4, 5}, kNextShown, kParked},
          {"next", 2, {6, 7, 8, 9, 10}, kNextShown, kPrevShown},
          {"next", 3, {11, 12, 13, 14, 15}, kNextShown, kPrevShown},
          {"next", 4, {16, 17, 18, 19, 20}, kParked, kPrevShown},
          {"prev", 3, {11, 12, 13, 14, 15}, kNextShown, kPrevShown},
          {"prev", 2, {6, 7, 8, 9, 10}, kNextShown, kPrevShown},
          {"prev", 1, {2, 3, 4, 5}, kNextShown, kParked}}},
        {CategoryGloves,
         {{"", 1, {1, 2, 3, 4, 5, 6}, kNextShown, kParked},
          {"next", 2, {7, 8, 9, 10}, kParked, kPrevShown},
          {"prev", 1, {1, 2, 3, 4, 5, 6}, kNextShown, kParked}}},
        {CategoryBracelet,
         {{"", 1, {1, 2, 3, 5, 6}, kNextShown, kParked},
          {"next", 2, {7, 8, 9, 10, 11, 12}, kNextShown, kPrevShown},
          {"next", 3, {13, 14, 15, 16, 17, 18}, kNextShown, kPrevShown},
          {"next", 4, {19, 20}, kParked, kPrevShown}}},
        {CategoryHair,
         {{"next", 2, {6, 7, 8, 9, 10}, kNextShown, kPrevShown},
          {"next", 3, {11, 12, 13, 14, 15}, kNextShown, kPrevShown},
          {"next", 4, {16, 17, 18, 19, 20}, kParked, kPrevShown}}},
        {CategoryEarrings,
         {{"next", 2, {5, 6, 7, 8}, kNextShown, kPrevShown},
          {"next", 3, {9, 10, 11, 12}, kNextShown, kPrevShown},
          {"next", 4, {13, 14, 15, 16}, kNextShown, kPrevShown},
          {"next", 5, {17, 18, 19, 20}, kParked, kPrevShown},
          {"prev", 4, {13, 14, 15, 16}, kNextShown, kPrevShown}}},
        {CategoryDress,
         {{"", 1, {2, 3, 4, 5}, kNextShown, kParked},
          {"next", 2, {6, 7, 8, 9}, kNextShown, kPrevShown},
          {"next", 3, {10, 11, 12, 13}, kNextShown, kPrevShown},
          {"next", 4, {14, 15, 16, 17}, kNextShown, kPrevShown},
          {"next", 5, {18}, kParked, kPrevShown}}},
        {CategorySocks,
         {{"next", 2, {5, 6, 7, 8}, kNextShown, kPrevShown}, {"next", 3, {9, 10}, kParked, kPrevShown}}},
        {CategoryHandbag,
         {{"next", 2, {5, 6, 7, 8}, kNextShown, kPrevShown},
          {"next", 3, {9, 10, 11, 12}, kNextShown, kPrevShown},
          {"next", 4, {13, 14, 15, 16}, kNextShown, kPrevShown},
          {"next", 5, {17, 18}, kParked, kPrevShown}}},
    };
    for (const Case& c : cases) {
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        // The tops column is out as soon as the wardrobe is built, so its first step checks the
        // built state itself and not the work of an opener.
        if (c.category != CategoryTop) openCategory(c.category);
        walk(w, c.category, c.steps, [this](const vx::Node* n) { tapNode(n); });
    }
}

TEST_F(WardrobeTest, EveryCategoryPagesThroughToItsLastPageAndBack) {
    // One wardrobe serves the whole loop, so each category is opened over whatever the one before
    // it left behind.
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : WardrobeCatalogue::all()) {
        SCOPED_TRACE(c.name);
        openCategory(c.id);
        for (int p = 1; p <= c.lastPage(); ++p) {
            if (p > 1) tapNode(w->pageNextArrow);
            ASSERT_EQ(w->itemPage, p);
            for (const auto& slot : c.page(p))
                EXPECT_EQ(w->thumbnail(c.id, slot.entry)->getPosition(), vx::Vec2(slot.at.x, slot.at.y))
                    << slot.entry;
            // The slots above show that the expected thumbnails are out; the equal count shows
            // that none from another page is left beside them.
            EXPECT_EQ(columnOf(w, c.id).size(), c.page(p).size());
        }
        EXPECT_EQ(w->pageNextArrow->getPosition(), kParked);
        // With four pages this taps three times, for p = 3, 2 and 1; a category with a single page
        // would not be tapped at all.
        for (int p = c.lastPage() - 1; p >= 1; --p) tapNode(w->pagePrevArrow);
        EXPECT_EQ(w->itemPage, 1);
        EXPECT_EQ(w->pagePrevArrow->getPosition(), kParked);
    }
}

// The openers put both page arrows in their page-1 places, so a category opened after another
// one's last page can still page forward, and a back tap on its page 1 cannot empty the column.
TEST_F(WardrobeTest, OpenersPutThePageArrowsInTheirPageOnePlaces) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    openCategory(CategoryGloves);
    tapNode(w->pageNextArrow);
    ASSERT_EQ(w->pageNextArrow->getPosition(), kParked);
    ASSERT_EQ(w->pagePrevArrow->getPosition(), kPrevShown);

    openCategory(CategoryDress);
    EXPECT_EQ(w->itemPage, 1);
    EXPECT_EQ(w->pageNextArrow->getPosition(), kNextShown);
    EXPECT_EQ(w->pagePrevArrow->getPosition(), kParked);
    tapNode(w->pageNextArrow);
    EXPECT_EQ(w->itemPage, 2);
    EXPECT_EQ(columnOf(w, CategoryDress), (std::vector<int>{6, 7, 8, 9}));
    // Nothing to tap where the back arrow stood.
    openCategory(CategoryDress);
    // Taps the bare point, since tapNode would aim at the arrow in its parked place.
    tap(kPrevShown.x, kPrevShown.y);
    EXPECT_EQ(columnOf(w, CategoryDress), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(WardrobeTest, OpenersSoundResetThePageAndMoveTheWiggle) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    tapNode(w->pageNextArrow);
    struct Case {
        int tempsound;
        bool sound;
    };
    // A tempsound of 0 lets the button sound through and 1 silences it; the page and the wiggle
    // must behave the same either way.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.tempsound);
        tempsound = c.tempsound;
        vx::AudioEngine::instance().clearEvents();
        openCategory(CategoryEarrings);
        EXPECT_EQ(effectsPlayed(),
                  c.sound ? std::vector<std::string>{"Button_Sound_4.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(w->itemPage, 1);
        expectOnlyColumn(w, CategoryEarrings);
        EXPECT_EQ(w->categoryButtons[CategoryEarrings]->numberOfRunningActions(), 1u);
        EXPECT_EQ(w->categoryButtons[CategoryTop]->numberOfRunningActions(), 0u);
        // Stopping the wiggle alone would leave the button tilted at the angle it had reached, so
        // it has to be set upright as well.
        EXPECT_EQ(w->categoryButtons[CategoryTop]->getRotation(), 0.0f);
        // Paged on, then opened again: page 1 and a fresh wiggle from upright.
        tapNode(w->pageNextArrow);
        seconds(0.3f);
        openCategory(CategoryEarrings);
        EXPECT_EQ(w->itemPage, 1);
        EXPECT_EQ(columnOf(w, CategoryEarrings), (std::vector<int>{1, 2, 3, 4}));
        // The count stays at 1 on reopening; an old wiggle left running beside the new one would
        // make it 2.
        EXPECT_EQ(w->categoryButtons[CategoryEarrings]->numberOfRunningActions(), 1u);
        // After 0.3 seconds at 10 degrees a second the button stood near -3, so an angle above -1
        // shows that the wiggle began again from upright.
        EXPECT_GT(w->categoryButtons[CategoryEarrings]->getRotation(), -1.0f);
    }
}

TEST_F(WardrobeTest, ParkingEndsAThumbnailsPulse) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategoryTop, 3);
    vx::Node* top3 = w->thumbnail(CategoryTop, 3);
    EXPECT_EQ(top3->numberOfRunningActions(), 1u);
    seconds(0.25f);
    EXPECT_LT(top3->getScaleX(), 0.99f);  // shrinking
    tapNode(w->pageNextArrow);
    EXPECT_EQ(top3->numberOfRunningActions(), 0u);
    tapNode(w->pagePrevArrow);
    EXPECT_EQ(top3->getPosition(), vx::Vec2(720, 640));
    // The pulse had already shrunk the thumbnail when it was parked, so ending the action is not
    // enough: the scale must be put back too, or it would return too small.
    EXPECT_EQ(top3->getScaleX(), 1.0f);
    EXPECT_EQ(top3->getScaleY(), 1.0f);
    // A second thumbnail's tap moves the pulse.
    choose(CategoryTop, 4);
    EXPECT_EQ(top3->numberOfRunningActions(), 0u);
    EXPECT_EQ(w->thumbnail(CategoryTop, 4)->numberOfRunningActions(), 1u);
    // Opening a category parks and stops every thumbnail.
    openCategory(CategoryTop);
    // Thumbnail 4 belongs to the very page that is laid out again, yet its pulse ends: opening a
    // category also stops the pulses of its own thumbnails.
    EXPECT_EQ(w->thumbnail(CategoryTop, 4)->numberOfRunningActions(), 0u);
}

}  // namespace
