// Second reading of the salon: a held brush that was still hopping home, and leaving by the back
// key while a tool's looping sound plays.
#include "Classes/playgame.h"
#include "salon_fixture.h"

using namespace salontest;

namespace {

// A tenth of a second of 16-bit mono silence as a WAV file, whatever name it is given: enough for
// the audio service to decode and keep looping.
std::string silentWav() {
    const uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::string w;
    auto put = [&w](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w.push_back(char((v >> (8 * i)) & 0xff));
    };
    w += "RIFF";
    put(36 + dataBytes, 4);
    w += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    w += "data";
    put(dataBytes, 4);
    w.append(dataBytes, '\0');
    return w;
}

}  // namespace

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
        ASSERT_EQ(s->state().activeTool, b.brush);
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

// Only the back key can leave while a tool is held (the two buttons are hidden then); the tool's
// looping sound must not go on sounding in the girl selection.
TEST_F(SalonTest, TheBackKeyDuringADragLeavesNoLoopingSoundBehind) {
    for (const char* sound : {"Shower.mp3", "steam.mp3"}) writeAsset(sound, silentWav());
    const struct {
        int page;
        vx::Vec2 grab;
        const char* sound;
    } drags[] = {{1, {600, 140}, "Shower.mp3"}, {6, {110, 150}, "steam.mp3"}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.sound);
        open();
        goToPage(d.page);
        land(d.grab.x, d.grab.y);
        moveTo(384, 600);
        const auto looping = [] {
            size_t n = 0;
            for (const vx::EffectState& e : vx::AudioEngine::instance().state().effects) n += e.loop;
            return n;
        };
        ASSERT_EQ(looping(), 1u);
        clearAudio();
        backKey();
        frames(2);
        ASSERT_NE(layer<playgame>(), nullptr);
        EXPECT_EQ(looping(), 0u);
        for (const std::string& call : audioCalls())
            EXPECT_EQ(call.find("playEffect"), std::string::npos) << call;  // still silent
        vx::AudioEngine::instance().stopAllEffects();
        vx::Director::instance().reset();
    }
}
