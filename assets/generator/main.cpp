// vx_assetgen: writes the placeholder asset pack (pictures, particle files, sounds, font) and its manifest.
//   vx_assetgen --out DIR --manifest FILE --font TTF --font-licence FILE (--sounds DIR | --ffmpeg PATH)
//               [--jobs N] [--preview DIR]
// --sounds copies the encoded sounds from DIR (assets/sounds); --ffmpeg encodes them afresh.
//   vx_assetgen --icons DIR  (the application icon in the hicolor theme's sizes; may join the above)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "Icon.h"
#include "Pack.h"

int main(int argc, char** argv) {
    gen::Settings s;
    std::string iconDir;
    for (int i = 1; i < argc; ++i) {
        auto arg = [&](const char* name) { return std::strcmp(argv[i], name) == 0 && i + 1 < argc; };
        if (arg("--out"))
            s.outDir = argv[++i];
        else if (arg("--manifest"))
            s.manifestPath = argv[++i];
        else if (arg("--ffmpeg"))
            s.ffmpeg = argv[++i];
        else if (arg("--sounds"))
            s.soundsDir = argv[++i];
        else if (arg("--font"))
            s.fontPath = argv[++i];
        else if (arg("--font-licence"))
            s.fontLicencePath = argv[++i];
        else if (arg("--preview"))
            s.previewDir = argv[++i];
        else if (arg("--icons"))
            iconDir = argv[++i];
        else if (arg("--jobs"))
            s.jobs = static_cast<unsigned>(std::stoul(argv[++i]));
        else {
            std::fprintf(stderr, "vx_assetgen: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (!iconDir.empty()) {
        if (!gen::writeIcons(iconDir)) return 1;
        if (s.outDir.empty()) return 0;
    }
    if (s.outDir.empty() || s.manifestPath.empty() || (s.ffmpeg.empty() && s.soundsDir.empty())) {
        std::fprintf(stderr,
                     "usage: vx_assetgen --out DIR --manifest FILE --font TTF --font-licence FILE "
                     "(--sounds DIR | --ffmpeg PATH) [--jobs N] [--preview DIR]\n"
                     "       vx_assetgen --icons DIR\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    gen::Pack pack;
    gen::addFrontScenes(pack);
    gen::addSalon(pack);
    gen::addWardrobe(pack);
    gen::addCamera(pack);
    gen::addParticles(pack);
    gen::addSounds(pack);
    gen::addFont(pack);
    if (!pack.build(s)) return 1;
    if (!s.previewDir.empty()) gen::writePreviews(s);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("vx_assetgen: %zu files in %s (%.1f s)\n", pack.assets().size(), s.outDir.c_str(), secs);
    return 0;
}
