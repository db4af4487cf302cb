// Choosing items by tapping thumbnails: put on, swap, take off; the sparkle, the blink and the
// stars; the wear rules between tops, bottoms and dresses; the counters that outlive the scene.
#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

// Expected visibility and picture file of the three clothes. The file is given for hidden pictures
// too, because a hidden sprite keeps its last picture: dress 6 followed by top 9 leaves the dress
// hidden but still on "Dress_ipad (6).png".
struct Outfit {
    bool dress, top, bottom;
    const char* dressImage;
    const char* topImage;
    const char* bottomImage;
};

// Uses non-fatal checks, so one failure reports every part of the outfit that differs. The files
// are compared without their folder, as imageOf strips it.
void expectOutfit(Dressup* w, const Outfit& o) {
    EXPECT_EQ(w->dressImage->isVisible(), o.dress);
    EXPECT_EQ(w->topImage->isVisible(), o.top);
    EXPECT_EQ(w->bottomImage->isVisible(), o.bottom);
    EXPECT_EQ(imageOf(w->dressImage), o.dressImage);
    EXPECT_EQ(imageOf(w->topImage), o.topImage);
    EXPECT_EQ(imageOf(w->bottomImage), o.bottomImage);
}

// Accessories: category, an entry, its picture file, the sparkle's target and the burst points.
struct Accessory {
    WardrobeCategory category;
    int entry;
    const char* image;
    // Where the sparkle rests after its flight. It is kept apart from the burst points because the
    // two can differ: the shoes have the sparkle at x 354 and the stars at x 350.
    vx::Vec2 sparkle;
    // Listed in the order the bursts are added to the layer, since the comparison is between whole
    // vectors. Gloves need (520, 530) before (250, 530).
    std::vector<vx::Vec2> bursts;
};
// Tops, bottoms, dresses and hair are left out because they follow other rules and have their own
// tests below. Each entry must have a thumbnail, or showEntry fails before the tap.
const std::vector<Accessory> kAccessories = {
    {CategorySocks, 5, "Soks (5).png", {350, 240}, {{350, 240}}},
    {CategoryShoes, 14, "Shoes (14).png", {354, 220}, {{350, 220}}},
    {CategoryNecklace, 13, "Nackless (13).png", {360, 720}, {{360, 720}}},
    {CategoryHandbag, 18, "Hand_bagg_18.png", {503, 480}, {{503, 480}}},
    {CategoryHairBand, 20, "Hair_Band (20).png", {385, 900}, {{370, 900}}},
    {CategoryGloves, 7, "hand_glover (7).png", {520, 530}, {{520, 530}, {250, 530}}},
    {CategoryEarrings, 9, "ear_ring (9).png", {390, 805}, {{390, 805}, {315, 805}}},
    {CategoryBracelet, 5, "character_bresleat_ (5).png", {496, 555}, {{469, 555}}},
};

// Returns a reference so that a test can plant a value as well as read one. A counter holds the
// chosen entry's number, or 0 for none, not a number of taps.
int& counter_for(WardrobeCategory c) {
    switch (c) {
        case CategoryBottom:
            return countbottom;
        case CategoryBracelet:
            return countbreslet;
        case CategoryEarrings:
            return countearring;
        case CategoryGloves:
            return countgloves;
        case CategoryHairBand:
            return counthairband;
        case CategoryTop:
            return counttop;
        case CategoryHair:
            return counthair;
        case CategoryNecklace:
            return countneckleas;
        case CategoryHandbag:
            return counthandbag;
        case CategoryShoes:
            return countshoes;
        case CategorySocks:
            return countsoka;
        case CategoryDress:
            return countdress;
    }
    // Reached only by a value outside the listed categories. It is static so that the returned
    // reference stays valid after the call.
    static int none = 0;
    return none;
}

// Keeps the order newBursts found them in, which is the order of the layer's children, so the
// results compare as ordered lists.
std::vector<vx::Vec2> positions(const std::vector<vx::ParticleSystem*>& bursts) {
    std::vector<vx::Vec2> at;
    for (auto* b : bursts) at.push_back(b->getPosition());
    return at;
}

