// Two fingers in the salon: whatever order the touches that carried tools end in (lifted, either
// first; cancelled; the application sent to the background), every tool ends at home on its page
// once the fingers are up, as one finger leaves it.
#include "engine/platform/GLView.h"
#include "salon_fixture.h"

using namespace salontest;

namespace {

struct Tool {
    int page;
    SalonTool tool;
    vx::Vec2 grab;  // its build point, inside its box at either home
    vx::Vec2 built, released;
};

const Tool kTools[] = {
    {1, ToolShampoo, {150, 140}, {150, 140}, {150, 140}},
    {1, ToolShampooShower, {600, 140}, {600, 140}, {600, 150}},
    {2, ToolConditioner, {150, 150}, {150, 150}, {150, 150}},
    {2, ToolConditionerShower, {600, 140}, {600, 140}, {600, 150}},
    {3, ToolDryer, {150, 140}, {150, 140}, {150, 140}},
    {3, ToolTowel, {600, 70}, {600, 70}, {600, 70}},
    {4, ToolMaskBowl, {150, 140}, {150, 140}, {150, 140}},
    {4, ToolMaskBrush, {300, 70}, {300, 70}, {300, 80}},
    {4, ToolMaskShower, {600, 140}, {600, 140}, {600, 150}},
    {5, ToolCreamBowl, {120, 100}, {120, 100}, {120, 100}},
    {5, ToolCreamBrush, {350, 80}, {350, 80}, {350, 80}},
    {5, ToolCreamShower, {600, 140}, {600, 140}, {600, 150}},
    {6, ToolSteamer, {110, 150}, {110, 150}, {110, 150}},
    {6, ToolPimpleRemover, {380, 80}, {380, 80}, {380, 80}},
    {6, ToolDotRemover, {530, 80}, {530, 80}, {530, 80}},
    {7, ToolHoneyBrush, {200, 50}, {200, 50}, {200, 50}},
    {7, ToolHoneyShower, {650, 140}, {650, 140}, {650, 150}},
    {7, ToolLeftSlice, {425, 100}, {425, 100}, {425, 100}},
    {7, ToolRightSlice, {530, 100}, {530, 100}, {530, 100}},
    {8, ToolEyebrowRemover, {550, 70}, {550, 70}, {550, 70}},
    {8, ToolShadeStick, {150, 70}, {150, 70}, {150, 70}},
};

// How the two touches end. Finger 0 carries the first tool onto the girl, finger 1 then lands on
// the second tool (or on empty strip space) and carries it a little.
enum class Ending {
    SecondLiftsFirst,
    FirstLiftsFirst,
    SecondLiftsFirstCancelled,
    FirstLiftsSecondCancelled,
    BothCancelled,
    Background,
};
const Ending kEndings[] = {
    Ending::SecondLiftsFirst,          Ending::FirstLiftsFirst, Ending::SecondLiftsFirstCancelled,
    Ending::FirstLiftsSecondCancelled, Ending::BothCancelled,   Ending::Background};
const char* name(Ending e) {
    switch (e) {
        case Ending::SecondLiftsFirst:
            return "second lifts, then first";
        case Ending::FirstLiftsFirst:
            return "first lifts, then second";
        case Ending::SecondLiftsFirstCancelled:
            return "second lifts, first cancelled";
        case Ending::FirstLiftsSecondCancelled:
            return "first lifts, second cancelled";
        case Ending::BothCancelled:
            return "both cancelled";
        default:
            return "background";
    }
}
bool cancels(Ending e) {
    return e != Ending::SecondLiftsFirst && e != Ending::FirstLiftsFirst;
}

constexpr vx::Vec2 kEmptyStrip{384, 240};  // on the strip, clear of every tool on every page
constexpr vx::Vec2 kOffStrip{384, 950};    // above the strip, clear of the buttons

class SalonFingersTest : public SalonTest {
  protected:
    // What is away from home: a tool at neither of its homes, a plate slice off the plate, the
    // slice carrier shown.
    std::vector<std::string> stranded() const {
        makeovertheam* s = salon();
        std::vector<std::string> out;
        for (const Tool& t : kTools) {
            const vx::Vec2 at = s->tool(t.tool)->getPosition();
            if (at != t.built && at != t.released) out.push_back(s->tool(t.tool)->getName());
        }
        for (int i = 0; i < 2; ++i)
            if (s->plateSlices[i]->getPosition() != vx::Vec2(480, 80)) out.push_back("plateSlices");
        if (s->sliceCarrier->isVisible()) out.push_back("sliceCarrier");
        return out;
    }

    void twoFingers(const Tool& first, const vx::Vec2& second, Ending ending) {
        touchDown(first.grab.x, first.grab.y, 0);
        frames(1);
        slideFinger(0, first.grab, {384, 600});
        touchDown(second.x, second.y, 1);
        frames(1);
        slideFinger(1, second, {second.x, second.y + 40});
        const vx::Vec2 up1(second.x, second.y + 40);
        switch (ending) {
            case Ending::SecondLiftsFirst:
                touchUp(up1.x, up1.y, 1);
                touchUp(384, 600, 0);
                break;
            case Ending::FirstLiftsFirst:
                touchUp(384, 600, 0);
                slideFinger(1, up1, {up1.x + 30, up1.y + 60});  // finger 1 goes on alone
                touchUp(up1.x + 30, up1.y + 60, 1);
                break;
            case Ending::SecondLiftsFirstCancelled:
                touchUp(up1.x, up1.y, 1);
                touchCancel(384, 600, 0);
                break;
            case Ending::FirstLiftsSecondCancelled:
                touchUp(384, 600, 0);
                touchCancel(up1.x, up1.y, 1);
                break;
            case Ending::BothCancelled:
                touchCancel(up1.x, up1.y, 1);
                touchCancel(384, 600, 0);
                break;
            case Ending::Background:
                vx::Director::instance().getOpenGLView()->cancelAllTouches();
                break;
        }
        frames(2);
        // A cancelled hold ends with the next touch, as with one finger.
        if (cancels(ending)) {
            touchDown(kOffStrip.x, kOffStrip.y, 0);
            frames(1);
            touchUp(kOffStrip.x, kOffStrip.y, 0);
            frames(1);
        }
        seconds(0.5f);  // the brushes' hops home and the tools' turns end
    }

