#pragma once
// The whole game inside a benchmark program, played from a driver script the way the headless
// driver plays it (the same script runner, asset paths, host methods and 1/60 s frames), but with
// every frame timed: the touches a command delivers before a frame are handled in that frame's
// time, and with GL each frame ends with glFinish, so a frame's time is everything it cost.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "hosts/common/ScriptRunner.h"

namespace vx {
class EglSurfacelessContext;
class EngineContext;
class GLRenderer;
class RegistryHostBackend;
}  // namespace vx

namespace vxbench {

struct FrameRecord {
    long frame = 0;
    double ms = 0;         // wall time, touches handled before the frame included
    double touchMs = 0;    // of which handling the touches
    vx::FrameStats stats;  // the renderer's figures for the frame (textureBytes: the cache's)
    std::string scene;     // game class of the running scene; "transition" during one
};

class GameHarness : private vx::host::ScriptHost {
  public:
    GameHarness();
    ~GameHarness() override;
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Launches the game (splash first) with GL on an EGL surfaceless context, or with the null
    // renderer. False when GL was asked for and there is none.
    bool start(bool gl);
    void stop();

    // Plays script text to its end (bad lines are reported on stderr and skipped).
    void play(const std::string& script);
    // Runs `n` frames with nothing touched.
    void frames(int n);

    const std::vector<FrameRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    vx::GLRenderer* gl() const { return renderer_.get(); }
    long frameNumber() const { return frame_; }

  private:
    void frame();
    void touch(vx::TouchPhase phase, float x, float y, int id) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    void surface() override;
    void dump(const std::string&) override {}
    void screenshot(const std::string&) override {}
    void stats() override {}

    std::unique_ptr<vx::EngineContext> engine_;  // the game's own, made at start, let go before GL
    std::unique_ptr<vx::EglSurfacelessContext> context_;
    std::unique_ptr<vx::GLRenderer> renderer_;
    std::shared_ptr<vx::RegistryHostBackend> backend_;
    std::string dataDir_;
    std::vector<FrameRecord> records_;
    long frame_ = 0;
    double sinceLastFrame_ = 0;  // start of the time the next frame is charged with
    double touchSeconds_ = 0;    // touch handling since the last frame
    bool started_ = false;
};

// Wall-clock seconds (steady clock).
double now();
// The median of the values (0 for none).
double median(std::vector<double> values);
// Kilobytes of a field of /proc/self/status ("VmHWM", "VmRSS"); -1 when unreadable.
long selfStatusKb(const char* field);

}  // namespace vxbench
