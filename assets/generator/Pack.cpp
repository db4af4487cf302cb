/*
 * Collects named jobs, then runs them on a pool of threads, each writing one file into the output
 * folder. The picture methods wrap a drawing callback in a job and hand it to add, so nothing is
 * drawn until build runs. Build rejects repeated names, runs the jobs, removes files that are not
 * listed and writes the manifest last, from the sizes the jobs returned.
 */
#include "Pack.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace gen {

// The job is only stored here and later runs on a pool thread, so data it shares with another job
// must tolerate concurrent use.
void Pack::add(std::string name, std::string kind, std::string shows,
               std::function<Made(const Settings&, const std::string&)> make) {
    auto a = std::make_unique<Asset>();
    a->name = std::move(name);
    a->kind = std::move(kind);
    a->shows = std::move(shows);
    a->make = std::move(make);
    assets_.push_back(std::move(a));
}

void Pack::png(std::string name, std::string shows, int w, int h, double cx, double cy,
               std::function<void(cairo_t*)> draw) {
    // The captures are copies because the job runs after this call has returned and its parameters
    // are gone.
    add(std::move(name), "png", std::move(shows), [=](const Settings&, const std::string& path) {
        Canvas c(w, h, cx, cy);
        draw(c.cr());
        c.writePng(path);
        return Made{w, h, {}};
    });
}

void Pack::pngFit(std::string name, std::string shows, double cx, double cy,
                  std::function<void(cairo_t*)> draw, int margin) {
    add(std::move(name), "png", std::move(shows), [=](const Settings&, const std::string& path) {
        // The same callback serves for measuring and for the real drawing, so it must give the
        // same picture each time.
        DRect b = inkBounds(draw);
        // Symmetric around the design point, so the picture centre is the design point.
        int w = 2 * static_cast<int>(std::ceil(std::max(cx - b.x0, b.x1 - cx))) + 2 * margin;
        // With cy 100, ink from 80.5 to 110 and margin 3, the larger reach 19.5 rounds up to 20,
        // giving 2 * 20 + 6 = 46 pixels.
        int h = 2 * static_cast<int>(std::ceil(std::max(cy - b.y0, b.y1 - cy))) + 2 * margin;
        // With margin 0, tiny ink could otherwise give a side of 0 or 2 pixels.
        w = std::max(w, 4);
        h = std::max(h, 4);
        Canvas c(w, h, cx, cy);
        draw(c.cr());
        c.writePng(path);
        return Made{w, h, {}};
    });
}

void Pack::pngPixels(std::string name, std::string shows, int w, int h, std::function<void(cairo_t*)> draw) {
    add(std::move(name), "png", std::move(shows), [=](const Settings&, const std::string& path) {
        Canvas c(w, h);
        draw(c.cr());
        c.writePng(path);
        return Made{w, h, {}};
    });
}

void Pack::jpg(std::string name, std::string shows, int w, int h, std::function<void(cairo_t*)> draw) {
    add(std::move(name), "jpg", std::move(shows), [=](const Settings&, const std::string& path) {
        Canvas c(w, h);
        draw(c.cr());
        c.writeJpeg(path, 88);
        return Made{w, h, {}};
    });
}

bool Pack::build(const Settings& s) {
    fs::create_directories(s.outDir);
    std::set<std::string> names;
    for (auto& a : assets_) {
        // Checked before any job starts, since two jobs with one name would write the same path at
        // once.
        if (!names.insert(a->name).second) {
            std::fprintf(stderr, "vx_assetgen: %s is listed twice\n", a->name.c_str());
            return false;
        }
    }

    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex errMutex;
    // Sounds run an encoder process each; start the slow ones first so the pool stays busy.
    std::vector<Asset*> order;
    for (auto& a : assets_) order.push_back(a.get());
    // Stable, so assets of equal rank keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(), [](const Asset* x, const Asset* y) {
        auto rank = [](const Asset* a) { return a->kind == "m4a" ? 0 : a->kind == "mp3" ? 1 : 2; };
        return rank(x) < rank(y);
    });
    auto worker = [&] {
        for (;;) {
            // The atomic increment gives each index to one worker, so a job's result needs no
            // lock; the joins below make it visible to this thread.
            size_t i = next++;
            if (i >= order.size()) return;
            Asset* a = order[i];
            try {
                a->made = a->make(s, (fs::path(s.outDir) / a->name).string());
            } catch (const std::exception& e) {
                // The lock guards the report only. The worker then takes the next job, so one run
                // can report several failures.
                std::lock_guard<std::mutex> lock(errMutex);
                std::fprintf(stderr, "vx_assetgen: %s: %s\n", a->name.c_str(), e.what());
                ok = false;
            }
        }
    };
    // hardware_concurrency may return 0 when unknown; max still gives two threads.
    unsigned n = s.jobs ? s.jobs : std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Leaving here keeps unlisted files and the previous manifest untouched after a failed run.
    if (!ok) return false;

    // Anything left over from an older generator would be served as if it were current.
    for (const auto& entry : fs::directory_iterator(s.outDir)) {
        if (entry.is_regular_file() && !names.count(entry.path().filename().string()))
            fs::remove(entry.path());
    }

    std::vector<Asset*> sorted = order;
    // Names are unique by now, so the manifest order depends neither on the order of adding nor on
    // thread timing.
    std::sort(sorted.begin(), sorted.end(), [](const Asset* x, const Asset* y) { return x->name < y->name; });
    std::ofstream m(s.manifestPath, std::ios::binary | std::ios::trunc);
    m << "# Placeholder asset pack: one line per file.\n"
         "# file\tkind\twidth\theight\tshows (pictures: pixel size; other files: 0 0)\n";
    for (const Asset* a : sorted) {
        m << a->name << '\t' << a->kind << '\t' << a->made.width << '\t' << a->made.height << '\t'
          << a->shows;
        if (!a->made.detail.empty()) m << " (" << a->made.detail << ")";
        m << '\n';
    }
    return static_cast<bool>(m);
}

}  // namespace gen
