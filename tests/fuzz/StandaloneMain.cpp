// A main for the harnesses in builds without libFuzzer (the sanitizer build `./test` runs): each
// seed once, then seeded random mutations of them (bit flips, byte changes, cuts, inserts,
// splices) until the time or the count runs out. scripts/fuzz runs the real libFuzzer.
//   fuzz_NAME [--seconds S] [--runs N] [--seed K] SEED_FILE_OR_DIR...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Each harness defines this. It runs in this process, so a harness that aborts on a failed check
// ends the whole run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened reads as empty and still adds an empty seed, so mutate must cope
// with empty inputs.
void addSeed(const std::filesystem::path& p, std::vector<Bytes>& seeds) {
    std::ifstream in(p, std::ios::binary);
    seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Needs at least one seed: pick(0) answers 0, which would index an empty list. One to eight steps
// stack on a copy, so the seeds stay unchanged.
Bytes mutate(const std::vector<Bytes>& seeds, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    Bytes b = seeds[pick(seeds.size())];
    const int steps = 1 + int(rng() % 8);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 6) {
            case 0:
                if (!b.empty()) b[pick(b.size())] ^= uint8_t(1u << (rng() % 8));
                break;
            case 1:
                if (!b.empty()) b[pick(b.size())] = uint8_t(rng());
                break;
            case 2:
                // Strictly shortens: 10 bytes become 0 to 9.
                if (!b.empty()) b.resize(pick(b.size()));
                break;
            case 3:
                // The extra 1 lets the byte land after the last one, and makes this work on an
                // empty input.
                b.insert(b.begin() + long(pick(b.size() + 1)), uint8_t(rng()));
                break;
            case 4: {  // an interesting value: the ends of the integer types
                static const uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE};
                if (!b.empty()) b[pick(b.size())] = values[rng() % sizeof values];
                break;
            }
            default: {  // a piece of another seed
                const Bytes& o = seeds[pick(seeds.size())];
                if (o.empty()) break;
                // The piece stays inside its seed: from 90 of 100 bytes leaves 10, so len is 1 to
                // 10 and the end is at most 100.
                size_t from = pick(o.size()), len = 1 + pick(std::min<size_t>(o.size() - from, 64));
                b.insert(b.begin() + long(pick(b.size() + 1)), o.begin() + long(from),
                         o.begin() + long(from + len));
            }
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    // Negative means no count limit, leaving the clock to end the run.
    long runs = -1;
    unsigned long long seed = 1;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::atol(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(a)) {
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) addSeed(e.path(), seeds);
        } else if (std::filesystem::is_regular_file(a)) {
            addSeed(a, seeds);
        } else {
            std::fprintf(stderr, "%s: no seed file or folder %s\n", argv[0], a.c_str());
            return 2;
        }
    }
    // Keeps mutate's precondition when no file was given; inserts then grow inputs from nothing.
    if (seeds.empty()) seeds.emplace_back();
    for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
    std::mt19937_64 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    // Seeds count towards --runs: 10 seeds with --runs 100 leave 90 mutations, while --runs 5
    // still executes all 10.
    long done = long(seeds.size());
    for (;; ++done) {
        if (runs >= 0 && done >= runs) break;
        // The clock is read once in 64 executions to keep the loop cheap, so a run may pass its
        // time limit by some executions.
        if ((done & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        const Bytes b = mutate(seeds, rng);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::printf("%s: %ld executions from %zu seeds in %.1f s, no crash\n", argv[0], done, seeds.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
