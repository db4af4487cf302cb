// The phone's budget, every goal with its figure, in one run:
//
//   bench_budget [--rounds N] [--taps N] [--load N] [--only SECTION] [--against NAME=BUILD]
//                                                  (release build; docs/performance.md shows the figures)
//
// Sections (each measured in child processes, so one does not inherit another's memory or caches):
//   scenes     the whole game in this program with GL: draw calls, quads and textureBytes of every
//              frame, the most per scene (a tool held or not, every wardrobe column)
//   salon      the steady frames of the girl selection, the salon (page 1, nothing touched) and the
//              wardrobe (nothing worn), drawn every frame, against the fill limit (one opaque
//              window-sized quad on the same device) and the salon's against an SFML 2.5 program
//              drawing every sprite of its scene one draw each (bench_sfml_peer), on the same Mesa
//              llvmpipe, rounds alternating; the ratios of the medians, and each scene's fill
//   entry      the wardrobe entered from the salon on two cores (taskset -c 0,1): the tap's frame
//              and the slowest frame after it, median and p90 of --taps runs (15), with --load N
//              busy threads on the same two cores
//   memory     peak RSS of the headless driver with GL from the splash to the wardrobe with every
//              column opened (and the whole game, for the record)
//   realtime   the whole-game script through the headless driver, with GL and with --no-gl: game
//              time over wall time, and with GL on two cores (taskset -c 0,1); the builds named
//              with --against are played too, one after the other, for the record
//   idle       (only with --only idle) CPU seconds per second of play with nothing touched, per
//              scene: the headless driver with GL, and the desktop window under Xvfb; each build
//              named with --against is measured in turn with this one, and each scene's figure
//              set against the first of them
//
// Every section measures the game without the hand that shows what to touch next (--hints off; the
// harness turns it off too), so the figures stand beside those taken before it.
//
// Internal modes (run by the sections): --child scenes | steady SCENE N | fill-limit N | record DIR |
// entry | spin | idle-desktop BUILD SCENE; and
// --child textures, which lists what the texture cache holds in the salon and in the wardrobe, and
// --child draws, which lists what a frame of each draws and from which texture, and --child memory,
// the program's resident memory on the way to the wardrobe.
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Playthroughs.h"
#include "SalonPlay.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/common/HostPaths.h"
#include "support/GameHarness.h"

