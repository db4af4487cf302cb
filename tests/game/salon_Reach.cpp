// The three tools that act on the girl through their tips (the honey brush, the tweezers, the
// shade stick) have pick-up boxes a child's finger finds: at least 72 units on the short side,
// round the point each was built at. A straight drag taken where the box now reaches, beyond the
// old thin picture's edge, still does each tool's step.
#include <functional>

#include "salon_fixture.h"

using namespace salontest;

namespace {

struct Reach {
    const char* name;
    int page;
    SalonTool tool;
    vx::Vec2 home;
    vx::Vec2 grab;               // in the box, above or below where the picture used to end
    vx::Vec2 to;                 // the finger's end: the tool's tip over its target
    std::function<bool()> done;  // whether the step's effect shows
};

}  // namespace

TEST_F(SalonTest, TheTipToolsHaveBoxesForSmallFingersAndAStraightDragStillWorks) {
    const Reach reaches[] = {
        // The honey brush's tip rides 20 units left of the finger: it paints the mask.
        {"honey brush",
         7,
         ToolHoneyBrush,
         {200, 50},
         {200, 84},
         {374, 580},
         [this] { return !stamps().empty() && salon()->state().honey.honeyGate == 1; }},
        // The tweezers' tip is 10 left of and 100 above the finger: the first strand goes.
        {"tweezers",
         8,
         ToolEyebrowRemover,
         {550, 70},
         {550, 104},
         {300, 534},
         [this] { return alpha(salon()->browStrands[0]) == 0; }},
        // The stick's tip is 80 above the finger: the left shade fades.
        {"shade stick",
         8,
         ToolShadeStick,
         {150, 70},
         {150, 36},
         {257, 452},
         [this] { return alpha(salon()->leftShade) < 255; }},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.name);
        makeovertheam* s = open();
        goToPage(r.page);
        TIVImage* tool = s->tool(r.tool);
        ASSERT_NE(tool, nullptr);
        const vx::Rect box = tool->boundingBox();
        EXPECT_GE(std::min(box.size.width, box.size.height), 72);
        EXPECT_FLOAT_EQ(box.midX(), r.home.x);
        EXPECT_FLOAT_EQ(box.midY(), r.home.y);
        EXPECT_TRUE(box.containsPoint(r.grab));

        recorder.forget();
        land(r.grab.x, r.grab.y);
        EXPECT_EQ(s->state().activeTool, r.tool);
        EXPECT_EQ(s->state().toolHeld, 1);
        slide(r.grab.x, r.grab.y, r.to.x, r.to.y);
        EXPECT_TRUE(r.done());
        lift(r.to.x, r.to.y);
        seconds(0.5f);
        EXPECT_EQ(tool->getPosition(), r.home) << "home again";
        vx::Director::instance().reset();
    }
}
