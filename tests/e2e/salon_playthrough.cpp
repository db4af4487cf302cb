// The whole salon played as a child would, through the headless driver on the generated pack:
// from the splash to the girl selection, anna chosen, then every tool dragged from its home point
// on the strip along real paths to the girl, one move a frame, page after page, until all eleven
// steps are done and the completion fires; then the next button flips into the wardrobe.
//
// It runs on the null renderer (a few seconds; with GL on llvmpipe every frame is drawn and the
// run takes over a minute). Set SALON_SHOTS_DIR to run it with GL and keep the script and the
// screenshots it takes (strip pages, foam, the painted masks, the end) in that folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

// Writes the driver script: one finger, one move a frame.
class Finger {
  public:
    explicit Finger(std::string shots) : shots_(std::move(shots)) {}

    void raw(const std::string& line) { out_ += line + "\n"; }
    void wait(float s) { raw("wait " + num(s)); }
    void frames(int n) { raw("frames " + std::to_string(n)); }
    void tap(float x, float y) {
        raw("tap " + num(x) + " " + num(y));
        frames(1);
    }
    void dump() { raw("dump"); }
    void shot(const std::string& name) { raw("screenshot " + shots_ + name); }

    void down(float x, float y) {
        raw("down " + num(x) + " " + num(y));
        frames(1);
        x_ = x;
        y_ = y;
    }
    void to(float x, float y) {
        raw("move " + num(x) + " " + num(y));
        frames(1);
        x_ = x;
        y_ = y;
    }
    void up() {
        raw("up " + num(x_) + " " + num(y_));
        frames(1);
    }
    // Along a straight line at about `step` units a frame.
    void glide(float x, float y, float step = 9) {
        const float x0 = x_, y0 = y_;
        const int n = std::max(1, int(std::ceil(std::hypot(x - x0, y - y0) / step)));
        for (int i = 1; i <= n; ++i)
            to(x0 + (x - x0) * float(i) / float(n), y0 + (y - y0) * float(i) / float(n));
    }
    // Small circles around a point, `moves` of them.
    void scrub(float cx, float cy, float r, int moves) {
        glide(cx + r, cy);
        for (int i = 1; i <= moves; ++i) {
            const float a = float(i) * 2 * 3.14159265f / 14;
            to(cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    // Back and forth across a box, rows `gap` apart: how a brush paints.
    void paint(float x0, float y0, float x1, float y1, float gap) {
        glide(x0, y0);
        bool right = true;
        for (float y = y0; y <= y1; y += gap) {
            glide(x_, y);
            glide(right ? x1 : x0, y);
            right = !right;
        }
    }
    void nextPage() {
        tap(700, 300);
        wait(0.3f);
    }
    const std::string& text() const { return out_; }

  private:
    static std::string num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    std::string shots_;
    std::string out_;
    float x_ = 0, y_ = 0;
};

const float kFoam[10][2] = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                            {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};
const float kPimples[9][2] = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                              {280, 380}, {300, 440}, {210, 470}, {380, 320}};
const float kStrands[19][2] = {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648},
                               {190, 644}, {285, 608}, {265, 616}, {240, 622}, {210, 624},
                               {400, 640}, {420, 652}, {440, 664}, {460, 670}, {480, 672},
                               {410, 615}, {440, 635}, {470, 647}, {500, 654}};

std::string playthrough(const std::string& shots) {
    Finger f(shots);
    // Splash, home, girl selection; anna jumps in, then opens the salon.
    f.frames(2);
    f.tap(398, 177);
    f.frames(2);
    f.tap(384, 350);
    f.wait(0.6f);
    f.wait(1.5f);
    f.tap(600, 680);
    f.wait(0.7f);
    f.shot("strip-entering.png");  // page 8 sliding out of the way
    f.wait(1.6f);
    f.shot("page1.png");
    f.dump();

    // Page 1: shampoo over the hair, every foam spot, then the shower scrubs each spot clean.
    f.down(150, 140);
    for (const auto& p : kFoam) f.glide(p[0], p[1]);
    f.up();
    f.shot("foam.png");
    f.down(600, 140);
    for (const auto& p : kFoam) f.scrub(p[0], p[1], 8, 30);
    f.up();
    f.dump();
    f.nextPage();

    // Page 2: conditioner worked into the hair, then rinsed.
    f.down(150, 150);
    f.glide(400, 700);
    f.scrub(400, 700, 60, 140);
    f.up();
    f.shot("conditioner.png");
    f.down(600, 140);
    f.glide(400, 650);
    f.scrub(400, 650, 60, 140);
    f.up();
    f.nextPage();

    // Page 3: dry the hair, then the towel (neither counts).
    f.down(150, 140);
    f.glide(380, 800);
    f.scrub(380, 800, 20, 40);
    f.up();
    f.down(600, 70);
    f.glide(392, 700);
    f.scrub(392, 700, 15, 60);
    f.up();
    f.shot("page3-towel.png");
    f.nextPage();

    // Pages 4, 5: a brush paints its mask over the face, its shower rinses it off.
    const struct {
        float brushX, brushY;
        const char* shot;
    } brushes[] = {{300, 70, "mask-painted.png"}, {350, 80, "cream-painted.png"}};
    for (const auto& b : brushes) {
        f.down(b.brushX, b.brushY);
        f.glide(250, 400);
        f.paint(230, 400, 480, 760, 40);
        f.up();
        f.shot(b.shot);
        f.down(600, 140);
        f.glide(354, 580);
        f.scrub(354, 580, 50, 140);
        f.up();
        f.nextPage();
    }

    // Page 6: steam, pimples (the remover's loop sits up and left of the finger), then their marks.
    f.down(110, 150);
    f.glide(420, 520);
    f.scrub(420, 520, 40, 135);
    f.up();
    f.down(380, 80);
    for (const auto& p : kPimples) {
        f.glide(p[0] + 95, p[1] - 30);
        f.scrub(p[0] + 95, p[1] - 30, 2, 3);
    }
    f.up();
    f.down(530, 80);
    for (const auto& p : kPimples) {
        f.glide(p[0] + 30, p[1] - 20);
        f.scrub(p[0] + 30, p[1] - 20, 2, 3);
    }
    f.up();
    f.dump();
    f.nextPage();

    // Page 7: the cucumber slices onto the eyes, the honey-lemon mask painted and rinsed.
    f.down(425, 100);
    f.glide(360, 100, 4);
    f.glide(250, 520, 6);
    f.up();
    f.down(530, 100);
    f.glide(540, 100, 4);
    f.glide(520, 520, 6);
    f.up();
    f.shot("cucumbers.png");
    f.down(200, 50);
    f.glide(280, 400);
    f.paint(250, 400, 500, 760, 40);
    f.up();
    f.shot("honey-painted.png");
    f.down(650, 140);
    f.glide(354, 580);
    f.scrub(354, 580, 50, 140);
    f.up();
    f.nextPage();

    // Page 8: pluck every stray hair (the tweezers' tips are above the finger), then the shades.
    f.shot("page8.png");
    f.down(550, 70);
    for (const auto& p : kStrands) f.glide(p[0] + 10, p[1] - 100, 5);
    f.up();
    f.down(150, 70);
    f.glide(257, 452);
    f.scrub(257, 452, 3, 14);
    f.glide(465, 452);
    f.scrub(465, 452, 3, 14);
    f.up();
    f.frames(2);
    f.dump();  // the completion has fired
    f.shot("complete.png");
    f.wait(1.0f);

    // The next button, pulsing, opens the wardrobe.
    f.tap(80, 720);
    f.wait(0.8f);
    f.dump();
    return f.text();
}

const Json* named(const Json& root, const std::string& name) {
    return findNode(root, "name", name);
}

int opacityOf(const Json& root, const std::string& name) {
    const Json* n = named(root, name);
    return n ? (*n)["opacity"].get<int>() : -1;
}

}  // namespace

