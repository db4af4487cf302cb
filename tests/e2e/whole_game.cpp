// The whole game through the headless driver, played as a child plays it: the splash, the home
// screen, a girl, all eleven salon treatments, next, an item of every wardrobe category (paging the
// shelf and a column), the completion, the level button back to the girl selection, another girl
// and the salon again. The script is built here from readable steps and also written to
// <build>/tests/e2e/whole_game.script, so it can be replayed by hand:
//   vexorial-headless --script build/tests/e2e/whole_game.script
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

struct Pt {
    float x, y;
};

// Script lines, a few verbs a child's hand makes.
class Script {
  public:
    Script& note(const std::string& text) { return line("# " + text); }
    Script& line(const std::string& l) {
        text_ += l + "\n";
        return *this;
    }
    Script& frames(int n) { return line("frames " + std::to_string(n)); }
    Script& wait(float s) { return line("wait " + num(s)); }
    Script& tap(Pt p) { return line("tap " + num(p.x) + " " + num(p.y)); }
    Script& down(Pt p) { return line("down " + num(p.x) + " " + num(p.y)).frames(1); }
    Script& up(Pt p) { return line("up " + num(p.x) + " " + num(p.y)).frames(1); }
    // `n` moves around p, one a frame, each within a unit of it.
    Script& rub(Pt p, int n) {
        for (int i = 0; i < n; ++i) line("move " + num(p.x + float(i % 2)) + " " + num(p.y)).frames(1);
        last_ = p;
        return *this;
    }
    // Picks a tool up at `grab`, works it over every point `n` moves each, lets go.
    Script& work(Pt grab, const std::vector<Pt>& points, int n) {
        down(grab);
        last_ = grab;
        for (Pt p : points) rub(p, n);
        return up(last_);
    }
    Script& dump(const std::string& file = "") { return line(file.empty() ? "dump" : "dump " + file); }
    Script& screenshot(const std::string& file) { return line("screenshot " + file); }
    const std::string& text() const { return text_; }

  private:
    static std::string num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", double(v));
        return buf;
    }
    std::string text_;
    Pt last_{0, 0};
};

// --- The salon: the page-1 strip arrow, tools at their home points, targets on the girl.

const Pt kStripNext = {700, 310};  // the strip's forward arrow, just above the strip
const std::vector<Pt> kFoam = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                               {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};
const std::vector<Pt> kPimples = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                                  {280, 380}, {300, 440}, {210, 470}, {380, 320}};
const std::vector<Pt> kBrows = {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648}, {190, 644}, {285, 608},
                                {265, 616}, {240, 622}, {210, 624}, {400, 640}, {420, 652}, {440, 664}, {460, 670},
                                {480, 672}, {410, 615}, {440, 635}, {470, 647}, {500, 654}};
const Pt kFace = {354, 580};
// A rinse or a build-up counts one step a move: 127 or 128 moves finish it; a few more for slack.
constexpr int kLong = 135;

// Points that put a tool's working tip (its offset from the finger) on each target.
std::vector<Pt> under(const std::vector<Pt>& targets, float dx, float dy) {
    std::vector<Pt> at;
    for (Pt t : targets) at.push_back({t.x - dx, t.y - dy});
    return at;
}

