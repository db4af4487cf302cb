// Touch began in the salon: the two arrows with what leaving each page does to the girl, and
// picking up the tool under the finger.
#include "salon_fixture.h"

using namespace salontest;

namespace {

// What leaving a page can change, read back after a tap on an arrow.
struct Seen {
    // One page is 768 units wide, so a settled strip stands at -768 * (page - 1): 0 on page 1 and
    // -5376 on page 8.
    float stripX = 0;
    int page = 0;
    vx::Vec2 prevArrow, nextArrow;
    // Both come from foam spot 0 alone, which stands for the whole foam.
    int foamAlpha = 0, foamLevel = 0;
    // File name of the hair picture, or "?" when it is none of the three that hairOf knows.
    std::string hair;
    int conditionerAlpha = 0, conditionerLevel = 0;
    // In these tests 1 is the primed value and also what taking a brush sets, while leaving the
    // matching page turns it to 2.
    int shampooGate = 0, conditionerGate = 0, maskGate = 0, creamGate = 0, honeyGate = 0;
    // Counted since the recorder last forgot, so it covers just the tap when prime() ran right
    // before it.
    size_t snapshots = 0;
    // Each flag is true only when both the left and the right slice agree, so one slice shown and
    // one hidden reads the same as both hidden.
    bool faceSlicesShown = false, slicesUsed = false;
    bool plateShown = false;
    // Position of plate slice 1 only; slice 0 is checked for visibility but not for place.
    vx::Vec2 plateAt;
};

// Compares by the end of the image path, because the pictures are loaded from a temporary folder.
// The "?" matches no expected name, so an unknown or missing picture fails the comparison instead
// of passing by chance.
const char* hairOf(const makeovertheam* s) {
    for (const char* f : {"wash-hair.png", "towel-hair.png", "dryar-hair.png"})
        if (shows(s->hairImage, f)) return f;
    return "?";
}

}  // namespace

