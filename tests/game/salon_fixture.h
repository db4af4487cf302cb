#pragma once
// Shared by the salon's tests: the game test fixture with every salon picture at the pack's size
// (flat colours of the tests' own; the layers over the face are see-through so pixel tests see the
// cover and the mask), small particle files, the host methods registered, a built salon whose
// strip has slid in, and the steps a finger takes: land on a tool, drag it, lift it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameGlobals.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/TIVLayer.h"
#include "Classes/makeovertheam.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace salontest {

struct Picture {
    std::string file;
    int width, height;
    vx::Color4B color;
};

constexpr vx::Color4B kClear{0, 0, 0, 0};
constexpr vx::Color4B kBackground{40, 60, 200, 255};
constexpr vx::Color4B kGirl{230, 180, 150, 255};
constexpr vx::Color4B kMask{30, 200, 60, 255};
constexpr vx::Color4B kCream{250, 250, 250, 255};
constexpr vx::Color4B kHoney{240, 180, 20, 255};
constexpr vx::Color4B kTool{200, 60, 160, 255};

// The pack's sizes. Everything that lies over the face is see-through here.
inline std::vector<Picture> salonPictures() {
    std::vector<Picture> p = {
        {"makeover-background.jpg", 768, 1024, kBackground},
        {"FACE-BLACKAG.png", 368, 486, kClear},
        {"FACE-DOT.png", 332, 286, kClear},
        {"LEFT.png", 128, 48, kClear},
        {"RIGHT.png", 124, 48, kClear},
        {"wash-hair.png", 700, 1004, kClear},
        {"dryar-hair.png", 700, 1004, kClear},
        {"towel-hair.png", 700, 1004, kClear},
        {"PIMPALS.png", 28, 28, kClear},
        {"PIMPALS-DOT.png", 24, 24, kClear},
        {"products-panel.png", 772, 164, kTool},
        {"Spa_shampoo_particle.png", 32, 32, kClear},
        {"Cream1.png", 380, 566, kCream},
        {"Bauty-mask1.png", 380, 566, kMask},
        {"Honey-Lema1.png", 380, 566, kHoney},
        {"character-cucumber.png", 120, 120, kClear},
        {"cundis.png", 816, 828, kClear},
        {"panel-shampoo.png", 90, 150, kTool},
        {"panel-conditioner.png", 90, 150, kTool},
        {"panel-dryer.png", 170, 130, kTool},
        {"panel-towel.png", 150, 100, kTool},
        {"character-towel.png", 150, 100, kTool},
        {"buttey-cream.png", 150, 90, kTool},
        {"buttey-cream2.png", 150, 90, kTool},
        {"bru.png", 130, 130, kTool},
        {"brus2.png", 130, 130, kTool},
        {"Brush-With-Sado.png", 150, 80, kTool},
        {"Penal-Steam.png", 170, 190, kTool},
        {"pimple-remover-with-Sado.png", 210, 90, kTool},
        {"Pimpal-Dot-Remover-Stik With Sado.png", 90, 70, kTool},
        {"eyebrow-remover-animation-1.png", 220, 80, kTool},
        {"eyebrow-remover-animation-2.png", 220, 80, kTool},
        {"eye-blackag-stick--panel.png", 180, 80, kTool},
        {"Honey-Lemone.png", 150, 110, kTool},
        {"cucumber-pleat.png", 212, 110, kTool},
        {"cucumber-1.png", 212, 110, kTool},
        {"cucumber-2.png", 212, 110, kTool},
        {"loc.png", 40, 40, kTool},
        {"fire.png", 24, 24, {255, 255, 255, 255}},
        {"next.png", 64, 64, kTool},
        {"pre.png", 64, 64, kTool},
        {"menu1.png", 96, 96, kTool},
        {"next1.png", 120, 96, kTool},
        {"home1.png", 90, 90, kTool},
    };
    for (int k = 1; k <= 4; ++k) {
        p.push_back({"charac-" + std::to_string(k) + ".png", 768, 1024, kGirl});
        p.push_back({"Panel-Shower" + std::to_string(k) + ".png", 150, 150, kTool});
        p.push_back({"Water-Shower" + std::to_string(k) + ".png", 150, 150, kTool});
    }
    const std::pair<const char*, int> strands[] = {
        {"Upr-Hai-", 6}, {"Dawonr-Hai-", 4}, {"Up-Hair-", 5}, {"Dawonn-Hair-", 4}};
    for (const auto& [prefix, count] : strands)
        for (int n = 1; n <= count; ++n) p.push_back({prefix + std::to_string(n) + ".png", 18, 32, kClear});
    return p;
}

