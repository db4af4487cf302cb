#pragma once
// Shared by the front scenes' tests: the game test fixture with the front scenes' pictures (at the
// pack's sizes, one colour each so pixel tests can tell them apart), a small burst particle file,
// every host method registered, and a few readers for what the scenes leave behind.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/Image.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/transitions/TransitionScene.h"
#include "support/GameTestSupport.h"
#include "support/TempDir.h"

namespace fronttest {

struct Picture {
    const char* file;
    int width, height;
    vx::Color4B color;
};

// The pack's sizes; the colours are the tests' own.
inline const std::vector<Picture>& frontPictures() {
    static const std::vector<Picture> pictures = {
        {"splash_veltrano_portarit.png", 768, 1024, {240, 240, 250, 255}},
        {"splash_veltrano_landscape.png", 1024, 768, {240, 240, 250, 255}},
        {"play_portrait.png", 240, 100, {40, 200, 40, 255}},
        {"bg.png", 768, 1024, {250, 200, 230, 255}},
        {"vexorial-and-dressup.png", 620, 280, {200, 30, 120, 255}},
        {"play-button.png", 240, 240, {230, 60, 140, 255}},
        {"penal.png", 768, 110, {240, 100, 160, 255}},
        {"soundon.png", 90, 90, {30, 140, 230, 255}},
        {"sound-of.png", 90, 90, {120, 120, 120, 255}},
        {"more.png", 140, 80, {250, 140, 20, 255}},
        {"setting1.png", 90, 90, {110, 80, 170, 255}},
        {"share.png", 90, 90, {60, 170, 80, 255}},
        {"bg1.jpg", 768, 1024, {170, 210, 250, 255}},
        {"back.png", 76, 76, {230, 90, 50, 255}},
        {"diana.png", 250, 330, {250, 170, 200, 255}},
        {"anna.png", 250, 330, {200, 180, 240, 255}},
        {"eliza.png", 250, 330, {150, 220, 210, 255}},
        {"lucy.png", 250, 330, {250, 220, 140, 255}},
    };
    return pictures;
}

inline vx::Color4B colorOf(const std::string& file) {
    for (const Picture& p : frontPictures())
        if (file == p.file) return p.color;
    return {};
}

using vxtest::endsWith;

// The pictures, written once per test program (encoding them for every test is slow).
inline const vxtest::TempDir& sharedPictures() {
    static const vxtest::TempDir dir;
    static const bool written = [] {
        for (const Picture& p : frontPictures())
            vxtest::writeSolidPng(dir.file(p.file), p.width, p.height, p.color);
        return true;
    }();
    (void)written;
    return dir;
}

class FrontTest : public vxtest::GameTest {
  protected:
    void SetUp() override {
        vxtest::GameTest::SetUp();
        // The test's own asset folder stays first, so a test can still override a picture.
        vx::FileSystem::instance().addSearchPath(sharedPictures().path());
        writeAsset("abchair.plist",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                   "<key>maxParticles</key><integer>20</integer><key>duration</key><real>0.3</real>"
                   "<key>particleLifespan</key><real>0.5</real><key>speed</key><real>50</real>"
                   "</dict></plist>\n");
        registerGameHostMethods();
    }

    bool inTransition() const { return dynamic_cast<vx::TransitionScene*>(runningScene()) != nullptr; }

    // Host method names in call order, optionally only those in `only`.
    std::vector<std::string> hostMethods(const std::vector<std::string>& only = {}) const {
        std::vector<std::string> names;
        for (const vx::HostCall& c : hostCalls()) {
            std::string name = c.method;
            if (name == "sendScreen" && !c.args.empty()) name += ":" + c.args[0].asString();
            if (only.empty() || std::find(only.begin(), only.end(), c.method) != only.end())
                names.push_back(name);
        }
        return names;
    }
    void clearHostCalls() { vx::HostCalls::clearRecorded(); }

    // Audio calls as "op file", in order.
    static std::vector<std::string> audioCalls() {
        std::vector<std::string> calls;
        for (const vx::AudioEvent& e : vx::AudioEngine::instance().recentEvents())
            calls.push_back(e.file.empty() ? e.op : e.op + " " + e.file);
        return calls;
    }
    static size_t audioCount(const std::string& call) {
        const auto calls = audioCalls();
        return size_t(std::count(calls.begin(), calls.end(), call));
    }
    static void clearAudio() { vx::AudioEngine::instance().clearEvents(); }

    // The picture a menu item shows when not pressed.
    static std::string normalPicture(vx::MenuItemSprite* item) {
        auto* sprite = item ? dynamic_cast<vx::Sprite*>(item->getNormalImage()) : nullptr;
        return sprite ? sprite->imageFile() : std::string();
    }
    static bool showsPicture(vx::MenuItemSprite* item, const std::string& file) {
        auto* normal = item ? dynamic_cast<vx::Sprite*>(item->getNormalImage()) : nullptr;
        auto* selected = item ? dynamic_cast<vx::Sprite*>(item->getSelectedImage()) : nullptr;
        return normal && selected && endsWith(normal->imageFile(), file) &&
               endsWith(selected->imageFile(), file);
    }

    // The particle systems directly under `parent`.
    static std::vector<vx::ParticleSystem*> particlesOf(vx::Node* parent) {
        std::vector<vx::ParticleSystem*> out;
        for (vx::Node* child : parent->getChildren())
            if (auto* p = dynamic_cast<vx::ParticleSystem*>(child)) out.push_back(p);
        return out;
    }
};

}  // namespace fronttest