// Checks paging by difference: prime() puts known marks on the salon, primedOn() describes those
// marks for a given page, the test edits that description with what the tap should change, and
// expectSame() compares it with seen(). Because every field is compared, a side effect on the
// wrong page fails as surely as a missing one. A new field must be added to Seen, prime(), seen(),
// primedOn() and expectSame() together, or it goes unchecked.
class SalonStripTest : public SalonTest {
  protected:
    // Sets everything paging may change to values no paging produces.
    void prime() {
        // Call this after goToPage(), since the paging done on the way would overwrite the marks
        // set here.
        makeovertheam* s = salon();
        SalonToolState& st = s->state();
        s->foamSpots[0]->applyAlpha(200);
        st.shampoo.foamLevels[0] = 50;
        s->hairImage->imageChange("dryar-hair.png");
        s->conditionerFoam->applyAlpha(100);
        st.conditioner.conditionerLevel = 100;
        // 1 rather than 2, because leaving a page sets gates to 2; starting from 2 would hide that
        // change.
        st.shampoo.shampooGate = st.conditioner.conditionerGate = st.mask.maskGate = st.cream.creamGate =
            st.honey.honeyGate = 1;
        for (TIVImage* f : s->faceSlices) f->applyHidden(false);
        st.slices.leftSliceUsed = st.slices.rightSliceUsed = true;
        // Hidden and moved away, so that a page change which shows the plate slices has to set
        // both visibility and position to pass.
        for (TIVImage* p : s->plateSlices) {
            p->applyHidden(true);
            p->applyPosition(10, 10);
        }
        // Must follow all paging: leaving pages 4, 5 and 7 takes snapshots, and going to page 8
        // would otherwise leave three in the count.
        recorder.forget();
    }
    Seen seen() const {
        makeovertheam* s = salon();
        const SalonToolState& st = s->state();
        Seen v;
        v.stripX = s->toolStrip->getPositionX();
        v.page = st.currentPage;
        v.prevArrow = s->prevArrow->getPosition();
        v.nextArrow = s->nextArrow->getPosition();
        v.foamAlpha = alpha(s->foamSpots[0]);
        v.foamLevel = st.shampoo.foamLevels[0];
        v.hair = hairOf(s);
        v.conditionerAlpha = alpha(s->conditionerFoam);
        v.conditionerLevel = st.conditioner.conditionerLevel;
        v.shampooGate = st.shampoo.shampooGate;
        v.conditionerGate = st.conditioner.conditionerGate;
        v.maskGate = st.mask.maskGate;
        v.creamGate = st.cream.creamGate;
        v.honeyGate = st.honey.honeyGate;
        v.snapshots = snapshots();
        v.faceSlicesShown = s->faceSlices[0]->isVisible() && s->faceSlices[1]->isVisible();
        v.slicesUsed = st.slices.leftSliceUsed && st.slices.rightSliceUsed;
        v.plateShown = s->plateSlices[0]->isVisible() && s->plateSlices[1]->isVisible();
        v.plateAt = s->plateSlices[1]->getPosition();
        return v;
    }
    // The primed state as it stands on `page` before the tap.
    Seen primedOn(int page) const {
        Seen v;
        v.page = page;
        // Page 3, for example, gives -1536. This is the resting place, so the strip must have
        // finished sliding before it is compared.
        v.stripX = -768.0f * float(page - 1);
        // An arrow with nowhere to go is parked far outside the window instead of being hidden.
        // The two parking points differ in x, 20000 for back and 2000 for next.
        v.prevArrow = page == 1 ? vx::Vec2(20000, 20000) : vx::Vec2(100, 300);
        v.nextArrow = page == 8 ? vx::Vec2(2000, 20000) : vx::Vec2(700, 300);
        v.foamAlpha = 200;
        v.foamLevel = 50;
        v.hair = "dryar-hair.png";
        v.conditionerAlpha = 100;
        v.conditionerLevel = 100;
        // v.snapshots keeps its default 0, which fits the recorder having just been cleared by
        // prime().
        v.shampooGate = v.conditionerGate = v.maskGate = v.creamGate = v.honeyGate = 1;
        v.faceSlicesShown = true;
        v.slicesUsed = true;
        v.plateShown = false;
        v.plateAt = vx::Vec2(10, 10);
        return v;
    }
    // Compares field by field, not with one equality, so a failure names the field that differs.
    // The first argument is the measured state, the second the expected one.
    static void expectSame(const Seen& a, const Seen& e) {
        EXPECT_FLOAT_EQ(a.stripX, e.stripX);
        EXPECT_EQ(a.page, e.page);
        EXPECT_EQ(a.prevArrow, e.prevArrow);
        EXPECT_EQ(a.nextArrow, e.nextArrow);
        EXPECT_EQ(a.foamAlpha, e.foamAlpha);
        EXPECT_EQ(a.foamLevel, e.foamLevel);
        EXPECT_EQ(a.hair, e.hair);
        EXPECT_EQ(a.conditionerAlpha, e.conditionerAlpha);
        EXPECT_EQ(a.conditionerLevel, e.conditionerLevel);
        EXPECT_EQ(a.shampooGate, e.shampooGate);
        EXPECT_EQ(a.conditionerGate, e.conditionerGate);
        EXPECT_EQ(a.maskGate, e.maskGate);
        EXPECT_EQ(a.creamGate, e.creamGate);
        EXPECT_EQ(a.honeyGate, e.honeyGate);
        EXPECT_EQ(a.snapshots, e.snapshots);
        EXPECT_EQ(a.faceSlicesShown, e.faceSlicesShown);
        EXPECT_EQ(a.slicesUsed, e.slicesUsed);
        EXPECT_EQ(a.plateShown, e.plateShown);
        EXPECT_EQ(a.plateAt, e.plateAt);
    }
};

