// The wardrobe's ways out and its completion: the level button and the back key lead back to the
// girl selection; using all twelve categories pulses the level button with the completion burst.
#include <functional>

#include "Classes/playgame.h"
#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

// One tap in each category, in shelf order, on an entry of page 1.
void useCategories(const std::vector<WardrobeCategory>& categories,
                   const std::function<void(WardrobeCategory, int)>& choose) {
    for (WardrobeCategory c : categories) choose(c, cat(c).page(1).back().entry);
}

const std::vector<WardrobeCategory> kAll = {
    CategoryTop,      CategoryDress, CategoryEarrings, CategoryGloves,  CategoryHairBand, CategoryBottom,
    CategoryBracelet, CategoryHair,  CategoryNecklace, CategoryHandbag, CategoryShoes,    CategorySocks,
};

int phaseBursts(Dressup* w) {
    int n = 0;
    for (vx::Node* child : w->getChildren())
        if (child->getName() == "phaseBurst") {
            EXPECT_EQ(child->getLocalZOrder(), 5000);
            EXPECT_EQ(child->getPosition(), vx::Vec2(384, 512));
            ++n;
        }
    return n;
}

TEST_F(WardrobeTest, TheTwelfthCategoryCompletesAndASecondSetCompletesAgain) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    const auto pick = [this](WardrobeCategory c, int n) { choose(c, n); };
    const std::vector<WardrobeCategory> eleven(kAll.begin(), kAll.end() - 1);

    useCategories(eleven, pick);
    seconds(0.2f);
    EXPECT_EQ(w->levelButton->numberOfRunningActions(), 0u);
    EXPECT_EQ(phaseBursts(w), 0);
    EXPECT_EQ(w->phaseBurst.get(), nullptr);

    // The twelfth: on the frame of its tap.
    pressEntry(CategorySocks, 4);
    frames(1);
    EXPECT_EQ(w->levelButton->numberOfRunningActions(), 1u);
    EXPECT_EQ(phaseBursts(w), 1);
    ASSERT_NE(w->phaseBurst.get(), nullptr);
    for (bool used : w->categoryUsed) EXPECT_FALSE(used);
    touchUp(0, 0);
    // The pulse is uniform: the button's 0.8 vertical start scale is not restored.
    seconds(1.0f);
    EXPECT_NEAR(w->levelButton->getScaleX(), w->levelButton->getScaleY(), 1e-4);
    EXPECT_EQ(w->levelButton->numberOfRunningActions(), 1u);

    // Nothing more until every category was used again; then a second burst and a second pulse.
    useCategories(eleven, pick);
    seconds(0.2f);
    EXPECT_EQ(w->levelButton->numberOfRunningActions(), 1u);
    useCategories({CategorySocks}, pick);
    EXPECT_EQ(w->levelButton->numberOfRunningActions(), 2u);
    EXPECT_EQ(phaseBursts(w), 2);
}

TEST_F(WardrobeTest, LevelButtonLeavesForTheGirlSelectionWithItsSoundWhateverTheSwitch) {
    for (int mute : {0, 1}) {
        SCOPED_TRACE(mute);
        Dressup* w = open();
        ASSERT_NE(w, nullptr);
        tempsound = mute;
        vx::AudioEngine::instance().clearEvents();
        touchDown(80, 850);
        EXPECT_FALSE(w->levelButton->isEnabled());
        EXPECT_FALSE(w->isTouchEnabled());
        EXPECT_FALSE(w->isKeypadEnabled());
        std::vector<std::string> ops;
        for (const auto& e : vx::AudioEngine::instance().recentEvents())
            if (e.op == "stopAllEffects" || e.op == "playEffect") ops.push_back(e.op + " " + e.file);
        EXPECT_EQ(ops, (std::vector<std::string>{"stopAllEffects ", "playEffect other button.mp3"}));
        frames(1);
        touchUp(80, 850);
        frames(1);
        EXPECT_EQ(wardrobe(), nullptr);
        bool selection = false;
        for (vx::Node* child : runningScene()->getChildren())
            selection = selection || dynamic_cast<playgame*>(child);
        EXPECT_TRUE(selection);
    }
}

TEST_F(WardrobeTest, BackKeyLeavesForTheGirlSelectionSilently) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    choose(CategoryTop, 3);
    vx::AudioEngine::instance().clearEvents();
    backKey();
    EXPECT_TRUE(vx::AudioEngine::instance().recentEvents().empty());
    frames(1);
    EXPECT_EQ(wardrobe(), nullptr);
    bool selection = false;
    for (vx::Node* child : runningScene()->getChildren())
        selection = selection || dynamic_cast<playgame*>(child);
    EXPECT_TRUE(selection);
    EXPECT_EQ(counttop, 3);
}

}  // namespace