void salon(Script& s) {
    s.note("salon page 1: shampoo on every foam spot, then the shower over each until it is gone");
    s.work({150, 140}, kFoam, 2);
    s.work({600, 140}, kFoam, 28);
    s.tap(kStripNext).wait(0.4);

    s.note("page 2: conditioner builds up, the shower rinses it off the hair");
    s.work({150, 150}, {{450, 550}}, kLong);
    s.work({600, 140}, {{400, 600}}, kLong);
    s.tap(kStripNext).wait(0.4);
    s.note("page 3: dryer and towel count for nothing; on to the masks");
    s.tap(kStripNext).wait(0.4);

    s.note("page 4: paint the face mask, rinse it");
    s.work({300, 70}, {kFace, {300, 500}, {400, 650}}, 3);
    s.work({600, 140}, {kFace}, kLong);
    s.tap(kStripNext).wait(0.4);

    s.note("page 5: paint the cream, rinse it");
    s.work({350, 80}, {kFace, {300, 500}, {400, 650}}, 3);
    s.work({600, 140}, {kFace}, kLong);
    s.tap(kStripNext).wait(0.4);

    s.note("page 6: steam the spots, remove the pimples (tip 95 left, 30 up), then their marks (tip 30 left, 20 up)");
    s.work({110, 150}, {{400, 500}}, kLong);
    s.work({380, 80}, under(kPimples, -95, 30), 2);
    s.work({530, 80}, under(kPimples, -30, 20), 2);
    s.tap(kStripNext).wait(0.4);

    s.note("page 7: paint the honey-lemon mask, rinse it");
    s.work({200, 50}, {kFace, {300, 500}, {400, 650}}, 3);
    s.work({650, 140}, {kFace}, kLong);
    s.tap(kStripNext).wait(0.4);

    s.note("page 8: pluck every eyebrow strand (tip 10 left, 100 up), wipe both shades (tip 80 up)");
    s.work({550, 70}, under(kBrows, -10, 100), 2);
    s.work({150, 70}, {{257, 452}, {465, 452}}, 14);
    s.wait(1.2);
}

// --- The wardrobe: where buttons and thumbnails show (their points inside their menus, moved by
// the menus' own points).

const Pt kShelfNext = {700, 160};
const Pt kShelfPrev = {75, 145};
const Pt kColumnNext = {600, 250};

void wardrobe(Script& s, const std::string& shots) {
    s.note("wardrobe shelf page 1: the tops column is open");
    if (!shots.empty()) s.screenshot(shots + "/wardrobe_start.png");
    s.tap({690, 610}).wait(0.3);                        // top 3
    s.tap({370, 60}).tap({710, 625}).wait(0.3);        // earrings, entry 2
    s.tap({510, 60}).tap({690, 680}).wait(0.3);        // gloves, entry 2
    s.tap({650, 60}).tap({690, 580}).wait(0.3);        // hair bands, entry 3
    s.tap(kShelfNext).wait(0.2);
    s.note("shelf page 2");
    if (!shots.empty()) s.screenshot(shots + "/wardrobe_shelf2.png");
    s.tap({90, 60}).tap({700, 550}).wait(0.3);          // bottoms, entry 4
    s.tap({230, 60}).tap({690, 580}).wait(0.3);        // bracelets, entry 3
    s.tap({370, 60}).tap({690, 520}).wait(0.3);        // hair, entry 3
    s.tap({510, 60}).tap({720, 580}).wait(0.3);        // necklaces, entry 2
    s.tap({650, 60}).tap({720, 460}).wait(0.3);        // hand bags, entry 3
    s.tap(kShelfNext).wait(0.2);
    s.note("shelf page 3: shoes, then socks from the third page of their column");
    if (!shots.empty()) s.screenshot(shots + "/wardrobe_shelf3.png");
    s.tap({290, 60}).tap({720, 580}).wait(0.3);        // shoes, entry 2
    s.tap({430, 60}).tap(kColumnNext).tap(kColumnNext).tap({720, 740}).wait(0.3);  // socks, entry 9
    s.tap(kShelfPrev).wait(0.2).tap(kShelfPrev).wait(0.2);
    s.note("back on shelf page 1: a dress, the twelfth category");
    s.tap({230, 60}).tap({720, 600}).wait(0.5);        // dresses, entry 3
    s.dump();
    if (!shots.empty()) s.screenshot(shots + "/wardrobe_dressed.png");
}

Script wholeGame(const std::string& shots) {
    Script s;
    s.note("splash, home screen, play");
    s.frames(2).tap({398, 177}).frames(2).tap({384, 350}).wait(0.6);
    s.note("the girl selection: anna");
    s.wait(1.5).tap({600, 680}).wait(1.5);
    salon(s);
    s.dump();
    if (!shots.empty()) s.screenshot(shots + "/salon_done.png");
    s.note("next: the wardrobe, through the flip");
    s.tap({80, 720}).wait(1.0);
    wardrobe(s, shots);
    s.note("the level button: back to the girl selection, then lucy and the salon again");
    s.tap({80, 850}).wait(1.5);
    s.tap({600, 250}).wait(1.5);
    s.dump();
    return s;
}