    void slideFinger(int id, vx::Vec2 from, vx::Vec2 to) {
        for (int i = 1; i <= 10; ++i) {
            touchMove(from.x + (to.x - from.x) * float(i) / 10, from.y + (to.y - from.y) * float(i) / 10, id);
            frames(1);
        }
    }

    void expectAllHome() {
        makeovertheam* s = salon();
        EXPECT_EQ(stranded(), std::vector<std::string>{});
        EXPECT_EQ(s->state().toolHeld, 0);
        EXPECT_EQ(s->state().loopSoundArmed, 1) << "the next tool's looping sound can start";
        EXPECT_TRUE(s->levelButton->isVisible());
        EXPECT_TRUE(s->nextButton->isVisible());
        for (const Tool& t : kTools) {
            const float turn = s->tool(t.tool)->getRotation();
            EXPECT_FLOAT_EQ(std::fmod(turn, 360.0f), 0) << s->tool(t.tool)->getName() << " left turned";
        }
    }
};

TEST_F(SalonFingersTest, EveryToolComesHomeHoweverTwoFingersEndOnEveryPage) {
    makeovertheam* s = open();
    for (int page = 1; page <= 8; ++page) {
        goToPage(page);
        for (const Tool& first : kTools) {
            if (first.page != page) continue;
            std::vector<std::pair<std::string, vx::Vec2>> others = {{"empty strip", kEmptyStrip}};
            for (const Tool& other : kTools)
                if (other.page == page && other.tool != first.tool)
                    others.emplace_back(s->tool(other.tool)->getName(), other.grab);
            for (const auto& [what, where] : others) {
                for (Ending ending : kEndings) {
                    SCOPED_TRACE(testing::Message()
                                 << "page " << page << ": " << s->tool(first.tool)->getName() << ", then "
                                 << what << "; " << name(ending));
                    twoFingers(first, where, ending);
                    expectAllHome();
                    ASSERT_EQ(s->state().currentPage, page);
                }
            }
        }
    }
}

// The fault as it was found: the shampoo carried to the hair, the shower tapped by a second
// finger. The shampoo then still works from its home.
TEST_F(SalonFingersTest, AShowerTappedWhileTheShampooIsOnTheHairLeavesNothingStranded) {
    makeovertheam* s = open();
    TIVImage* shampoo = s->tool(ToolShampoo);
    touchDown(150, 140, 0);
    frames(1);
    slideFinger(0, {150, 140}, {384, 700});
    EXPECT_EQ(shampoo->getPosition(), vx::Vec2(384, 700));
    touchDown(600, 140, 1);
    frames(1);
    touchUp(600, 140, 1);
    frames(1);
    touchUp(384, 700, 0);
    frames(1);
    EXPECT_EQ(shampoo->getPosition(), vx::Vec2(150, 140));
    EXPECT_EQ(s->tool(ToolShampooShower)->getPosition(), vx::Vec2(600, 150));
    land(150, 140);
    moveTo(300, 500);
    EXPECT_EQ(s->state().activeTool, ToolShampoo);
    EXPECT_EQ(shampoo->getPosition(), vx::Vec2(300, 500));
    lift(300, 500);
    EXPECT_EQ(shampoo->getPosition(), vx::Vec2(150, 140));
}

// One finger keeps its rules: a cancelled hold stays until a later touch; when that touch takes
// another tool, the stranded one goes home as that tool is taken.
TEST_F(SalonFingersTest, AToolLeftByACancelGoesHomeWhenTheNextTouchTakesAnother) {
    makeovertheam* s = open();
    goToPage(4);
    land(300, 70);
    slideFinger(0, {300, 70}, {354, 580});
    touchCancel(354, 580);
    frames(1);
    EXPECT_EQ(s->state().toolHeld, 1);
    EXPECT_EQ(s->tool(ToolMaskBrush)->getPosition(), vx::Vec2(354, 580)) << "left where the finger was";
    clearAudio();
    land(600, 140);
    EXPECT_EQ(s->tool(ToolMaskBrush)->getPosition(), vx::Vec2(300, 80));
    EXPECT_EQ(s->maskBrushTip->getPosition(), vx::Vec2(300, 80));
    EXPECT_EQ(audioCount("stopAllEffects"), 1u) << "the brush's scrubbing stops";
    EXPECT_EQ(s->state().activeTool, ToolMaskShower);
    EXPECT_EQ(s->state().toolHeld, 1);
    moveTo(354, 580);
    EXPECT_EQ(audioCount("playEffect Shower.mp3 loop"), 1u);
    lift(354, 580);
    EXPECT_EQ(s->tool(ToolMaskShower)->getPosition(), vx::Vec2(600, 150));
    EXPECT_EQ(s->state().toolHeld, 0);
}

}  // namespace
