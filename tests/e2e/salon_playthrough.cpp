// The whole salon played as a child would, through the headless driver on the generated pack:
// from the splash to the girl selection, anna chosen, then every tool dragged from its home point
// on the strip along real paths to the girl, one move a frame, page after page, until all eleven
// steps are done and the completion fires; then the next button flips into the wardrobe.
//
// It runs on the null renderer (a few seconds; with GL on llvmpipe every frame is drawn and the
// run takes over a minute). Set SALON_SHOTS_DIR to run it with GL and keep the script and the
// screenshots it takes (strip pages, foam, the painted masks, the end) in that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "Playthroughs.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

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
    const std::string script = salonPlay(shots).text();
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
    ASSERT_EQ(dumps.size(), size_t(kSalonDumps) + 1);
    EXPECT_EQ(dumps[kSalonOpened]["globals"]["checkgirl1"], 2);
    const Json* salon = findClass(dumps[kSalonOpened]["scene"], "makeovertheam");
    ASSERT_NE(salon, nullptr);
    const Json* girl = named(*salon, "girlImage");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ((*girl)["image"].get<std::string>().find("charac-3.png") != std::string::npos, true);

    // After the shampoo's rinse: no foam left.
    const Json& rinsed = dumps[kSalonRinsed]["scene"];
    for (int i = 0; i < 10; ++i) EXPECT_EQ(opacityOf(rinsed, "foamSpots[" + std::to_string(i) + "]"), 0) << i;

    // After page 6: spots steamed away, the first eight pimples and marks gone.
    const Json& face = dumps[kSalonFaceCleared]["scene"];
    EXPECT_EQ(opacityOf(face, "faceDot"), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(opacityOf(face, "pimples[" + std::to_string(i) + "]"), 0) << i;
        EXPECT_EQ(opacityOf(face, "pimpleMarks[" + std::to_string(i) + "]"), 0) << i;
    }

    // The end: strands plucked, shades gone, the completion particle playing, next pulsing.
    const Json& end = dumps[kSalonComplete]["scene"];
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

    EXPECT_NE(findClass(dumps[kSalonDumps]["scene"], "Dressup"), nullptr);

    // The tools that work through their tips, as the pack draws them: boxes a child's finger finds.
    for (const char* tool : {"ToolHoneyBrush", "ToolEyebrowRemover", "ToolShadeStick"}) {
        const Json* t = named(end, tool);
        ASSERT_NE(t, nullptr) << tool;
        const float w = (*t)["size"][0].get<float>() * (*t)["scale"][0].get<float>();
        const float h = (*t)["size"][1].get<float>() * (*t)["scale"][1].get<float>();
        EXPECT_GE(std::min(w, h), 72) << tool << " is " << w << " x " << h;
    }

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
