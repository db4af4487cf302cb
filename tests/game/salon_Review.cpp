// Second reading of the salon: a held brush that was still hopping home.
#include "salon_fixture.h"

using namespace salontest;

// The bowl sends its brush hopping home for 0.4 s; a brush taken during the hop follows the finger
// at once and is not carried off to the strip while held.
TEST_F(SalonTest, ABrushTakenWhileItHopsHomeFollowsTheFinger) {
    const struct {
        int page;
        vx::Vec2 bowl;
        SalonTool brush;
        vx::Vec2 home;  // where its release puts it
    } brushes[] = {{4, {150, 140}, ToolMaskBrush, {300, 80}}, {5, {120, 100}, ToolCreamBrush, {350, 80}}};
    for (const auto& b : brushes) {
        SCOPED_TRACE(b.brush);
        makeovertheam* s = open();
        goToPage(b.page);
        TIVImage* brush = s->tool(b.brush);
        tap(b.bowl.x, b.bowl.y);
        ASSERT_EQ(brush->numberOfRunningActions(), 1u);
        land(brush->getPositionX(), brush->getPositionY());
        ASSERT_EQ(s->activeTool, b.brush);
        for (const vx::Vec2& p : {vx::Vec2(354, 580), vx::Vec2(360, 590), vx::Vec2(370, 600)}) {
            moveTo(p.x, p.y);
            EXPECT_EQ(brush->getPosition(), p);
        }
        seconds(0.5f);  // past the hop's end
        EXPECT_EQ(brush->getPosition(), vx::Vec2(370, 600));
        lift(370, 600);
        seconds(0.5f);
        EXPECT_EQ(brush->getPosition(), b.home);
        vx::Director::instance().reset();
    }
}
