#pragma once
// A fixture for game tests: a fresh engine on the null renderer with a 768 x 1024 window, a
// temporary writable directory and settings file, an asset folder the test fills with generated
// images, the log, host calls and message boxes captured, and the game's engine additions on.
// Touches go in as design points through the real GLView and touch dispatcher; time moves in
// frames of exactly 1/60 s through Director::mainLoop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/TouchPhase.h"
#include "engine/platform/HostCall.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx {
class GLView;
class RegistryHostBackend;
}  // namespace vx

namespace vxtest {

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.ends_with(tail);
}

// Writes a w x h PNG of one colour at `path`; false when it cannot be written.
bool writeSolidPng(const std::string& path, int width, int height, vx::Color4B color);

class GameTest : public ::testing::Test {
  protected:
    GameTest();
    ~GameTest() override;
    void SetUp() override;
    void TearDown() override;

    // --- World
    // Window (design) size under exact fit; the frame in pixels is the same unless given.
    void setWindowSize(float width, float height);
    void setWindowSize(float width, float height, float framePixelsW, float framePixelsH);
    // The game as a host starts it: nativeInit(width, height) with the standard launch.
    void launch(int width = 768, int height = 1024);
    // Runs `scene` as the first scene and draws one frame, so it is on stage.
    void runScene(vx::Scene* scene);
    vx::Scene* runningScene() const;
    // The running scene's game layer of class T, or null.
    template <class T>
    T* layer() const {
        vx::Scene* scene = runningScene();
        if (!scene) return nullptr;
        for (vx::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<T*>(child)) return l;
        return nullptr;
    }

    // --- Time
    void frames(int n = 1);
    void seconds(float s);  // round(s * 60) frames

    // --- Input (design points, origin bottom-left)
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void touchCancel(float x, float y, int id = 0);
    void tap(float x, float y);  // down, one frame, up, one frame
    void backKey();

    // --- Files
    const TempDir& dir() const { return dir_; }
    std::string assetDir() const { return dir_.file("assets/"); }
    // Writes a w x h PNG of one colour into the asset folder, and forgets any cached texture of it.
    void makeImage(const std::string& name, int width, int height,
                   vx::Color4B color = vx::Color4B(200, 120, 40, 255));
    void writeAsset(const std::string& name, const std::string& bytes);

    // --- Captured
    LogCapture& log() { return *log_; }
    // Lines with exactly this text (level given: only those at that level).
    size_t logCount(const std::string& text) const;
    vx::RegistryHostBackend& host() { return *host_; }
    std::vector<vx::HostCall> hostCalls() const;
    // Registers every host method the game calls as a no-op, so calls are "found".
    void registerGameHostMethods();
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messages_; }

  private:
    void injectTouch(vx::TouchPhase phase, float x, float y, int id);

    TempDir dir_;
    std::unique_ptr<LogCapture> log_;
    std::shared_ptr<vx::RegistryHostBackend> host_;
    std::vector<std::pair<std::string, std::string>> messages_;
    vx::GLView* view_ = nullptr;  // retained
    bool launched_ = false;
};

}  // namespace vxtest