const Json* findNamed(const Json& node, const std::string& name) { return findNode(node, "name", Json(name)); }

size_t distinctColours(const std::string& path) {
    vx::Image image;
    if (!vx::loadImageFile(path, image)) return 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
        colours.insert(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    return colours.size();
}

TEST(WholeGame, AChildPlaysEverythingOnceAndComesBackToTheSalon) {
    vxtest::TempDir shots;
    const bool gl = glAvailable();
    const Script script = wholeGame(gl ? shots.path() : "");
    {
        std::ofstream keep(std::string(VX_BINARY_DIR) + "/tests/e2e/whole_game.script");
        keep << wholeGame("").text();
    }
    RunResult r = runDriver(script.text(), gl ? std::vector<std::string>{} : std::vector<std::string>{"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame", "makeovertheam",
                                                    "Dressup", "playgame", "makeovertheam"}));
    // Every asset the game asked for was there (a fresh data folder has no settings file yet).
    for (const Json& e : r.events("log")) {
        const std::string text = e.value("text", "");
        EXPECT_FALSE(text.starts_with("FileSystem: \"") && text.ends_with("\" not found")) << text;
        EXPECT_EQ(text.find("AudioEngine: sound file"), std::string::npos) << text;
        EXPECT_EQ(text.find("cannot make"), std::string::npos) << text;
    }

    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    // The salon is complete: its next button pulses beside the completion burst.
    const Json* next = findNamed(dumps[0]["scene"], "nextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_GE((*next)["actions"].get<int>(), 1);
    EXPECT_NE(findNamed(dumps[0]["scene"], "phaseBurst"), nullptr);

    // The wardrobe is complete too, and the girl wears what was chosen.
    const Json& w = dumps[1]["scene"];
    ASSERT_NE(findClass(w, "Dressup"), nullptr);
    const Json* level = findNamed(w, "levelButton");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["actions"], 1);
    EXPECT_NE(findNamed(w, "phaseBurst"), nullptr);
    struct Worn {
        const char* field;
        const char* image;
        bool shown;
    };
    const Worn worn[] = {
        {"dressImage", "Dress_ipad (3).png", true},   {"topImage", "Top (3).png", false},
        {"bottomImage", "dressup (4).png", false},    {"earringsImage", "ear_ring (2).png", true},
        {"glovesImage", "hand_glover (2).png", true}, {"hairBandImage", "Hair_Band (3).png", true},
        {"braceletImage", "character_bresleat_ (3).png", true},
        {"hairImage", "hair (3).png", true},          {"necklaceImage", "Nackless (2).png", true},
        {"handbagImage", "Hand_bagg_3.png", true},    {"shoesImage", "Shoes (2).png", true},
        {"socksImage", "Soks (9).png", true},
    };
    for (const Worn& x : worn) {
        SCOPED_TRACE(x.field);
        const Json* n = findNamed(w, x.field);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE((*n)["image"].get<std::string>().ends_with(x.image)) << (*n)["image"];
        EXPECT_EQ((*n)["visible"], x.shown);
    }
    const Json& globals = dumps[1]["globals"];
    EXPECT_EQ(globals["counttop"], 3);
    EXPECT_EQ(globals["countsoka"], 9);
    EXPECT_EQ(globals["countdress"], 3);
    EXPECT_EQ(globals["checkgirl1"], 2);

    // Back in a fresh salon with the second girl.
    EXPECT_EQ(dumps[2]["globals"]["checkgirl1"], 4);
    EXPECT_NE(findClass(dumps[2]["scene"], "makeovertheam"), nullptr);

    if (gl) {
        for (const char* shot : {"salon_done.png", "wardrobe_start.png", "wardrobe_shelf2.png", "wardrobe_shelf3.png",
                                 "wardrobe_dressed.png"})
            EXPECT_GT(distinctColours(shots.file(shot)), 8u) << shot;
    }
}

}  // namespace
