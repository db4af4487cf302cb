// The functions the page's script calls (hosts/web/shell/vexorial.js), by their C names.
#include <emscripten.h>

#include <cmath>
#include <string>

#include "Classes/HintHand.h"
#include "engine/director/Director.h"
#include "engine/director/EngineContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "hosts/common/StateDump.h"
#include "hosts/headless/HeadlessDriver.h"
#include "hosts/web/WebHost.h"

using vx::host::WebHost;

namespace {

std::string& reply() {
    static std::string text;  // what the last text answer points into
    return text;
}

}  // namespace

extern "C" {

// --- The game in the page ---

// hints: 0 when the page's address says ?hints=0 (no hand showing what to touch next).
EMSCRIPTEN_KEEPALIVE int vx_start(int width, int height, int hints) {
    HintHand::setEnabled(hints != 0);
    return WebHost::start(width, height) ? 1 : 0;
}

// phase: 0 down, 1 move, 2 up, 3 cancel (anything else counts as a cancel); x, y in drawing-buffer
// pixels from the top left.
EMSCRIPTEN_KEEPALIVE void vx_touch(int phase, int id, float x, float y) {
    using vx::TouchPhase;
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const TouchPhase p = phase >= 0 && phase < 3 ? kPhases[phase] : TouchPhase::Cancelled;
    if (WebHost* host = WebHost::instance()) host->touch(p, id, x, y);
}

EMSCRIPTEN_KEEPALIVE void vx_resize(int width, int height) {
    if (WebHost* host = WebHost::instance()) host->resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void vx_visibility(int visible) {
    if (WebHost* host = WebHost::instance()) visible ? host->foreground() : host->background();
}

EMSCRIPTEN_KEEPALIVE void vx_back() {
    if (WebHost* host = WebHost::instance()) host->back();
}

EMSCRIPTEN_KEEPALIVE void vx_context_restored() {
    if (WebHost* host = WebHost::instance()) host->contextRestored();
}

EMSCRIPTEN_KEEPALIVE void vx_audio_device(int running) {
    if (WebHost* host = WebHost::instance()) host->audioDevice(running != 0);
}

EMSCRIPTEN_KEEPALIVE void vx_files_arrived(const char* scene) {
    if (WebHost* host = WebHost::instance()) host->filesArrived(scene ? scene : "");
}

EMSCRIPTEN_KEEPALIVE void vx_host(const char* method, const char* argument) {
    if (WebHost* host = WebHost::instance()) host->hostCall(method ? method : "", argument ? argument : "");
}

// The live game's state, as the driver's dump and stats print it.
EMSCRIPTEN_KEEPALIVE const char* vx_dump() {
    if (!vx::EngineContext::current()) return "null";  // neither the game nor a script runs
    reply() = vx::host::StateDump::state(long(vx::Director::instance().getTotalFrames()))
                  .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return reply().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_stats() {
    if (!vx::EngineContext::current()) return "null";
    const vx::FrameStats& s = vx::Renderer::current().lastFrameStats();
    nlohmann::ordered_json j;
    j["frame"] = vx::Director::instance().getTotalFrames();
    j["drawCalls"] = s.drawCalls;
    j["quads"] = s.quads;
    j["textureBytes"] = vx::TextureCache::instance().totalBytes();
    j["nodes"] = s.nodes;
    j["fill"] = std::round(s.fill() * 1000.0) / 1000.0;
    reply() = j.dump();
    return reply().c_str();
}

// --- The test page: the headless driver itself, on a script file in the page's file system ---

// Runs the script from a fresh launch to its end and answers the driver's exit code; its JSON
// lines go to the page's output, which the page collects. `assets` ("" for none) is a folder
// searched before the game's own files, as the driver's --assets; `hints` 0 is its --hints off.
// Not while the game plays in the page.
EMSCRIPTEN_KEEPALIVE int vx_run_script(const char* path, const char* assets, int noGl, int seed, int width,
                                       int height, int hints) {
    if (WebHost::instance()) return 1;
    vx::host::HeadlessOptions options;
    options.script = path ? path : "";
    options.assets = assets ? assets : "";
    options.noGl = noGl != 0;
    options.seed = uint64_t(seed);
    options.width = width;
    options.height = height;
    options.hints = hints != 0;
    vx::host::HeadlessDriver driver(std::move(options));
    return driver.run();
}

}  // extern "C"