namespace {

using namespace vxbench;
using vxe2e::Pt;
using vxe2e::TouchScript;

// --- Scripts

// Anna's salon with page 1 of the strip slid in.
TouchScript toSalon() {
    TouchScript s;
    vxe2e::toGirlSelection(s);
    s.tap({600, 680}).frames(1).wait(2.3f);
    return s;
}

// From the salon: next, the flip into the wardrobe, then every column opened in turn (the shelf
// paged as a child pages it), an item of each worn.
void wardrobeColumns(TouchScript& s) {
    s.tap({80, 720}).wait(1.2f);
    const Pt shelfNext = {700, 160};
    struct Column {
        Pt button, item;
        bool pageFirst;
    };
    const Column columns[] = {
        {{90, 60}, {690, 610}, false},  {{230, 60}, {720, 600}, false}, {{370, 60}, {710, 625}, false},
        {{510, 60}, {690, 680}, false}, {{650, 60}, {690, 580}, false}, {{90, 60}, {700, 550}, true},
        {{230, 60}, {690, 580}, false}, {{370, 60}, {690, 520}, false}, {{510, 60}, {720, 580}, false},
        {{650, 60}, {720, 460}, false}, {{290, 60}, {720, 580}, true},  {{430, 60}, {720, 740}, false},
    };
    for (const Column& c : columns) {
        if (c.pageFirst) s.tap(shelfNext).wait(0.3f);
        s.tap(c.button).wait(0.3f).tap(c.item).wait(0.3f);
    }
}

// Dumps and screenshots dropped: the figures are the game's, not the driver's reports.
std::string withoutReports(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("dump", 0) == 0 || line.rfind("screenshot", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

// --- Child processes

std::string g_self;  // this program

struct ChildResult {
    int status = -1;
    std::string out;
    long maxRssKb = 0;
    double seconds = 0;
};

// A child running argv, its standard input fed `input` by a process of its own (so neither pipe
// fills while the other waits) and its standard output readable from `out`; pid -1 when the pipes
// could not be made.
struct Spawned {
    pid_t pid = -1, writer = -1;
    int out = -1;
};
Spawned spawn(const std::vector<std::string>& argv, const std::string& input) {
    Spawned c;
    int out[2], in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) return c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[1]);
        ::close(out[0]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        std::perror("bench_budget: exec");
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    c.writer = ::fork();
    if (c.writer == 0) {
        ::close(out[0]);
        size_t done = 0;
        while (done < input.size()) {
            ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(in[1]);
    c.out = out[0];
    return c;
}

// Runs argv (stdin from `input`, "" for none) and collects its stdout; the child's peak RSS comes
// from the kernel's accounting of it.
ChildResult runChild(const std::vector<std::string>& argv, const std::string& input = "") {
    ChildResult r;
    const double t0 = now();
    const Spawned c = spawn(argv, input);
    if (c.pid < 0) return r;
    char buf[65536];
    for (ssize_t n; (n = ::read(c.out, buf, sizeof buf)) > 0;) r.out.append(buf, size_t(n));
    ::close(c.out);
    struct rusage usage {};
    ::wait4(c.pid, &r.status, 0, &usage);
    ::waitpid(c.writer, nullptr, 0);
    r.seconds = now() - t0;
    r.maxRssKb = usage.ru_maxrss;
    return r;
}

// "key value..." lines a child printed.
std::map<std::string, std::string> keyed(const std::string& out) {
    std::map<std::string, std::string> m;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const size_t sp = line.find(' ');
        if (sp != std::string::npos) m[line.substr(0, sp)] = line.substr(sp + 1);
    }
    return m;
}

double number(const std::map<std::string, std::string>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? -1 : std::atof(it->second.c_str());
}

std::string driverPath() {
    return std::string(VX_BINARY_DIR) + "/hosts/headless/vexorial-headless";
}

std::string peerPath() {
    return std::string(VX_BINARY_DIR) + "/bench/bench_sfml_peer";
}

// --- The goals table

struct Goal {
    std::string what, figure, limit;
    bool met;
};
std::vector<Goal> g_goals;

void goal(const std::string& what, double figure, const char* unit, double limit, bool atMost) {
    char f[64], l[64];
    std::snprintf(f, sizeof f, "%.2f %s", figure, unit);
    std::snprintf(l, sizeof l, "%s %.2f %s", atMost ? "<=" : ">=", limit, unit);
    g_goals.push_back({what, f, l, figure >= 0 && (atMost ? figure <= limit : figure >= limit)});
}

// --- Child: the whole game, every frame's figures

int childScenes() {
    GameHarness game;
    if (!game.start(true)) {
        std::fprintf(stderr, "bench_budget: no GL\n");
        return 1;
    }
    game.play(withoutReports(vxe2e::wholeGamePlay("").text()));
    struct Most {
        unsigned drawCalls = 0, quads = 0, frames = 0;
        size_t textureBytes = 0;
        std::vector<double> draws;
    };
    std::map<std::string, Most> most;
    for (const FrameRecord& r : game.records()) {
        Most& m = most[r.scene.empty() ? "(none)" : r.scene];
        m.drawCalls = std::max(m.drawCalls, r.stats.drawCalls);
        m.quads = std::max(m.quads, r.stats.quads);
        m.textureBytes = std::max(m.textureBytes, r.stats.textureBytes);
        m.draws.push_back(r.stats.drawCalls);
        ++m.frames;
    }
    for (auto& [scene, m] : most)
        std::printf("scene %s %u %.0f %u %zu %u\n", scene.c_str(), m.drawCalls, median(m.draws), m.quads,
                    m.textureBytes, m.frames);
    game.stop();
    return 0;
}

// --- Child: a scene's steady frame, and the fill limit

// The script that brings the game to a scene with nothing touched since: the salon with page 1 of
// its strip slid in, the wardrobe as the flip left it (nothing worn).
TouchScript toScene(const std::string& scene) {
    if (scene == "salon") return toSalon();
    TouchScript s;
    vxe2e::toGirlSelection(s);
    if (scene == "selection") return s;
    s.tap({600, 680}).frames(1).wait(2.3f).tap({80, 720}).wait(2.0f);
    return s;
}

int childSteadyFrames(const std::string& scene, int frames) {
    GameHarness game;
    if (!game.start(true)) return 1;
    game.gl()->setSkipsRepeatedFrames(false);  // what drawing the scene costs, every frame
    game.play(toScene(scene).text());
    game.frames(30);  // settled
    game.clearRecords();
    game.frames(frames);
    std::vector<double> ms, fill;
    for (const FrameRecord& r : game.records()) {
        ms.push_back(r.ms);
        fill.push_back(r.stats.fill());
    }
    std::printf("frameMs %.4f\n", median(ms));
    std::printf("fill %.4f\n", median(fill));
    std::printf("drawCalls %u\n", game.records().back().stats.drawCalls);
    std::printf("quads %u\n", game.records().back().stats.quads);
    game.stop();
    return 0;
}

// The fill limit: frames of one opaque window-sized textured quad and nothing else, on the device
// the game draws with, each waited for as the game's are.
int childFillLimit(int frames) {
    GameHarness game;
    if (!game.start(true)) return 1;
    vx::GLRenderer& gl = *game.gl();
    gl.setSkipsRepeatedFrames(false);  // every frame the same quad: each drawn all the same
    vx::Image picture;
    picture.width = 768;
    picture.height = 1024;
    picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = (i % 4 == 3) ? 255 : uint8_t(i * 7);
    vx::RefPtr<vx::Texture2D> texture(vx::Texture2D::createWithImage(std::move(picture)));
    const vx::Color4B white{255, 255, 255, 255};
    const vx::Quad q{{{0, 0}, {0, 1}, white},
                     {{768, 0}, {1, 1}, white},
                     {{0, 1024}, {0, 0}, white},
                     {{768, 1024}, {1, 0}, white}};
    std::vector<double> ms;
    for (int i = 0; i < frames + 10; ++i) {
        const double t0 = now();
        gl.beginFrame(vx::Size(768, 1024), vx::Size(768, 1024));
        gl.drawQuad(texture.get(), q, vx::BlendFunc::opaque());
        gl.endFrame();
        gl.finish();
        if (i >= 10) ms.push_back((now() - t0) * 1000.0);  // the texture uploaded, the shader built
    }
    std::printf("frameMs %.4f\n", median(ms));
    std::printf("fill %.4f\n", gl.lastFrameStats().fill());
    texture = nullptr;
    game.stop();
    return 0;
}

// Records what one frame draws into the window, as the SFML peer reads it: each texture as a PNG
// file (the pack's own file when the texture is one), then one line per quad or triangle list.
// It names no target area, so nodes cull nothing while it records: the peer gets every sprite the
// scene has, as a program without culling would draw them.
class Recorder : public vx::Renderer {
  public:
    // `culled`: nodes cull as they do for the GL renderer (to list what a frame really draws).
    explicit Recorder(vx::GLRenderer& inner, bool culled = false) : inner_(inner), culled_(culled) {}
    struct Draw {
        vx::Texture2D* texture;
        vx::BlendFunc blend;
        std::vector<vx::Vertex> vertices;  // a quad as bl, br, tl, tr; else triangles
        bool quad;
    };
    std::vector<Draw> draws;

    void beginFrame(vx::Size view, vx::Size world) override {
        stats_ = vx::FrameStats{};
        areas_.assign(1, vx::Rect(0, 0, world.width, world.height));
        inner_.beginFrame(view, world);
    }
    void endFrame() override {
        inner_.endFrame();
        lastStats_ = inner_.lastFrameStats();
    }
    void clear(vx::Color4F c) override { inner_.clear(c); }
    void drawQuad(vx::Texture2D* t, const vx::Quad& q, vx::BlendFunc b) override {
        if (depth_ == 0 && mask_ == vx::ColorMask::all())
            draws.push_back({t, b, {q.bl, q.br, q.tl, q.tr}, true});
        inner_.drawQuad(t, q, b);
    }
    void drawTriangles(vx::Texture2D* t, const vx::Vertex* v, size_t n, vx::BlendFunc b) override {
        if (depth_ == 0 && mask_ == vx::ColorMask::all()) draws.push_back({t, b, {v, v + n}, false});
        inner_.drawTriangles(t, v, n, b);
    }
    void setColorMask(vx::ColorMask m) override {
        mask_ = m;
        inner_.setColorMask(m);
    }
    void beginTarget(vx::Texture2D* t, vx::Rect area) override {
        ++depth_;
        areas_.push_back(area);
        inner_.beginTarget(t, area);
    }
    void endTarget() override {
        --depth_;
        if (areas_.size() > 1) areas_.pop_back();
        inner_.endTarget();
    }
    bool readFramebuffer(vx::Image& out) override { return inner_.readFramebuffer(out); }
    bool readTexture(vx::Texture2D* t, vx::Image& out) override { return inner_.readTexture(t, out); }

  protected:
    const vx::Rect* targetArea() const override {
        return culled_ && !areas_.empty() ? &areas_.back() : nullptr;
    }

  private:
    vx::GLRenderer& inner_;
    bool culled_;
    int depth_ = 0;
    std::vector<vx::Rect> areas_;
    vx::ColorMask mask_ = vx::ColorMask::all();
};

// What one frame draws, in order, with the texture each draw samples (an atlas picture's page):
// consecutive draws of one texture and blend are one draw call.
void listDraws(GameHarness& game, const char* where) {
    Recorder recorder(*game.gl(), true);
    vx::Renderer::setCurrent(&recorder);
    game.frames(1);
    vx::Renderer::setCurrent(game.gl());
    std::printf("-- %s: %u draw calls\n", where, game.records().back().stats.drawCalls);
    std::string last;
    int run = 0;
    for (const auto& d : recorder.draws) {
        const vx::Texture2D* drawn = d.texture;
        if (drawn && drawn->atlasPlace() && drawn->atlasPlace()->page)
            drawn = drawn->atlasPlace()->page.get();
        const std::string what =
            (drawn ? (drawn->key().empty() ? "(picture made in memory)" : drawn->key()) : "(colour)") +
            (d.blend == vx::BlendFunc::alphaBlend()
                 ? ""
                 : " blend " + std::to_string(d.blend.src) + "/" + std::to_string(d.blend.dst));
        const std::string picture = d.texture ? d.texture->key() : "";
        if (what != last) {
            if (run) std::printf("\n");
            std::printf("%s:", what.c_str());
            last = what;
            run = 0;
        }
        std::printf(" %s", picture.substr(picture.rfind('/') + 1).c_str());
        ++run;
    }
    std::printf("\n");
}

int childDraws() {
    GameHarness game;
    if (!game.start(true)) return 1;
    game.play(toSalon().text());
    game.frames(30);
    listDraws(game, "salon, page 1");
    TouchScript held;
    held.down({150, 140}).glide({150, 400});
    game.play(held.text());
    listDraws(game, "salon, the shampoo held");
    TouchScript s;
    s.up();
    wardrobeColumns(s);
    game.play(s.text());
    listDraws(game, "wardrobe, every column opened");
    game.stop();
    return 0;
}

int childRecord(const std::string& dir) {
    GameHarness game;
    if (!game.start(true)) return 1;
    game.play(toSalon().text());
    game.frames(30);
    Recorder recorder(*game.gl());
    vx::Renderer::setCurrent(&recorder);
    game.frames(1);
    vx::Renderer::setCurrent(game.gl());

    std::filesystem::create_directories(dir);
    std::ofstream out(dir + "/scene.txt");
    out << "size 768 1024\n";
    std::map<vx::Texture2D*, int> ids;
    for (const auto& d : recorder.draws) {
        if (!d.texture || ids.count(d.texture)) continue;
        const int id = int(ids.size());
        ids[d.texture] = id;
        std::string path =
            d.texture->key().empty() ? "" : vx::FileSystem::instance().findFile(d.texture->key());
        if (path.empty()) {
            vx::Image picture;
            path = dir + "/texture" + std::to_string(id) + ".png";
            if (!game.gl()->readTexture(d.texture, picture) || !vx::savePng(picture, path)) {
                std::fprintf(stderr, "bench_budget: cannot keep texture %d (%s)\n", id,
                             d.texture->key().c_str());
                path.clear();
            }
        }
        out << "texture " << id << " " << d.texture->pixelsWide() << " " << d.texture->pixelsHigh() << " "
            << path << "\n";
    }
    for (const auto& d : recorder.draws) {
        out << (d.quad ? "quad " : "triangles ") << (d.texture ? ids[d.texture] : -1) << " " << d.blend.src
            << " " << d.blend.dst << " " << d.vertices.size();
        for (const vx::Vertex& v : d.vertices)
            out << " " << v.pos.x << " " << v.pos.y << " " << v.uv.x << " " << v.uv.y << " " << int(v.color.r)
                << " " << int(v.color.g) << " " << int(v.color.b) << " " << int(v.color.a);
        out << "\n";
    }
    std::printf("draws %zu\n", recorder.draws.size());
    std::printf("textures %zu\n", ids.size());
    game.stop();
    return 0;
}

// --- Child: what the texture cache holds in the salon and in the wardrobe

void listTextures(const char* where) {
    std::printf("-- %s\n", where);
    const vx::LogSink old =
        vx::Log::setSink([](const vx::LogRecord& r) { std::printf("%s\n", r.text.c_str()); });
    vx::Log::setMinimumLevel(vx::LogLevel::Debug);
    vx::TextureCache::instance().dumpCachedTextureInfo();
    vx::Log::setMinimumLevel(vx::LogLevel::Warn);
    vx::Log::setSink(old);
}

int childTextures() {
    GameHarness game;
    if (!game.start(true)) return 1;
    game.play(toSalon().text());
    game.frames(30);
    listTextures("salon, page 1");
    TouchScript salon;
    vxe2e::playSalon(salon);
    game.play(withoutReports(salon.text()));
    listTextures("salon, every step done");
    TouchScript s;
    wardrobeColumns(s);
    game.play(s.text());
    listTextures("wardrobe, every column opened");
    game.stop();
    return 0;
}

// --- Child: resident memory along the way to the wardrobe, frame by frame

int childMemory() {
    GameHarness game;
    if (!game.start(true)) return 1;
    long last = 0;
    auto note = [&](const char* what) {
        const long rss = selfStatusKb("VmRSS"), peak = selfStatusKb("VmHWM");
        // Mapped files (the GL driver's libraries, mostly LLVM's code) and the process's own memory.
        const long file = selfStatusKb("RssFile"), anon = selfStatusKb("RssAnon");
        // What malloc hands out (its arenas and its own mmaps), and its free chunks (resident, or
        // given back to the system by FreedMemory and counted all the same).
        const struct mallinfo2 mi = mallinfo2();
        const double mallocMb = double(mi.uordblks + mi.hblkhd) / 1048576.0;
        const double freeMb = double(mi.fordblks) / 1048576.0;
        std::printf(
            "%-34s RSS %7.1f MB (%+6.1f; files %5.1f, anonymous %5.1f; malloc'd %5.1f, free %5.1f), "
            "peak %7.1f MB, textureBytes %5.1f MB\n",
            what, rss / 1024.0, (rss - last) / 1024.0, file / 1024.0, anon / 1024.0, mallocMb, freeMb,
            peak / 1024.0, double(vx::TextureCache::instance().totalBytes()) / 1e6);
        last = rss;
    };
    note("started");
    game.frames(3);
    note("splash");
    TouchScript s;
    s.tap({398, 177}).frames(1).wait(1.0f);
    game.play(s.text());
    note("home");
    TouchScript sel;
    sel.tap({384, 350}).frames(1).wait(2.1f);
    game.play(sel.text());
    note("girl selection");
    TouchScript salon;
    salon.tap({600, 680}).frames(1);
    game.play(salon.text());
    note("salon built (the tap's frame)");
    game.frames(30);
    note("salon, half a second on");
    game.frames(108);
    note("salon, page 1");
    TouchScript next;
    next.tap({80, 720});
    game.play(next.text());
    note("wardrobe built (the tap's frame)");
    for (int i = 0; i < 6; ++i) {
        game.frames(5);
        note("  5 frames on");
    }
    game.frames(60);
    note("wardrobe, a second on");
    game.stop();
    return 0;
}

// --- Child: into the wardrobe

int childEntry() {
    GameHarness game;
    if (!game.start(true)) return 1;
    game.play(toSalon().text());
    game.clearRecords();
    game.frames(30);
    std::vector<double> salon;
    for (const FrameRecord& f : game.records()) salon.push_back(f.ms);
    std::printf("salonMs %.3f\n", median(salon));
    game.clearRecords();
    TouchScript s;
    s.tap({80, 720}).wait(1.5f);
    game.play(s.text());
    const auto& r = game.records();
    if (r.empty()) return 1;
    double later = 0;
    long slowest = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].ms > later) {
            later = r[i].ms;
            slowest = long(i);
        }
    std::printf("tapMs %.3f\n", r[0].ms);
    std::printf("tapTouchMs %.3f\n", r[0].touchMs);
    std::printf("laterMaxMs %.3f\n", later);
    std::printf("laterMaxFrame %ld\n", slowest);
    std::string all;
    for (const FrameRecord& f : r) all += std::to_string(int(f.ms + 0.5)) + ",";
    std::printf("frames %s\n", all.c_str());
    game.stop();
    return 0;
}

// --- Sections

void sectionScenes() {
    std::printf("\n== Draw calls, quads and textureBytes per scene (whole game with GL, every frame)\n");
    ChildResult r = runChild({g_self, "--child", "scenes"});
    std::printf("%-16s %10s %10s %10s %14s %7s\n", "scene", "maxDraws", "medDraws", "maxQuads", "maxTexBytes",
                "frames");
    unsigned worst = 0;
    double salonBytes = -1, wardrobeBytes = -1;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        char name[128];
        unsigned draws = 0, quads = 0, frames = 0;
        double med = 0;
        size_t bytes = 0;
        if (std::sscanf(line.c_str(), "scene %127s %u %lf %u %zu %u", name, &draws, &med, &quads, &bytes,
                        &frames) != 6)
            continue;
        std::printf("%-16s %10u %10.0f %10u %14.1f %7u\n", name, draws, med, quads, double(bytes) / 1e6,
                    frames);
        if (std::strcmp(name, "transition") != 0) worst = std::max(worst, draws);
        if (std::strcmp(name, "makeovertheam") == 0) salonBytes = double(bytes) / 1e6;
        if (std::strcmp(name, "Dressup") == 0) wardrobeBytes = double(bytes) / 1e6;
    }
    goal("draw calls per frame, every scene (most of any frame)", worst, "", 12, true);
    goal("textureBytes, salon (most of any frame)", salonBytes, "MB", 16, true);
    goal("textureBytes, wardrobe (most of any frame)", wardrobeBytes, "MB", 20, true);
}

