// The shared globals as the dump lists them: every name the scenes and containers share, with its
// type and the value it has when the process starts.
#include <gtest/gtest.h>

#include <map>

#include "Classes/GameGlobals.h"

namespace {

// The dump is gathered into a map and compared with the table as a whole, so a missing name, an
// extra name, a different type text or a different start value each fail the last check. A global
// added to the dump needs a row here too.
TEST(GameGlobals, DumpListsEverySharedGlobalWithItsTypeAndStartValue) {
    // The globals belong to the process, so a test that ran earlier may have changed them; the
    // start values are put back before the dump is read.
    resetGameGlobals();
    const std::map<std::string, std::pair<std::string, double>> expected = {
        {"mainsound", {"int", 0}},
        {"tempsound", {"int", 0}},
        {"soundon", {"int", 0}},
        {"sound_flag", {"int", 1}},
        {"checkgirl1", {"int", 0}},
        {"navigate", {"int", 0}},
        {"ScalePixels", {"float", 100}},
        {"IsScaleWithAnimation", {"bool", 0}},
        {"checkwinsize", {"int", 100}},
        {"I5_HEIGHT", {"int", 0}},
        {"scroll_item_tapped", {"int", 0}},
        {"getposX", {"float", 0}},
        {"getposY", {"float", 0}},
        {"scroll_check", {"int", 0}},
        {"SlideposX", {"float", 0}},
        {"SlideposY", {"float", 0}},
        {"TAG_IS_TOUCH_ENABLED", {"int", 1}},
        {"counttop", {"int", 0}},
        {"countbottom", {"int", 0}},
        {"countdress", {"int", 0}},
        {"countsoka", {"int", 0}},
        {"countshoes", {"int", 0}},
        {"countneckleas", {"int", 0}},
        {"counthandbag", {"int", 0}},
        {"counthairband", {"int", 0}},
        {"countgloves", {"int", 0}},
        {"countearring", {"int", 0}},
        {"countbreslet", {"int", 0}},
        {"counthair", {"int", 0}},
    };
    std::map<std::string, std::pair<std::string, double>> listed;
    for (const GlobalInfo& g : inspectGameGlobals()) {
        // emplace keeps the first entry and returns false in second for a repeated name. The map
        // comparison below could not show such a repeat.
        EXPECT_TRUE(listed.emplace(g.name, std::make_pair(g.type, g.value)).second)
            << "listed twice: " << g.name;
    }
    EXPECT_EQ(listed, expected);
}

// The expected values are all nonzero because operator[] on the map yields 0 for a name the dump
// leaves out.
TEST(GameGlobals, DumpReadsTheLiveValuesAndResetRestoresTheStart) {
    checkgirl1 = 3;
    // 84.5 has an exact binary form, so the float widened to double still equals the literal 84.5.
    ScalePixels = 84.5f;
    IsScaleWithAnimation = true;
    counthair = 7;
    std::map<std::string, double> live;
    for (const GlobalInfo& g : inspectGameGlobals()) live[g.name] = g.value;
    EXPECT_EQ(live["checkgirl1"], 3);
    EXPECT_EQ(live["ScalePixels"], 84.5);
    // The dump holds each value as a double, so a bool that is true reads as 1.
    EXPECT_EQ(live["IsScaleWithAnimation"], 1);
    EXPECT_EQ(live["counthair"], 7);

    resetGameGlobals();
    EXPECT_EQ(checkgirl1, 0);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(counthair, 0);
}

}  // namespace