inline std::string particleFile(float duration) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer><key>duration</key><real>" +
           std::to_string(duration) +
           "</real><key>particleLifespan</key><real>0.3</real><key>speed</key><real>40</real>"
           "<key>textureFileName</key><string>fire.png</string></dict></plist>\n";
}

// The pictures are written once per test program; every test searches them after its own folder.
inline const std::string& sharedAssetDir() {
    static vxtest::TempDir dir;
    static const bool written = [] {
        vxtest::TempDir* d = &dir;
        for (const Picture& pic : salonPictures())
            vxtest::writeSolidPng(d->file(pic.file), pic.width, pic.height, pic.color);
        d->write("starsExplosion.plist", particleFile(0.2f));
        d->write("PhaseCompleteParticle.plist", particleFile(0.5f));
        for (const char* endless : {"shower_view1_particle.plist", "make_dry_particle.plist", "steam.plist"})
            d->write(endless, particleFile(-1));
        return true;
    }();
    (void)written;
    return dir.path();
}

using vxtest::endsWith;

inline bool shows(const vx::Sprite* sprite, const std::string& file) {
    return sprite && endsWith(sprite->imageFile(), file);
}

// The null renderer, remembering what is drawn into offscreen pictures: which texture, with which
// blend and colour mask, where.
class RecordingRenderer : public vx::NullRenderer {
  public:
    struct Draw {
        vx::Texture2D* target;
        vx::Texture2D* texture;
        vx::BlendFunc blend;
        vx::ColorMask mask;
        vx::Vec2 centre;
        float angle;  // the quad's turn, degrees clockwise
    };
    std::vector<Draw> draws;
    std::vector<vx::Texture2D*> passes;  // one entry per beginTarget

    void beginTarget(vx::Texture2D* target, vx::Rect) override {
        targets_.push_back(target);
        passes.push_back(target);
    }
    void endTarget() override {
        if (!targets_.empty()) targets_.pop_back();
    }
    void setColorMask(vx::ColorMask mask) override { mask_ = mask; }
    void drawQuad(vx::Texture2D* texture, const vx::Quad& q, vx::BlendFunc blend) override {
        vx::NullRenderer::drawQuad(texture, q, blend);
        if (targets_.empty()) return;
        const vx::Vec2 c((q.bl.pos.x + q.br.pos.x + q.tl.pos.x + q.tr.pos.x) / 4,
                         (q.bl.pos.y + q.br.pos.y + q.tl.pos.y + q.tr.pos.y) / 4);
        const float turn =
            -std::atan2(q.br.pos.y - q.bl.pos.y, q.br.pos.x - q.bl.pos.x) * 180.0f / 3.14159265f;
        draws.push_back({targets_.back(), texture, blend, mask_, c, turn < 0 ? turn + 360 : turn});
    }
    // Draws of `texture` into `target`.
    std::vector<Draw> drawsOf(vx::Texture2D* target, vx::Texture2D* texture) const {
        std::vector<Draw> out;
        for (const Draw& d : draws)
            if (d.target == target && d.texture == texture) out.push_back(d);
        return out;
    }
    void forget() {
        draws.clear();
        passes.clear();
    }

