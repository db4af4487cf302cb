// Soak: the game played round after round through the headless driver (girl selection -> anna's
// salon -> wardrobe -> back), printing the driver's resident memory and frame stats after each
// round, so growth over a long session shows as a curve.
//
//   bench_soak [--loops N] [--no-gl] [--driver PATH]  (release build; docs/performance.md shows the curve)
//
// One line per loop: loop, frame, RSS and peak RSS (MB, from /proc), draw calls, quads, texture
// bytes, nodes, the loop's wall time; then the growth of RSS from loop 10 to the last.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "Playthroughs.h"

namespace {

// Kilobytes of a "/proc/PID/status" field (VmRSS, VmHWM).
long statusKb(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

// The script text without dumps and screenshots: a soak measures the game, not the dumps.
std::string withoutDumps(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.rfind("dump", 0) == 0 || line.rfind("screenshot", 0) == 0) continue;
        out += line;
        out += '\n';
    }
    return out;
}

bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int loops = 20;
    bool noGl = false;
    std::string driver = std::string(VX_BINARY_DIR) + "/hosts/headless/vexorial-headless";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--loops" && i + 1 < argc)
            loops = std::atoi(argv[++i]);
        else if (a == "--no-gl")
            noGl = true;
        else if (a == "--driver" && i + 1 < argc)
            driver = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_soak [--loops N] [--no-gl] [--driver PATH]\n");
            return 2;
        }
    }

    vxe2e::TouchScript start, round;
    vxe2e::toGirlSelection(start);
    vxe2e::salonAndWardrobeRound(round);
    const std::string startText = withoutDumps(start.text()) + "stats\n";
    const std::string roundText = withoutDumps(round.text()) + "stats\n";

    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return 1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[1]);
        ::close(out[0]);
        // The hand that shows what to touch next stays off: rounds measure the game alone, as before it.
        std::string hintsArg = "--hints", offArg = "off", noGlArg = "--no-gl";
        std::vector<char*> args{driver.data(), hintsArg.data(), offArg.data()};
        if (noGl) args.push_back(noGlArg.data());
        args.push_back(nullptr);
        ::execv(driver.c_str(), args.data());
        std::perror("bench_soak: exec");
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);

    // The writer sends one round at a time, once the reader has measured the one before, so each
    // sample is taken at the end of its round; the driver's output is read meanwhile (no pipe
    // fills up).
    std::binary_semaphore measured(0);
    std::thread writer([&] {
        bool ok = writeAll(in[1], startText);
        for (int i = 0; ok && i < loops; ++i) {
            measured.acquire();
            ok = writeAll(in[1], roundText);
        }
        measured.acquire();
        ::close(in[1]);
    });

    std::printf("%5s %7s %8s %8s %6s %6s %12s %6s %7s\n", "loop", "frame", "RSS MB", "peak MB", "draws",
                "quads", "textureBytes", "nodes", "s");
    auto since = std::chrono::steady_clock::now();
    FILE* from = ::fdopen(out[0], "r");
    std::vector<char> buf(1 << 20);
    std::string line;
    int loop = 0;
    long rssAt10 = -1, rssLast = -1;
    while (::fgets(buf.data(), int(buf.size()), from)) {
        line += buf.data();
        if (line.empty() || line.back() != '\n') continue;  // a line longer than the buffer
        auto j = nlohmann::json::parse(line, nullptr, false);
        line.clear();
        if (!j.is_object() || !j.contains("drawCalls")) continue;
        const long rss = statusKb(pid, "VmRSS"), peak = statusKb(pid, "VmHWM");
        std::printf("%5d %7lld %8.1f %8.1f %6lld %6lld %12lld %6lld\n", loop, j["frame"].get<long long>(),
                    double(rss) / 1024, double(peak) / 1024, j["drawCalls"].get<long long>(),
                    j["quads"].get<long long>(), j["textureBytes"].get<long long>(),
                    j["nodes"].get<long long>());
        std::fflush(stdout);
        if (loop == 10) rssAt10 = rss;
        rssLast = rss;
        ++loop;
        measured.release();
    }
    writer.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (rssAt10 > 0 && loop > 11)
        std::printf("RSS growth from loop 10 to loop %d: %+.1f %%\n", loop - 1,
                    100.0 * double(rssLast - rssAt10) / double(rssAt10));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
