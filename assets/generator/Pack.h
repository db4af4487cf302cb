// The list of files the pack holds, how each is made, and the manifest that describes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Draw.h"

namespace gen {

struct Settings {
    std::string outDir;
    std::string manifestPath;
    // The sounds are synthesised, then encoded to MP3 and AAC by `ffmpeg` when it is set; without
    // it, the encoded files are copied from `soundsDir` (assets/sounds, what ffmpeg made of the
    // same synthesis: scripts/refresh-sounds), so building the game needs no encoder.
    std::string ffmpeg;
    std::string soundsDir;
    std::string fontPath;
    std::string fontLicencePath;
    std::string previewDir;  // when set, alignment previews are written there
    unsigned jobs = 0;
};

// What one job reports for the manifest.
struct Made {
    int width = 0, height = 0;  // pixels; 0 for files that are not pictures
    std::string detail;         // extra facts, e.g. a sound's length
};

struct Asset {
    std::string name;   // file name in the pack
    std::string kind;   // png, jpg, plist, mp3, m4a, ttf, txt
    std::string shows;  // what a person sees or hears
    std::function<Made(const Settings&, const std::string& path)> make;
    Made made;
};

class Pack {
  public:
    void add(std::string name, std::string kind, std::string shows,
             std::function<Made(const Settings&, const std::string& path)> make);
    // A PNG drawn on a canvas of w x h pixels centred on design point (cx, cy).
    void png(std::string name, std::string shows, int w, int h, double cx, double cy,
             std::function<void(cairo_t*)> draw);
    // A PNG centred on design point (cx, cy) just big enough for the drawing (plus a margin).
    void pngFit(std::string name, std::string shows, double cx, double cy, std::function<void(cairo_t*)> draw,
                int margin = 3);
    // A PNG of w x h pixels in plain pixel space (y up, origin bottom-left of the picture).
    void pngPixels(std::string name, std::string shows, int w, int h, std::function<void(cairo_t*)> draw);
    void jpg(std::string name, std::string shows, int w, int h, std::function<void(cairo_t*)> draw);

    const std::vector<std::unique_ptr<Asset>>& assets() const { return assets_; }
    // Runs every job (in parallel), writes the manifest; returns false if any job failed.
    bool build(const Settings& s);

  private:
    std::vector<std::unique_ptr<Asset>> assets_;
};

// Asset groups, one per scene or concern.
void addFrontScenes(Pack& pack);
void addSalon(Pack& pack);
void addWardrobe(Pack& pack);
void addCamera(Pack& pack);
void addParticles(Pack& pack);
void addSounds(Pack& pack);
void addFont(Pack& pack);
void writePreviews(const Settings& s);

}  // namespace gen