// Follows one tap through its stages: the picture's file changes at once, the blink hides it on
// the next frame, the stars come next, and by about a quarter of a second the picture is back and
// the sparkle has arrived. A second tap then undoes it.
TEST_F(WardrobeTest, AccessoriesGoOnWithBlinkSparkleAndStarsAndComeOff) {
    for (const Accessory& a : kAccessories) {
        SCOPED_TRACE(cat(a.category).name);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        TIVImage* picture = w->garmentImage(a.category);
        ASSERT_NE(picture, nullptr);
        // Called for its side effect: bursts already on the layer are marked as seen, so later
        // calls return just those this test causes.
        newBursts();

        // A press rather than choose, because choose runs frames and would hide the state between
        // the touch and the first step.
        pressEntry(a.category, a.entry);
        EXPECT_EQ(imageOf(picture), a.image);
        EXPECT_EQ(w->sparkle->getPosition(), vx::Vec2(0, 0));  // the last scroll tap: none in this game
        frames(1);
        EXPECT_FALSE(picture->isVisible());  // blinking
        EXPECT_TRUE(newBursts().empty());
        seconds(0.15f);
        EXPECT_EQ(positions(newBursts()), a.bursts);
        EXPECT_EQ(w->starBurst->getLocalZOrder(), 15);
        EXPECT_FALSE(w->sparkle->isActive());
        seconds(0.1f);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(w->sparkle->getPosition(), a.sparkle);
        // The thumbnail acted on touch began, so this release only ends the touch and its position
        // does not matter.
        touchUp(0, 0);

        // The same entry again takes it off: no sparkle, no stars.
        vx::Node* t = w->thumbnail(a.category, a.entry);
        // The category and column page are still open from the press above, so the thumbnail can
        // be tapped without paging to it again.
        tapNode(t);
        seconds(0.3f);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_TRUE(newBursts().empty());
    }
    // Entry numbers are positive and a cleared counter is 0, so a zero sum means that each of the
    // eight is cleared.
    EXPECT_EQ(countsoka + countshoes + countneckleas + counthandbag + counthairband + countgloves +
                  countearring + countbreslet,
              0);
}

TEST_F(WardrobeTest, SocksFiveThreeTimes) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    newBursts();
    struct Step {
        bool shown;
        int counter;
        size_t bursts;
    };
    // The counter goes 5, 0, 5: tapping the entry it holds clears it, and the next tap finds 0 and
    // puts the socks on again. The file stays "Soks (5).png" even in the hidden step.
    const Step steps[] = {{true, 5, 1}, {false, 0, 0}, {true, 5, 1}};
    for (const Step& s : steps) {
        choose(CategorySocks, 5);
        seconds(0.3f);
        EXPECT_EQ(w->socksImage->isVisible(), s.shown);
        EXPECT_EQ(imageOf(w->socksImage), "Soks (5).png");
        EXPECT_EQ(countsoka, s.counter);
        EXPECT_EQ(newBursts().size(), s.bursts);
    }
}

// Taking off depends on the tapped entry matching the counter. Here 7 meets 5, so the counter goes
// straight to 7 without passing through 0, and the picture ends up visible.
TEST_F(WardrobeTest, AnotherSockReplacesTheFirstWithoutTakingItOff) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategorySocks, 5);
    seconds(0.3f);
    pressEntry(CategorySocks, 7);
    EXPECT_EQ(imageOf(w->socksImage), "Soks (7).png");
    EXPECT_EQ(countsoka, 7);
    frames(1);
    EXPECT_FALSE(w->socksImage->isVisible());  // only the blink hides it
    seconds(0.25f);
    EXPECT_TRUE(w->socksImage->isVisible());
}

TEST_F(WardrobeTest, TakingOffDuringTheBlinkKeepsItOff) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategorySocks, 5);
    // choose runs two frames, so this second tap lands while the first one's blink is still
    // running. The end of that blink must not show the picture again.
    choose(CategorySocks, 5);
    seconds(0.3f);
    EXPECT_FALSE(w->socksImage->isVisible());
    EXPECT_EQ(countsoka, 0);
}