TEST(SalonPlaythrough, EveryToolOnItsPageCompletesTheSalonAndNextOpensTheWardrobe) {
    vxtest::TempDir temp;
    const char* keep = std::getenv("SALON_SHOTS_DIR");
    const std::string shots = keep && *keep ? std::string(keep) + "/" : temp.path();
    const std::string script = playthrough(shots);
    if (keep && *keep) std::ofstream(shots + "salon.script") << script;

    const auto started = std::chrono::steady_clock::now();
    RunResult r =
        runDriver(script, keep && *keep ? std::vector<std::string>{} : std::vector<std::string>{"--no-gl"});
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("salon playthrough: %.1f s of wall time\n", took);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame",
                                                    "makeovertheam", "Dressup"}));
    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[0]["globals"]["checkgirl1"], 2);
    const Json* salon = findClass(dumps[0]["scene"], "makeovertheam");
    ASSERT_NE(salon, nullptr);
    const Json* girl = named(*salon, "girlImage");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ((*girl)["image"].get<std::string>().find("charac-3.png") != std::string::npos, true);

    // After the shampoo's rinse: no foam left.
    const Json& rinsed = dumps[1]["scene"];
    for (int i = 0; i < 10; ++i) EXPECT_EQ(opacityOf(rinsed, "foamSpots[" + std::to_string(i) + "]"), 0) << i;

    // After page 6: spots steamed away, the first eight pimples and marks gone.
    const Json& face = dumps[2]["scene"];
    EXPECT_EQ(opacityOf(face, "faceDot"), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(opacityOf(face, "pimples[" + std::to_string(i) + "]"), 0) << i;
        EXPECT_EQ(opacityOf(face, "pimpleMarks[" + std::to_string(i) + "]"), 0) << i;
    }

    // The end: strands plucked, shades gone, the completion particle playing, next pulsing.
    const Json& end = dumps[3]["scene"];
    for (int i = 0; i < 19; ++i) EXPECT_EQ(opacityOf(end, "browStrands[" + std::to_string(i) + "]"), 0) << i;
    EXPECT_EQ(opacityOf(end, "leftShade"), 0);
    EXPECT_EQ(opacityOf(end, "rightShade"), 0);
    EXPECT_EQ(opacityOf(end, "faceBlackag"), 3);  // the honey rinse leaves a trace
    const Json* phase = named(end, "phaseBurst");
    ASSERT_NE(phase, nullptr) << "the completion did not fire";
    EXPECT_EQ((*phase)["z"], 5000);
    const Json* next = named(end, "nextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ((*next)["actions"], 1);

    EXPECT_NE(findClass(dumps[4]["scene"], "Dressup"), nullptr);

    // The screenshots are real pictures (with the null renderer there are none to read).
    if (keep && *keep && glAvailable()) {
        for (const char* name : {"page1.png", "foam.png", "mask-painted.png", "complete.png"}) {
            vx::Image image;
            std::ifstream in(shots + name, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(
                vx::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, name))
                << name;
            EXPECT_EQ(image.width, 768) << name;
        }
    }
}