  private:
    std::vector<vx::Texture2D*> targets_;
    vx::ColorMask mask_;
};

class SalonTest : public vxtest::GameTest {
  protected:
    void SetUp() override {
        vxtest::GameTest::SetUp();
        vx::FileSystem::instance().setSearchPaths({assetDir(), sharedAssetDir()});
        registerGameHostMethods();
        checkgirl1 = 1;
        vx::Renderer::setCurrent(&recorder);
    }
    void TearDown() override {
        vx::Renderer::setCurrent(nullptr);
        vxtest::GameTest::TearDown();
    }

    // Snapshots taken into the cover since the recorder last forgot: each draws the background.
    size_t snapshots() const {
        makeovertheam* s = salon();
        return recorder.drawsOf(s->revealCover->getTexture(), s->background->getTexture()).size();
    }
    // Eraser stamps into the cover since the recorder last forgot.
    std::vector<RecordingRenderer::Draw> stamps() const {
        makeovertheam* s = salon();
        return recorder.drawsOf(s->revealCover->getTexture(), s->eraser->getTexture());
    }

    RecordingRenderer recorder;

    // Builds the salon and lets the strip slide in to page 1.
    makeovertheam* open(int girl = 1) {
        checkgirl1 = girl;
        runScene(makeovertheam::scene());
        seconds(1.6f);
        return salon();
    }

    makeovertheam* salon() const { return layer<makeovertheam>(); }

    // The arrows, tapped; each slide is let finish.
    void forward() {
        tap(700, 300);
        seconds(0.25f);
    }
    void back() {
        tap(100, 300);
        seconds(0.25f);
    }
    void goToPage(int page) {
        while (salon()->state().currentPage < page) forward();
        while (salon()->state().currentPage > page) back();
    }

    // A finger on a tool's home point, moved through `points` one frame apart.
    void land(float x, float y) {
        touchDown(x, y);
        frames(1);
    }
    void moveTo(float x, float y) {
        touchMove(x, y);
        frames(1);
    }
    void lift(float x = 0, float y = 0) {
        touchUp(x, y);
        frames(1);
    }
    // Moves along the line to (x, y), about `step` units apart, ending exactly there.
    void slide(float x0, float y0, float x, float y, float step = 10) {
        const float d = std::hypot(x - x0, y - y0);
        const int n = std::max(1, int(std::ceil(d / step)));
        for (int i = 1; i <= n; ++i)
            moveTo(x0 + (x - x0) * float(i) / float(n), y0 + (y - y0) * float(i) / float(n));
    }
    // `n` moves that wiggle by one unit around (x, y), all overlapping the same things.
    void wiggle(float x, float y, int n) {
        for (int i = 0; i < n; ++i) moveTo(x + float(i % 2), y);
    }

    static int alpha(const vx::Node* n) { return n ? int(n->getOpacity()) : -1; }
    // Where a node's box centre is in the window.
    static vx::Vec2 onScreen(const vx::Node* n) {
        const vx::Rect box = n->boundingBox();
        const vx::Vec2 mid(box.midX(), box.midY());
        return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
    }

    static std::vector<std::string> audioCalls() {
        std::vector<std::string> calls;
        for (const vx::AudioEvent& e : vx::AudioEngine::instance().recentEvents())
            calls.push_back(e.op + (e.file.empty() ? "" : " " + e.file) + (e.loop ? " loop" : ""));
        return calls;
    }
    static size_t audioCount(const std::string& call) {
        const auto calls = audioCalls();
        return size_t(std::count(calls.begin(), calls.end(), call));
    }
    static void clearAudio() { vx::AudioEngine::instance().clearEvents(); }

    // Particle systems directly under the salon layer with this name.
    size_t particlesNamed(const std::string& name) const {
        size_t n = 0;
        for (vx::Node* child : salon()->getChildren())
            if (dynamic_cast<vx::ParticleSystem*>(child) && child->getName() == name) ++n;
        return n;
    }
};

}  // namespace salontest