TEST_F(WardrobeTest, ClothesReplaceEachOther) {
    const Outfit dress6 = {true, false, false, "Dress_ipad (6).png", "Top (1).png", "dressup (1).png"};
    struct Tap {
        WardrobeCategory category;
        int entry;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        Outfit outfit;  // a few frames after the last tap
        // Checked apart from the dress picture's visibility because the two can disagree: after
        // top 9, dress 6, top 9 the dress is hidden, yet dressWorn is still true.
        bool dressWorn;
    };
    const Case cases[] = {
        {"dress 6, top 9",
         {{CategoryDress, 6}, {CategoryTop, 9}},
         {false, true, true, "Dress_ipad (6).png", "Top (9).png", "dressup (1).png"},
         false},
        {"dress 6, bottom 4",
         {{CategoryDress, 6}, {CategoryBottom, 4}},
         {false, true, true, "Dress_ipad (6).png", "Top (1).png", "dressup (4).png"},
         false},
        {"dress 6 twice",
         {{CategoryDress, 6}, {CategoryDress, 6}},
         {true, false, false, "Dress_ipad (1).png", "Top (1).png", "dressup (1).png"},
         true},
        {"top 9 twice",
         {{CategoryTop, 9}, {CategoryTop, 9}},
         {false, true, true, "Dress_ipad (1).png", "Top (1).png", "dressup (1).png"},
         false},
        // Taking the top off hides the dress for tops 3-20 ...
        {"top 9, dress 6, top 9",
         {{CategoryTop, 9}, {CategoryDress, 6}, {CategoryTop, 9}},
         {false, false, false, "Dress_ipad (6).png", "Top (1).png", "dressup (1).png"},
         true},
        // ... but not for top 2.
        {"top 2, dress 6, top 2", {{CategoryTop, 2}, {CategoryDress, 6}, {CategoryTop, 2}}, dress6, true},
        {"bottom 4 twice",
         {{CategoryBottom, 4}, {CategoryBottom, 4}},
         {false, true, true, "Dress_ipad (1).png", "Top (1).png", "dressup (1).png"},
         false},
        {"top 9, bottom 4",
         {{CategoryTop, 9}, {CategoryBottom, 4}},
         {false, true, true, "Dress_ipad (1).png", "Top (9).png", "dressup (4).png"},
         false},
    };
    // Two results are easy to misread. Dress 6 twice does not undress the girl: the dress stays
    // visible with picture 1. Top 9 twice likewise brings back top picture 1 with the bottom still
    // showing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        for (const Tap& t : c.taps) {
            choose(t.category, t.entry);
            seconds(0.1f);
        }
        expectOutfit(w, c.outfit);
        EXPECT_EQ(w->dressWorn, c.dressWorn);
        // The counters are globals that a fresh wardrobe does not reset. The first case leaves
        // countdress at 6, so without this the second case's opening tap on dress 6 would be a
        // take-off.
        counttop = countbottom = countdress = 0;
    }
}

TEST_F(WardrobeTest, ATopOverADressShowsOnTheNextFrame) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategoryDress, 6);
    expectOutfit(w, {true, false, false, "Dress_ipad (6).png", "Top (1).png", "dressup (1).png"});
    EXPECT_TRUE(w->dressWorn);
    EXPECT_EQ(countdress, 6);
    // Discards the dress's own stars, so that the check below sees the top's burst alone.
    newBursts();

    // Stops between the two halves of the change: the touch hides the dress and records the
    // choice, and the following frame shows the top, clears dressWorn and adds the stars.
    pressEntry(CategoryTop, 9);
    // At once: the dress is off, the top not yet on.
    EXPECT_FALSE(w->dressImage->isVisible());
    EXPECT_FALSE(w->topImage->isVisible());
    EXPECT_EQ(counttop, 9);
    EXPECT_EQ(w->chosenTop, 9);
    frames(1);
    expectOutfit(w, {false, true, true, "Dress_ipad (6).png", "Top (9).png", "dressup (1).png"});
    EXPECT_FALSE(w->dressWorn);
    EXPECT_EQ(positions(newBursts()), std::vector<vx::Vec2>{vx::Vec2(370, 650)});
    // The dress counter keeps its entry: only the dress rule itself clears it.
    EXPECT_EQ(countdress, 6);
}