void sectionSalon(int rounds) {
    std::printf("\n== Steady frames against the fill limit and SFML 2.5, rounds alternating\n");
    const std::string dir = vx::host::HostPaths::makeTempDir("vexorial-peer");
    ChildResult rec = runChild({g_self, "--child", "record", dir});
    auto recorded = keyed(rec.out);
    std::vector<std::string> peer = {peerPath(), dir + "/scene.txt", "120"};
    if (!std::getenv("DISPLAY"))
        peer.insert(peer.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1024x1024x24"});
    const char* scenes[] = {"selection", "salon", "wardrobe"};
    std::map<std::string, std::vector<double>> ms, fill;
    std::vector<double> limit, theirs;
    std::string peerRenderer, peerDraws, salonDraws, salonQuads;
    for (int i = 0; i < rounds; ++i) {
        auto l = keyed(runChild({g_self, "--child", "fill-limit", "120"}).out);
        limit.push_back(number(l, "frameMs"));
        std::printf("round %d: fill limit %.3f ms", i + 1, limit.back());
        for (const char* scene : scenes) {
            auto a = keyed(runChild({g_self, "--child", "steady", scene, "120"}).out);
            ms[scene].push_back(number(a, "frameMs"));
            fill[scene].push_back(number(a, "fill"));
            if (std::string(scene) == "salon") salonDraws = a["drawCalls"], salonQuads = a["quads"];
            std::printf(", %s %.3f ms", scene, ms[scene].back());
        }
        auto b = keyed(runChild(peer).out);
        theirs.push_back(number(b, "frameMs"));
        peerRenderer = b["renderer"];
        peerDraws = b["draws"];
        std::printf(", SFML %.3f ms\n", theirs.back());
    }
    const double fillLimit = median(limit);
    std::printf("fill limit: one opaque 768 x 1024 quad, textured, on the same device: %.3f ms (median)\n",
                fillLimit);
    std::printf("%-10s %10s %16s %18s\n", "scene", "frame ms", "fill (windows)", "over fill limit");
    for (const char* scene : scenes)
        std::printf("%-10s %10.3f %16.3f %17.2fx\n", scene, median(ms[scene]), median(fill[scene]),
                    fillLimit > 0 ? median(ms[scene]) / fillLimit : -1);
    std::printf(
        "SFML 2.5 peer (%s): a plain program drawing every sprite the salon's scene holds, one draw each, "
        "with no culling and no occlusion (%s draws of %s textures, against our %s draw calls and %s quads): "
        "%.3f ms; the salon's frame over it %.2fx\n",
        peerRenderer.c_str(), peerDraws.c_str(), recorded["textures"].c_str(), salonDraws.c_str(),
        salonQuads.c_str(), median(theirs), median(theirs) > 0 ? median(ms["salon"]) / median(theirs) : -1);
    for (const char* scene : {"salon", "wardrobe"})
        goal(std::string(scene) + " steady frame / the fill limit",
             fillLimit > 0 ? median(ms[scene]) / fillLimit : -1, "x", 1.5, true);
    goal("salon steady frame / SFML 2.5 frame",
         median(theirs) > 0 ? median(ms["salon"]) / median(theirs) : -1, "x", 0.85, true);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The value at or below which `share` of the values lie (nearest rank; 0 for none).
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(share * double(values.size())));
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

// Child: a thread's worth of work that never ends (a phone's other apps), until killed.
[[noreturn]] void childSpin() {
    volatile unsigned long n = 0;
    for (;;) n = n + 1;
}

void sectionEntry(int taps, int load) {
    std::printf(
        "\n== Into the wardrobe on two cores (taskset -c 0,1), %d taps, %d busy thread(s) beside it\n", taps,
        load);
    // The load: busy processes on the same two cores, started first and stopped at the end.
    std::vector<pid_t> spinners;
    for (int i = 0; i < load; ++i) {
        pid_t pid = ::fork();
        if (pid == 0) {
            const char* argv[] = {"taskset", "-c", "0,1", g_self.c_str(), "--child", "spin", nullptr};
            ::execvp(argv[0], const_cast<char**>(argv));
            ::_exit(127);
        }
        spinners.push_back(pid);
    }
    std::vector<double> tapMs, later;
    for (int i = 0; i < taps; ++i) {
        auto m = keyed(runChild({"taskset", "-c", "0,1", g_self, "--child", "entry"}).out);
        tapMs.push_back(number(m, "tapMs"));
        later.push_back(number(m, "laterMaxMs"));
        std::printf(
            "tap %d: salon frame (nothing touched) %.1f ms; tap %.1f ms, slowest later frame %.1f ms (frame "
            "%s after the tap); "
            "frames: %s\n",
            i + 1, number(m, "salonMs"), tapMs.back(), later.back(), m["laterMaxFrame"].c_str(),
            m["frames"].c_str());
    }
    for (pid_t pid : spinners) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::printf("the tap's frame: median %.1f ms, p90 %.1f ms, most %.1f ms\n", median(tapMs),
                percentile(tapMs, 0.9), percentile(tapMs, 1));
    std::printf("the slowest frame after it: median %.1f ms, p90 %.1f ms, most %.1f ms\n", median(later),
                percentile(later, 0.9), percentile(later, 1));
    const std::string loaded = load ? ", load " + std::to_string(load) : "";
    goal("wardrobe entry: the tap's frame (p90" + loaded + ")", percentile(tapMs, 0.9), "ms", 25, true);
    goal("wardrobe entry: slowest later frame (p90" + loaded + ")", percentile(later, 0.9), "ms", 20, true);
}

void sectionMemory() {
    std::printf("\n== Peak RSS of the headless driver with GL\n");
    TouchScript toWardrobe = toSalon();
    wardrobeColumns(toWardrobe);
    toWardrobe.line("stats");
    ChildResult w = runChild({driverPath(), "--hints", "off", "--script", "-"}, toWardrobe.text());
    const std::string whole = withoutReports(vxe2e::wholeGamePlay("").text());
    ChildResult g = runChild({driverPath(), "--hints", "off", "--script", "-"}, whole);
    std::printf("to the wardrobe, every column: peak %.1f MB\n", double(w.maxRssKb) / 1024);
    std::printf("whole game: peak %.1f MB\n", double(g.maxRssKb) / 1024);
    const std::string lastStats = w.out.substr(w.out.rfind("{\"frame\""));
    std::printf("wardrobe stats: %s", lastStats.c_str());
    goal("peak RSS with GL, to the wardrobe", double(w.maxRssKb) / 1024, "MB", 160, true);
}

// The frame number of the last stats line.
long lastFrame(const std::string& out) {
    const size_t at = out.rfind("{\"frame\":");
    return at == std::string::npos ? -1 : std::atol(out.c_str() + at + 9);
}

void sectionRealtime(const std::vector<std::pair<std::string, std::string>>& builds) {
    std::printf("\n== The whole-game script through the headless driver\n");
    const std::string script = withoutReports(vxe2e::wholeGamePlay("").text()) + "stats\n";
    for (const auto& [name, build] : builds) {  // this build's goals; the others' for the record
        const std::string driver = build + "/hosts/headless/vexorial-headless";
        ChildResult gl = runChild({driver, "--hints", "off", "--script", "-"}, script);
        ChildResult two =
            runChild({"taskset", "-c", "0,1", driver, "--hints", "off", "--script", "-"}, script);
        ChildResult nogl = runChild({driver, "--hints", "off", "--no-gl", "--script", "-"}, script);
        const double gameSeconds = double(lastFrame(gl.out)) / 60.0;
        std::printf(
            "%s: %.1f s of game time: %.2f s wall with GL (%.2fx), %.2f s with GL on two cores (%.2fx), "
            "%.3f s with --no-gl (%.0fx)\n",
            name.c_str(), gameSeconds, gl.seconds, gameSeconds / gl.seconds, two.seconds,
            gameSeconds / two.seconds, nogl.seconds, gameSeconds / nogl.seconds);
        if (name != builds[0].first) continue;
        goal("whole game with GL, times real time", gameSeconds / gl.seconds, "x", 6, false);
        goal("whole game with GL on two cores, times real time", gameSeconds / two.seconds, "x", 3, false);
        goal("whole game with --no-gl, times real time", gameSeconds / nogl.seconds, "x", 300, false);
    }
}

// --- Idle: CPU per second of play with nothing touched, per scene

// The scripts that bring the game to each scene and let it settle there.
struct IdleScene {
    const char* name;
    TouchScript script;
};
std::vector<IdleScene> idleScenes() {
    TouchScript splash;
    splash.frames(30);
    TouchScript home = splash;
    home.tap({398, 177}).frames(1).wait(1.0f);
    TouchScript selection = home;
    selection.tap({384, 350}).frames(1).wait(2.1f);
    TouchScript salon = selection;
    salon.tap({600, 680}).frames(1).wait(2.3f);
    TouchScript wardrobe = salon;
    wardrobe.tap({80, 720}).wait(2.0f);
    return {{"splash", splash},
            {"home", home},
            {"selection", selection},
            {"salon", salon},
            {"wardrobe", wardrobe}};
}

// User and system time of a process, all its threads (the GL driver's included), in seconds.
double cpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');  // the command's name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    unsigned long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {  // fields 14 and 15 of proc(5)
        if (i == 14) utime = std::stoul(f);
        if (i == 15) stime = std::stoul(f);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

// Runs argv with `input` on its stdin and samples its CPU time and the wall clock as each of its
// first two stats lines arrives: what the time between them cost.
struct Between {
    double cpu = -1, wall = 0;
};
Between betweenStats(const std::vector<std::string>& argv, const std::string& input) {
    Between b;
    const Spawned c = spawn(argv, input);
    if (c.pid < 0) return b;
    const pid_t pid = c.pid;
    FILE* lines = ::fdopen(c.out, "r");
    char buf[65536];
    double cpu0 = -1, wall0 = 0;
    while (lines && std::fgets(buf, sizeof buf, lines)) {
        if (std::strncmp(buf, "{\"frame\":", 9) != 0) continue;
        const double cpu = cpuSecondsOf(pid), wall = now();
        if (cpu0 < 0) {
            cpu0 = cpu;
            wall0 = wall;
        } else if (b.cpu < 0) {
            b.cpu = cpu - cpu0;
            b.wall = wall - wall0;
        }
    }
    if (lines) std::fclose(lines);
    ::waitpid(pid, nullptr, 0);
    ::waitpid(c.writer, nullptr, 0);
    return b;
}

constexpr float kIdleSeconds = 10;

std::string desktopPath(const std::string& build) {
    return build + "/hosts/desktop/vexorial";
}

// Child (on an X display): the desktop window at 768 x 1024, brought to a scene, then left alone
// for kIdleSeconds of real frames; prints its CPU seconds over them and the wall seconds.
int childIdleDesktop(const std::string& build, const std::string& scene) {
    for (IdleScene& s : idleScenes()) {
        if (scene != s.name) continue;
        s.script.line("stats").wait(kIdleSeconds).line("stats");
        const std::string dir = vx::host::HostPaths::makeTempDir("vexorial-idle");
        const std::string file = dir + "/idle.script";
        std::ofstream(file) << s.script.text();
        const Between b = betweenStats({desktopPath(build), "--script", file, "--hints", "off", "--mute",
                                        "--size", "768x1024", "--data", dir},
                                       "");
        std::printf("cpu %.4f\nwall %.4f\n", b.cpu, b.wall);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        return 0;
    }
    return 2;
}

void sectionIdle(int rounds, const std::vector<std::pair<std::string, std::string>>& builds) {
    std::printf("\n== Nothing touched: CPU seconds per second of play, per scene (median of %d)\n", rounds);
    std::printf(
        "headless: the driver with GL, %.0f s of game; desktop: the window at 768 x 1024 under Xvfb, "
        "%.0f s of real frames\n",
        double(kIdleSeconds), double(kIdleSeconds));
    std::printf("%-10s %-10s %12s %12s\n", "build", "scene", "headless", "desktop");
    std::map<std::string, double> figures;  // "build scene host" -> median
    for (IdleScene& s : idleScenes()) {
        std::map<std::string, std::vector<double>> headless, desktop;
        for (int i = 0; i < rounds; ++i)
            for (const auto& [name, build] :
                 builds) {  // builds take turns, so the machine's load falls alike
                TouchScript h = s.script;
                h.line("stats").frames(int(kIdleSeconds * 60)).line("stats");
                const Between b = betweenStats(
                    {build + "/hosts/headless/vexorial-headless", "--hints", "off", "--script", "-"},
                    h.text());
                headless[name].push_back(b.cpu >= 0 ? b.cpu / kIdleSeconds : -1);
                std::vector<std::string> argv = {g_self, "--child", "idle-desktop", build, s.name};
                if (!std::getenv("DISPLAY"))
                    argv.insert(argv.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1280x1280x24"});
                auto d = keyed(runChild(argv).out);
                const double cpu = number(d, "cpu"), wall = number(d, "wall");
                desktop[name].push_back(cpu >= 0 && wall > 0 ? cpu / wall : -1);
            }
        for (const auto& [name, build] : builds) {
            std::printf("%-10s %-10s %12.3f %12.3f\n", name.c_str(), s.name, median(headless[name]),
                        median(desktop[name]));
            figures[name + " " + s.name + " headless"] = median(headless[name]);
            figures[name + " " + s.name + " desktop"] = median(desktop[name]);
        }
    }
    if (builds.size() < 2) return;
    // Against the first build named after this one (today's game): each scene at most a quarter.
    const std::string ours = builds[0].first, before = builds[1].first;
    for (IdleScene& s : idleScenes())
        for (const char* host : {"headless", "desktop"}) {
            const double was = figures[before + " " + s.name + " " + host];
            const double is = figures[ours + " " + s.name + " " + host];
            goal(std::string("idle CPU, ") + s.name + " (" + host + ") / " + before + "'s",
                 was > 0 ? is / was : -1, "x", 0.25, true);
        }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        const std::string mode = argv[2];
        if (mode == "scenes") return childScenes();
        if (mode == "steady" && argc >= 5) return childSteadyFrames(argv[3], std::atoi(argv[4]));
        if (mode == "fill-limit" && argc >= 4) return childFillLimit(std::atoi(argv[3]));
        if (mode == "record" && argc >= 4) return childRecord(argv[3]);
        if (mode == "entry") return childEntry();
        if (mode == "textures") return childTextures();
        if (mode == "draws") return childDraws();
        if (mode == "memory") return childMemory();
        if (mode == "spin") childSpin();
        if (mode == "idle-desktop" && argc >= 5) return childIdleDesktop(argv[3], argv[4]);
        return 2;
    }
    int rounds = 5, taps = 15, load = 0;
    std::string only;
    // Builds whose games the idle section measures: this one, then any named with --against.
    std::vector<std::pair<std::string, std::string>> builds = {{"this", VX_BINARY_DIR}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--taps" && i + 1 < argc)
            taps = std::max(1, std::atoi(argv[++i]));
        else if (a == "--load" && i + 1 < argc)
            load = std::max(0, std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--against" && i + 1 < argc && std::strchr(argv[i + 1], '=')) {
            const std::string b = argv[++i];
            builds.emplace_back(b.substr(0, b.find('=')), b.substr(b.find('=') + 1));
        } else {
            std::fprintf(stderr,
                         "usage: bench_budget [--rounds N] [--taps N] [--load N]\n"
                         "                    [--only scenes|salon|entry|memory|realtime|idle] [--against "
                         "NAME=BUILD]\n");
            return 2;
        }
    }
    auto wanted = [&](const char* s) { return only.empty() || only == s; };
    if (wanted("scenes")) sectionScenes();
    if (wanted("salon")) sectionSalon(rounds);
    if (wanted("entry")) sectionEntry(taps, load);
    if (wanted("memory")) sectionMemory();
    if (wanted("realtime")) sectionRealtime(builds);
    if (only == "idle") sectionIdle(rounds, builds);

    std::printf("\n== Goals\n");
    for (const Goal& g : g_goals)
        std::printf("%-56s %14s   goal %-14s %s\n", g.what.c_str(), g.figure.c_str(), g.limit.c_str(),
                    g.met ? "met" : "NOT MET");
    return 0;
}
