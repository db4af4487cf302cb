// Painting a mask, in pixels through EGL: the snapshot cover hides the mask picture, a brush
// stroke erases the cover's alpha along the finger's path, and the screen changes only where the
// mask lies under that path.
#include "engine/base/AutoreleasePool.h"
#include "salon_fixture.h"
#include "support/GLTestContext.h"

using namespace salontest;
using vx::test::colorDistance;
using vx::test::pixelAt;

class SalonCoverTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        gl_ = vx::test::GLTestContext::create();
        if (!gl_) GTEST_SKIP() << "no EGL surfaceless context on this machine";
        vx::Renderer::setCurrent(&gl_->renderer());
    }
    void TearDown() override {
        vx::Director::instance().reset();
        vx::AutoreleasePool::instance().drain();
        vx::TextureCache::instance().removeAllTextures();
        vx::Renderer::setCurrent(nullptr);
        gl_.reset();
        SalonTest::TearDown();
    }
    vx::Image screen() {
        vx::Image out;
        frames(1);
        EXPECT_TRUE(gl_->renderer().readFramebuffer(out));
        return out;
    }
    vx::Image cover() { return salon()->revealCover->newImage(); }

    std::unique_ptr<vx::test::GLTestContext> gl_;
};

TEST_F(SalonCoverTest, TheCoverIsAnOpaqueSnapshotOfTheGirl) {
    open();
    const vx::Image c = cover();
    ASSERT_EQ(c.width, 768);
    ASSERT_EQ(c.height, 1024);
    for (const auto& p : {vx::Vec2(354, 580), vx::Vec2(10, 10), vx::Vec2(700, 1000)})
        EXPECT_LE(colorDistance(pixelAt(c, int(p.x), int(p.y)), kGirl), 2) << p.x << "," << p.y;
}

TEST_F(SalonCoverTest, AStrokeErasesTheCoverAlongItsPathAndShowsTheMaskOnlyWhereItLies) {
    makeovertheam* s = open();
    goToPage(4);
    const vx::Image before = screen();
    land(300, 70);  // takes the mask brush: the green mask under a fresh cover
    moveTo(354, 580);
    moveTo(354, 700);  // paints from the landing point (300, 70) to here
    ASSERT_TRUE(shows(s->maskLayer, "Bauty-mask1.png"));
    const vx::Image c = cover();
    const vx::Image after = screen();

    // Points of the stroke's line: x = 300 + 54 t, y = 70 + 630 t.
    auto onLine = [](float y) { return vx::Vec2(300 + 54 * (y - 70) / 630, y); };
    const struct {
        vx::Vec2 at;
        bool erased;
        vx::Color4B seen;
    } probes[] = {
        {onLine(250), true, kGirl},  // on the stroke, below the mask: the girl as before
        {onLine(400), true, kMask},  // on the stroke, over the mask: the mask shows
        {onLine(560), true, kMask},
        {{480, 400}, false, kGirl},  // on the mask, off the stroke: still covered
        {{onLine(400).x + 60, 400}, false, kGirl},
        {{600, 250}, false, kGirl},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
        const int a = pixelAt(c, int(p.at.x), int(p.at.y)).a;
        if (p.erased) {
            EXPECT_LT(a, 10);
        } else {
            EXPECT_EQ(a, 255);
        }
        EXPECT_LE(colorDistance(pixelAt(after, int(p.at.x), int(p.at.y)), p.seen), 3);
        EXPECT_LE(colorDistance(pixelAt(before, int(p.at.x), int(p.at.y)), kGirl), 3);
    }

    // A fresh snapshot hides the painted mask again.
    lift(354, 700);
    seconds(0.3f);
    land(300, 80);
    const vx::Image again = screen();
    EXPECT_EQ(pixelAt(cover(), int(onLine(400).x), 400).a, 255);
    EXPECT_LE(colorDistance(pixelAt(again, int(onLine(400).x), 400), kGirl), 3);
}