TEST_F(WardrobeTest, ClothesStepsBurstOnTheNextFrame) {
    struct Case {
        WardrobeCategory category;
        int entry;
        // The same point for tops and bottoms, but not for dresses: the sparkle ends at (396, 670)
        // while the stars burst at (370, 650).
        vx::Vec2 sparkle, burst;
    };
    const Case cases[] = {
        {CategoryTop, 4, {370, 650}, {370, 650}},
        {CategoryBottom, 4, {370, 450}, {370, 450}},
        {CategoryDress, 4, {396, 670}, {370, 650}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat(c.category).name);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        newBursts();
        pressEntry(c.category, c.entry);
        EXPECT_TRUE(newBursts().empty());
        frames(1);
        EXPECT_EQ(positions(newBursts()), std::vector<vx::Vec2>{c.burst});
        // The stars need one frame, but the sparkle is still to reach its target, so its position
        // is read after a longer wait.
        seconds(0.3f);
        EXPECT_EQ(w->sparkle->getPosition(), c.sparkle);
        touchUp(0, 0);
        counttop = countbottom = countdress = 0;
    }
}

// Hair has no take-off. The second tap clears the counter and skips the sparkle's flight, yet the
// step still runs: the picture stays on and stars burst all the same.
TEST_F(WardrobeTest, HairStaysOnAndASecondTapOnlyForgetsTheChoice) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    newBursts();
    struct Step {
        int counter;
        bool flight;
    };
    for (const Step s : {Step{7, true}, Step{0, false}, Step{7, true}}) {
        SCOPED_TRACE(s.counter);
        // Moves the sparkle away from its target before each tap. Otherwise the second step, which
        // has no flight, would find it at (385, 900) from the first and look as if it had flown.
        w->sparkle->setPosition(500, 500);
        // Only the first pass can tell an early change of picture, since from the second on the
        // hair already shows entry 7.
        const std::string before = imageOf(w->hairImage);
        pressEntry(CategoryHair, 7);
        EXPECT_EQ(counthair, s.counter);
        EXPECT_EQ(imageOf(w->hairImage), before);  // not before the step
        touchUp(0, 0);
        seconds(0.2f);
        EXPECT_EQ(imageOf(w->hairImage), "hair (7).png");
        EXPECT_TRUE(w->hairImage->isVisible());
        EXPECT_EQ(positions(newBursts()), std::vector<vx::Vec2>{vx::Vec2(350, 900)});
        EXPECT_EQ(w->sparkle->getPosition(), s.flight ? vx::Vec2(385, 900) : vx::Vec2(500, 500));
    }
}

TEST_F(WardrobeTest, AGloveTakesNoTouchesUntilItsStarsHaveBurst) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    newBursts();
    // Two frames pass in here, which is still before the glove's step, so the thumbnail is found
    // disabled.
    choose(CategoryGloves, 3);
    vx::MenuItemImage* glove3 = w->thumbnail(CategoryGloves, 3);
    EXPECT_FALSE(glove3->isEnabled());
    EXPECT_EQ(w->chosenGloves, 3);
    // A second tap on it reaches nothing.
    tapNode(glove3);
    EXPECT_EQ(countgloves, 3);
    seconds(0.2f);
    EXPECT_TRUE(glove3->isEnabled());
    EXPECT_EQ(newBursts().size(), 2u);
    // Enabled again, the same thumbnail now takes the glove off. Had the tap during the wait got
    // through, the counter would already have been cleared.
    tapNode(glove3);
    EXPECT_EQ(countgloves, 0);
    EXPECT_FALSE(w->glovesImage->isVisible());
}

TEST_F(WardrobeTest, TwoGlovesWithinOneStepShareItAndBothComeBack) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    newBursts();
    choose(CategoryGloves, 3);
    choose(CategoryGloves, 5);  // two frames later, before the step
    EXPECT_FALSE(w->thumbnail(CategoryGloves, 3)->isEnabled());
    EXPECT_FALSE(w->thumbnail(CategoryGloves, 5)->isEnabled());
    // Long enough for a second run of the step to show itself: two runs would leave four bursts,
    // not two.
    seconds(0.5f);
    // One run of the step: one pair of bursts.
    EXPECT_EQ(newBursts().size(), 2u);
    EXPECT_EQ(imageOf(w->glovesImage), "hand_glover (5).png");
    EXPECT_EQ(countgloves, 5);
    EXPECT_TRUE(w->thumbnail(CategoryGloves, 5)->isEnabled());
    // The first glove is not left untouchable for the rest of the visit.
    EXPECT_TRUE(w->thumbnail(CategoryGloves, 3)->isEnabled());
}

