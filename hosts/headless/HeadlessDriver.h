#pragma once
// The game with no window, driven by a script and reporting as JSON Lines on stdout: events as
// they happen (host calls, audio calls, log lines, scene changes, files written) and the output of
// dump and stats. Every frame advances exactly 1/60 s, so a script, a seed and an asset pack
// always give the same output.
#include <iosfwd>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "hosts/common/SceneWatcher.h"
#include "hosts/common/ScriptRunner.h"
#include "hosts/headless/HeadlessOptions.h"

namespace vx {
class EglSurfacelessContext;
class EngineContext;
class GLRenderer;
class RegistryHostBackend;
}  // namespace vx

namespace vx::host {

class HeadlessDriver : private ScriptHost {
  public:
    explicit HeadlessDriver(HeadlessOptions options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Runs the whole script. 0 when it ran to its end; 2 for a bad or missing script (the message
    // names the line); 1 when the game could not be set up, or when a screenshot or dump file the
    // script asked for could not be written (the rest of the script still runs).
    int run();

  private:
    using Json = nlohmann::ordered_json;

    bool start();
    void stop();
    // Runs what the runner has queued, frames back to back.
    void runQueued(ScriptRunner& runner);
    void frame();
    void watchScene();
    // --files-by-scene: files found since the last step go to the newest game scene (the one
    // being built or shown); written out when the run stops.
    void listFilesOfStep();
    void writeFilesByScene();

    // The script's steps (ScriptHost).
    void touch(TouchPhase phase, float x, float y, int id) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    void hostCall(const std::string& method, const std::string& argument) override;
    void surface() override;
    void dump(const std::string& file) override;
    void dumpOverlay(const std::string& file) override;
    void screenshot(const std::string& file) override;
    void stats() override;
    void commandDone() override;

    void emit(const Json& event);
    // A dump's object on stdout (`file` "") or as one line in `file`.
    void write(const Json& object, const std::string& file, const char* command);
    void fail(const std::string& message);  // a line to stderr
    // Paths inside the data directory are reported relative to it, so the output does not
    // depend on where a temporary directory happened to be made.
    std::string relativeToData(const std::string& text) const;

    HeadlessOptions options_;
    std::string dataDir_;
    bool ownDataDir_ = false;
    long frame_ = 0;
    std::unique_ptr<EngineContext> engine_;  // made first, let go before the renderer
    std::unique_ptr<EglSurfacelessContext> gl_;
    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<RegistryHostBackend> backend_;
    uint64_t lastSharedWrite_ = 0;  // the game's write the share before took
    uint64_t lastPhotoWrite_ = 0;   // the same for the camera's photos
    SceneWatcher scenes_;
    std::mutex outMutex_;  // the log sink may be called from the audio decoder's thread
    bool started_ = false;
    bool fileNotWritten_ = false;

    struct SceneFiles {
        std::string scene;
        std::vector<std::string> files;  // full paths, in the order first opened
        std::vector<std::string> ahead;  // first asked for ahead of need here (decoding ahead)
    };
    std::mutex filesMutex_;               // files are looked up on decoding threads too
    std::vector<std::string> stepFiles_;  // found since the last step
    std::vector<std::string> stepAhead_;
    std::set<std::string> listedFiles_, askedAhead_;
    std::vector<SceneFiles> sceneFiles_;
    RefPtr<Scene> newestScene_;
    size_t currentScene_ = 0;
};

}  // namespace vx::host
