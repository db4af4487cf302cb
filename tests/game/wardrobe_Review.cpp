// Second reading of the wardrobe's wear rules: sequences the first tests did not walk.
#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

struct Tap {
    WardrobeCategory category;
    int entry;
};

// A dress that a top or a bottom has already replaced still has its entry in the dress counter, so
// the next tap on that dress is a take-off of a picture that does not show. It must not count as
// wearing a dress: the next top or bottom then keeps the other garment the girl has on.
TEST_F(WardrobeTest, TakingOffADressAlreadyReplacedKeepsTheOtherGarment) {
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        {"dress 6, bottom 4, dress 6, top 9",
         {{CategoryDress, 6}, {CategoryBottom, 4}, {CategoryDress, 6}, {CategoryTop, 9}},
         "Top (9).png",
         "dressup (4).png"},
        {"dress 6, top 9, dress 6, bottom 4",
         {{CategoryDress, 6}, {CategoryTop, 9}, {CategoryDress, 6}, {CategoryBottom, 4}},
         "Top (9).png",
         "dressup (4).png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        for (const Tap& t : c.taps) {
            choose(t.category, t.entry);
            seconds(0.1f);
        }
        EXPECT_FALSE(w->dressImage->isVisible());
        EXPECT_TRUE(w->topImage->isVisible());
        EXPECT_TRUE(w->bottomImage->isVisible());
        EXPECT_EQ(imageOf(w->topImage), c.top);
        EXPECT_EQ(imageOf(w->bottomImage), c.bottom);
        EXPECT_FALSE(w->dressWorn);
        EXPECT_EQ(countdress, 0);  // the tap was a take-off all the same
        counttop = countbottom = countdress = 0;
    }
}

}  // namespace