TEST_F(WardrobeTest, QuickTapsInOneCategoryRunItsStepOnce) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    newBursts();
    choose(CategoryEarrings, 2);
    // A different entry on purpose, since tapping 2 again would be a take-off. The step that was
    // already waiting serves both taps, and the last picture chosen is the one that stays.
    choose(CategoryEarrings, 3);
    seconds(0.5f);
    EXPECT_EQ(newBursts().size(), 2u);  // one step: its two points
    EXPECT_EQ(imageOf(w->earringsImage), "ear_ring (3).png");
}

// The new scene starts with its default pictures while the counters keep the old entries. With
// countsoka at 5 and no socks showing, the first tap on socks 5 just clears the counter, and the
// second puts them on.
TEST_F(WardrobeTest, CountersOutliveTheSceneSoTheFirstTapAfterComingBackTakesOff) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategorySocks, 5);
    choose(CategoryTop, 9);
    seconds(0.3f);
    ASSERT_TRUE(w->socksImage->isVisible());

    // Away to the girl selection and back.
    backKey();
    frames(2);
    EXPECT_EQ(wardrobe(), nullptr);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(countsoka, 5);
    EXPECT_EQ(counttop, 9);
    EXPECT_FALSE(w->socksImage->isVisible());
    EXPECT_EQ(imageOf(w->topImage), "Top (1).png");

    newBursts();
    choose(CategorySocks, 5);
    seconds(0.3f);
    EXPECT_FALSE(w->socksImage->isVisible());
    EXPECT_EQ(countsoka, 0);
    EXPECT_TRUE(newBursts().empty());
    choose(CategorySocks, 5);
    seconds(0.3f);
    EXPECT_TRUE(w->socksImage->isVisible());
    EXPECT_EQ(countsoka, 5);
}

TEST_F(WardrobeTest, ItemSoundFollowsTheEffectSwitch) {
    for (int mute : {0, 1}) {
        SCOPED_TRACE(mute);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        tempsound = mute;
        // Opens the category and page before the events are cleared, so that sounds from those
        // taps are not counted. choose then finds the entry already showing and taps nothing else.
        showEntry(CategorySocks, 5);
        vx::AudioEngine::instance().clearEvents();
        choose(CategorySocks, 5);
        seconds(0.3f);
        EXPECT_EQ(effectsPlayed(),
                  mute ? std::vector<std::string>{} : std::vector<std::string>{"item_selection_3.mp3"});
        // Everything else the same.
        EXPECT_TRUE(w->socksImage->isVisible());
        EXPECT_EQ(w->sparkle->getPosition(), vx::Vec2(350, 240));
        // Without this the second pass would find 5 in the counter, and its tap would take the
        // socks off instead of putting them on.
        countsoka = 0;
    }
}

TEST_F(WardrobeTest, EveryTapMarksItsCategoryUsedAlsoATakeOff) {
    struct Case {
        WardrobeCategory category;
        int index;  // in categoryUsed
    };
    const Case cases[] = {
        {CategoryBottom, 1},   {CategoryBracelet, 2}, {CategoryDress, 3},    {CategoryEarrings, 4},
        {CategoryGloves, 5},   {CategoryHair, 6},     {CategoryHairBand, 7}, {CategoryHandbag, 8},
        {CategoryNecklace, 9}, {CategoryShoes, 10},   {CategorySocks, 11},   {CategoryTop, 12},
    };
    // One wardrobe serves all the cases, so a flag set by mistake for another category stays set
    // and is caught by a later check.
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(cat(c.category).name);
        const int entry = cat(c.category).page(1).front().entry;
        counter_for(c.category) = entry;  // worn from an earlier visit: this tap takes it off
        choose(c.category, entry);
        EXPECT_TRUE(w->categoryUsed[c.index]);
        EXPECT_EQ(counter_for(c.category), 0);
        // Clears the one flag this tap should have set, so the loop that follows proves that no
        // other was touched.
        w->categoryUsed[c.index] = false;
        for (bool used : w->categoryUsed) EXPECT_FALSE(used);
        seconds(0.2f);
    }
}

}  // namespace