// Builds a new salon for each page, so marks and changes from one round can't leak into the next.
// The switch lists only what differs from the primed state; whatever a case leaves out is thereby
// expected to stay untouched.
TEST_F(SalonStripTest, ForwardFromEveryPage) {
    for (int from = 1; from <= 7; ++from) {
        SCOPED_TRACE(from);
        open();
        goToPage(from);
        prime();
        Seen e = primedOn(from);
        e.page = from + 1;
        // The target page's place, -768 * ((from + 1) - 1): leaving page 3 ends at -2304.
        e.stripX = -768.0f * float(from);
        switch (from) {
            case 1:
                e.prevArrow = vx::Vec2(100, 300);
                e.foamAlpha = e.foamLevel = 0;
                e.hair = "wash-hair.png";
                break;
            case 2:
                e.conditionerAlpha = e.conditionerLevel = 0;
                e.hair = "wash-hair.png";
                // Leaving the conditioner's page closes the shampoo gate too, although leaving
                // page 1 forward left that gate at 1.
                e.conditionerGate = e.shampooGate = 2;
                break;
            case 3:
                e.hair = "towel-hair.png";
                break;
            case 4:
                // Leaving pages 4, 5 and 7 redraws the cover exactly once, in either direction.
                e.snapshots = 1;
                e.maskGate = 2;
                break;
            case 5:
                e.snapshots = 1;
                e.creamGate = 2;
                break;
            // The plate slices are set out when page 7 is entered, which is why the change belongs
            // to leaving page 6 forward and page 8 backward.
            case 6:
                e.plateShown = true;
                e.plateAt = vx::Vec2(480, 80);
                break;
            case 7:
                e.snapshots = 1;
                e.faceSlicesShown = false;
                e.slicesUsed = false;
                e.honeyGate = 2;
                // This one comes from arriving on page 8, the last page, not from leaving page 7.
                e.nextArrow = vx::Vec2(2000, 20000);
                break;
        }
        // Waits 0.25 s after the tap, longer than the 0.2 s slide, so stripX is read at rest.
        forward();
        expectSame(seen(), e);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonStripTest, BackFromEveryPage) {
    for (int from = 2; from <= 8; ++from) {
        SCOPED_TRACE(from);
        open();
        goToPage(from);
        prime();
        Seen e = primedOn(from);
        e.page = from - 1;
        // The target is page from - 1, so its place is -768 * (from - 2): 0 from page 2, and -4608
        // from page 8.
        e.stripX = -768.0f * float(from - 2);
        switch (from) {
            // Resets the same conditioner values, gates and hair as going forward does, and also
            // parks the back arrow because page 1 is reached.
            case 2:
                e.prevArrow = vx::Vec2(20000, 20000);
                e.hair = "wash-hair.png";
                e.conditionerAlpha = e.conditionerLevel = 0;
                e.conditionerGate = e.shampooGate = 2;
                break;
            // Direction matters here: back gives the washed hair, while forward from the same page
            // gives the towel.
            case 3:
                e.hair = "wash-hair.png";
                break;
            case 4:
                e.hair = "wash-hair.png";
                e.snapshots = 1;
                e.maskGate = 2;
                break;
            case 5:
                e.snapshots = 1;
                e.creamGate = 2;
                break;
            // Going back from page 6 changes nothing but the page and the strip; the plate slices
            // stay hidden, unlike on the way forward.
            case 6:
                break;
            case 7:
                e.snapshots = 1;
                e.faceSlicesShown = false;
                e.slicesUsed = false;
                e.honeyGate = 2;
                break;
            case 8:
                e.nextArrow = vx::Vec2(700, 300);
                e.plateShown = true;
                e.plateAt = vx::Vec2(480, 80);
                break;
        }
        back();
        expectSame(seen(), e);
        vx::Director::instance().reset();
    }
}

// Compares the whole primed state, not just the page number, so a tap that resets something
// without turning the page fails too.
TEST_F(SalonStripTest, TheEndPagesParkTheirArrowSoNothingPagesPastThem) {
    open();
    prime();
    tap(100, 300);  // where the back arrow would be
    seconds(0.25f);
    expectSame(seen(), primedOn(1));

    goToPage(8);
    prime();
    tap(700, 300);
    seconds(0.25f);
    expectSame(seen(), primedOn(8));
}

TEST_F(SalonStripTest, APageSlidesInAFifthOfASecond) {
    makeovertheam* s = open();
    // The finger stays down until the end of the test, which shows that the slide starts on the
    // press and doesn't wait for the release.
    touchDown(700, 300);
    frames(6);  // half of 0.2 s
    // Halfway in time is halfway in distance, 768 / 2 = 384, so this also pins an even speed;
    // easing would miss the tolerance of 1.
    EXPECT_NEAR(s->toolStrip->getPositionX(), -384, 1);
    frames(6);
    EXPECT_FLOAT_EQ(s->toolStrip->getPositionX(), -768);
    touchUp(700, 300);
}

// The entrance slide would otherwise go on to page 1 after the faster slide to page 2 ended.
TEST_F(SalonStripTest, AnArrowTappedDuringTheEntranceStillEndsOnThePageItNames) {
    // Not open(), which waits 1.6 s and would let the entrance finish before the tap.
    runScene(makeovertheam::scene());
    makeovertheam* s = salon();
    seconds(0.5f);
    tap(700, 300);
    // With the 0.5 s before the tap this makes 2 s, past the 1.6 s open() allows for the entrance,
    // so a slide still running would have shown its effect.
    seconds(1.5f);
    EXPECT_EQ(s->state().currentPage, 2);
    EXPECT_FLOAT_EQ(s->toolStrip->getPositionX(), -768);
}

TEST_F(SalonStripTest, EachToolIsTakenFromItsHomePoint) {
    // Points are window positions, valid once the tool's page has slid into place.
    const struct {
        int page;
        float x, y;
        SalonTool tool;
    } homes[] = {
        {1, 150, 140, ToolShampoo},     {1, 600, 140, ToolShampooShower},
        {2, 150, 150, ToolConditioner}, {2, 600, 140, ToolConditionerShower},
        {3, 150, 140, ToolDryer},       {3, 600, 70, ToolTowel},
        {4, 150, 140, ToolMaskBowl},    {4, 300, 70, ToolMaskBrush},
        {4, 600, 140, ToolMaskShower},  {5, 120, 100, ToolCreamBowl},
        {5, 350, 80, ToolCreamBrush},   {5, 600, 140, ToolCreamShower},
        {6, 110, 150, ToolSteamer},     {6, 380, 80, ToolPimpleRemover},
        {6, 530, 80, ToolDotRemover},   {7, 200, 50, ToolHoneyBrush},
        {7, 425, 100, ToolLeftSlice},   {7, 530, 100, ToolRightSlice},
        {7, 650, 140, ToolHoneyShower}, {8, 550, 70, ToolEyebrowRemover},
        {8, 150, 70, ToolShadeStick},
    };
    // One salon serves all rows, so each pick also proves that the previous lift left the next
    // tool free to be taken. Rows are in page order, which keeps goToPage() moving forward only.
    makeovertheam* s = open();
    for (const auto& h : homes) {
        SCOPED_TRACE(h.tool);
        goToPage(h.page);
        land(h.x, h.y);
        EXPECT_EQ(s->state().activeTool, h.tool);
        EXPECT_EQ(s->state().toolHeld, 1);
        lift(h.x, h.y);
        EXPECT_EQ(s->state().toolHeld, 0);
        seconds(0.5f);  // a bowl's brush hops home
    }
}

// With every tool of a page stacked under the finger, the page's order decides; taking the first
// away lets the next one be picked.
TEST_F(SalonStripTest, StackedToolsArePickedInThePagesOrder) {
    // Indexed by page - 1, with the tool that wins the touch first.
    const std::vector<std::vector<SalonTool>> order = {
        {ToolShampooShower, ToolShampoo},
        {ToolConditioner, ToolConditionerShower},
        {ToolDryer, ToolTowel},
        {ToolMaskBrush, ToolMaskShower, ToolMaskBowl},
        {ToolCreamBrush, ToolCreamShower, ToolCreamBowl},
        {ToolSteamer, ToolPimpleRemover, ToolDotRemover},
        {ToolHoneyShower, ToolHoneyBrush, ToolLeftSlice, ToolRightSlice},
        {ToolEyebrowRemover, ToolShadeStick},
    };
    makeovertheam* s = open();
    for (int page = 1; page <= 8; ++page) {
        goToPage(page);
        const std::vector<SalonTool>& tools = order[page - 1];
        // Each round moves one more winner off to (-500, -500). On page 4, round 0 has all three
        // tools stacked and expects the brush, round 1 expects the shower, and round 2 has only
        // the bowl left.
        for (size_t first = 0; first < tools.size(); ++first) {
            SCOPED_TRACE(testing::Message() << "page " << page << " expecting " << tools[first]);
            // Lets any hop home from the last lift end first; a running move would carry the brush
            // away from the position set below.
            seconds(0.5f);
            for (size_t i = 0; i < tools.size(); ++i)
                s->tool(tools[i])->setPosition(i < first ? vx::Vec2(-500, -500) : vx::Vec2(384, 200));
            land(384, 200);
            EXPECT_EQ(s->state().activeTool, tools[first]);
            lift(384, 200);
        }
    }
}

TEST_F(SalonStripTest, PickingUpHidesTheButtonsRaisesTheToolAndPlaysOnlyForTheFaceTools) {
    const struct {
        int page;
        float x, y;
        SalonTool tool;
        bool sound;
    } picks[] = {
        {1, 150, 140, ToolShampoo, false},   {3, 150, 140, ToolDryer, false},
        {6, 110, 150, ToolSteamer, false},   {6, 380, 80, ToolPimpleRemover, true},
        {6, 530, 80, ToolDotRemover, true},  {7, 425, 100, ToolLeftSlice, true},
        {7, 530, 100, ToolRightSlice, true}, {8, 550, 70, ToolEyebrowRemover, true},
        {8, 150, 70, ToolShadeStick, true},
    };
    // The second pass repeats every pick with tempsound at 1, where no pick may play the sound but
    // all other effects must stay the same.
    for (int muted = 0; muted <= 1; ++muted) {
        makeovertheam* s = open();
        tempsound = muted;
        for (const auto& p : picks) {
            SCOPED_TRACE(testing::Message() << p.tool << (muted ? " muted" : ""));
            goToPage(p.page);
            // Drops whatever paging played, so the count below belongs to this pick alone.
            clearAudio();
            // No frame is run before the checks, so the pick must take effect within the touch
            // itself.
            touchDown(p.x, p.y);
            EXPECT_EQ(s->state().activeTool, p.tool);
            // Above the 500 that an untouched tool such as the shampoo rests at.
            EXPECT_EQ(s->tool(p.tool)->getLocalZOrder(), 550);
            EXPECT_FALSE(s->levelButton->isVisible());
            EXPECT_FALSE(s->levelButton->isEnabled());
            EXPECT_FALSE(s->nextButton->isVisible());
            EXPECT_FALSE(s->nextButton->isEnabled());
            EXPECT_EQ(audioCount("playEffect item_selection_3.mp3"), p.sound && !muted ? 1u : 0u);
            touchUp(p.x, p.y);
            EXPECT_TRUE(s->levelButton->isVisible());
            EXPECT_TRUE(s->nextButton->isEnabled());
        }
        vx::Director::instance().reset();
    }
}

TEST_F(SalonStripTest, TakingABrushPutsItsFreshPictureUnderANewCoverAndArmsItsStep) {
    const struct {
        int page;
        float x, y;
        SalonTool brush;
        const char* picture;
    } brushes[] = {{4, 300, 70, ToolMaskBrush, "Bauty-mask1.png"},
                   {5, 350, 80, ToolCreamBrush, "Cream1.png"},
                   {7, 200, 50, ToolHoneyBrush, "Honey-Lema1.png"}};
    for (const auto& b : brushes) {
        SCOPED_TRACE(b.picture);
        makeovertheam* s = open();
        goToPage(b.page);
        // An odd opacity that must be replaced; if the layer were already at 255, the check below
        // could pass without the pick doing anything.
        s->maskLayer->applyAlpha(3);
        // All three start at 2, so the checks show both that the taken brush's gate goes to 1 and
        // that the other two are left alone.
        s->state().mask.maskGate = s->state().cream.creamGate = s->state().honey.honeyGate = 2;
        // Paging to pages 5 and 7 has already taken snapshots on the way, which would spoil the
        // count of one.
        recorder.forget();
        land(b.x, b.y);
        EXPECT_EQ(alpha(s->maskLayer), 255);
        EXPECT_TRUE(shows(s->maskLayer, b.picture));
        EXPECT_EQ(snapshots(), 1u);
        EXPECT_EQ(s->state().mask.maskGate, b.brush == ToolMaskBrush ? 1 : 2);
        EXPECT_EQ(s->state().cream.creamGate, b.brush == ToolCreamBrush ? 1 : 2);
        EXPECT_EQ(s->state().honey.honeyGate, b.brush == ToolHoneyBrush ? 1 : 2);
        lift(b.x, b.y);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonStripTest, TheCreamShowerGoesOverTheCreamBrush) {
    makeovertheam* s = open();
    goToPage(5);
    land(600, 140);
    // The shower goes well past the usual 550 of a held tool, and the brush drops to 10, below its
    // neighbours' resting order.
    EXPECT_EQ(s->tool(ToolCreamShower)->getLocalZOrder(), 1000);
    EXPECT_EQ(s->tool(ToolCreamBrush)->getLocalZOrder(), 10);
}

TEST_F(SalonStripTest, TakingABowlStopsItsBrushHoppingHome) {
    const struct {
        int page;
        float brushX, brushY, bowlX, bowlY;
        SalonTool brush;
    } bowls[] = {{4, 300, 70, 150, 140, ToolMaskBrush}, {5, 350, 80, 120, 100, ToolCreamBrush}};
    for (const auto& b : bowls) {
        SCOPED_TRACE(b.brush);
        makeovertheam* s = open();
        goToPage(b.page);
        tap(b.bowlX, b.bowlY);  // the release sends the brush hopping
        // Confirms the hop is really under way; without it, the zero below would prove nothing.
        EXPECT_EQ(s->tool(b.brush)->numberOfRunningActions(), 1u);
        // Has to come before the hop ends, so there is no wait here, unlike the 0.5 s other tests
        // leave for it.
        land(b.bowlX, b.bowlY);
        EXPECT_EQ(s->tool(b.brush)->numberOfRunningActions(), 0u);
        lift(b.bowlX, b.bowlY);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonStripTest, OnPageEightTouchingTheStripHidesTheButtonsUntilTheFingerLifts) {
    // Page 1 is the control: the same touch there must leave the buttons alone.
    for (int page : {1, 8}) {
        SCOPED_TRACE(page);
        makeovertheam* s = open();
        goToPage(page);
        land(384, 250);  // empty strip space
        EXPECT_EQ(s->state().activeTool, ToolNone);
        EXPECT_EQ(s->levelButton->isVisible(), page != 8);
        EXPECT_EQ(s->nextButton->isEnabled(), page != 8);
        // Leaves the strip with the finger still down; on page 8 the buttons must stay hidden
        // until the release.
        moveTo(384, 600);
        EXPECT_EQ(s->nextButton->isVisible(), page != 8);
        lift(384, 600);
        EXPECT_TRUE(s->levelButton->isVisible());
        EXPECT_TRUE(s->levelButton->isEnabled());
        EXPECT_TRUE(s->nextButton->isVisible());
        vx::Director::instance().reset();
    }
}

TEST_F(SalonStripTest, ATouchAboveTheStripOnlyMovesTheStrokeStart) {
    makeovertheam* s = open();
    land(150, 420);  // above the shampoo
    EXPECT_EQ(s->state().activeTool, ToolNone);
    EXPECT_EQ(s->state().toolHeld, 0);
    EXPECT_EQ(s->touchPoint(), vx::Vec2(150, 420));
    EXPECT_EQ(s->eraser->getPosition(), vx::Vec2(150, 420));
    // Start and end are both set to the touch point, so the stroke has no length until the finger
    // moves.
    EXPECT_EQ(s->state().strokeFrom, vx::Vec2(150, 420));
    EXPECT_EQ(s->state().strokeTo, vx::Vec2(150, 420));
    EXPECT_TRUE(s->nextButton->isVisible());
    // Still at its resting order, so the touch hasn't raised the tool just below it.
    EXPECT_EQ(s->tool(ToolShampoo)->getLocalZOrder(), 500);
}
