// Checks the generated placeholder pack: the manifest and the files agree, every file decodes,
// the pictures line up where the scenes put them, the generator is deterministic, and every file
// name the game's sources ask for is there.
#include <gtest/gtest.h>
#include <zlib.h>

#include <pugixml.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/WardrobeCategory.h"

namespace fs = std::filesystem;

namespace {

// The tests treat the manifest as the one list of what the pack holds: manifest() parses it once,
// and nearly all of them look names up there or walk it. Bytes come from readFile, pixels from
// load, which decodes into a Picture whose alphaAt answers in the scenes' design coordinates, with
// y growing upwards. Sounds are checked by running an outside program through run and quote, and
// textures held inside particle files go through base64Decode and then gunzip. The tests share no
// state but the parsed manifest, so they can run in any order. The paths they use come from VX_
// macros set by the build.
struct Entry {
    std::string file, kind;
    int width = 0, height = 0;
};

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparisons below rely
// on. A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each row holds four tab-separated columns: file, kind, width, height. Blank lines and lines
// starting with '#' are skipped. A manifest that cannot be opened gives an empty map, which the
// first test reports.
std::map<std::string, Entry> readManifest(const std::string& path) {
    std::map<std::string, Entry> out;
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Entry e;
        std::string w, h;
        std::getline(s, e.file, '\t');
        std::getline(s, e.kind, '\t');
        std::getline(s, w, '\t');
        std::getline(s, h, '\t');
        // std::stoi throws when there is no number to read, so rows of every kind, sounds and
        // fonts included, need a number in both size columns.
        e.width = std::stoi(w);
        e.height = std::stoi(h);
        // When a file is listed twice, the later row replaces the earlier one.
        out[e.file] = e;
    }
    return out;
}

const std::map<std::string, Entry>& manifest() {
    // Parsed on the first call and kept until the program ends, so references to its entries stay
    // valid throughout a test.
    static const auto m = readManifest(VX_PACK_MANIFEST);
    return m;
}

fs::path pack(const std::string& name) {
    return fs::path(VX_PACK_DIR) / name;
}

// Returns what the command writes to standard output. Its exit status is dropped when the pointer
// closes the pipe, so callers must judge by the text, and a command whose errors matter has to add
// 2>&1. The string goes through a shell, so paths in it need quote().
std::string run(const std::string& cmd) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return out;
    std::array<char, 512> buf;
    while (fgets(buf.data(), buf.size(), p.get())) out += buf.data();
    return out;
}

// Wraps a string in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Pack names such as "hair (1).png" would
// otherwise be split at the space, and their parentheses read as syntax.
std::string quote(const std::string& s) {
    std::string o = "'";
    for (char c : s) o += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return o + "'";
}

std::vector<unsigned char> base64Decode(const std::string& in) {
    std::vector<unsigned char> out;
    // bits is the number of unread bits in val minus 8, so a whole byte is ready once it reaches
    // 0. For "TWFu", T (19) and W (22) bring it from -8 to 4 and val to 1238; 1238 >> 4 is 77,
    // 'M', and bits falls to -4. F and u then give 'a' and 'n', ending at -8 again.
    int val = 0, bits = -8;
    for (char c : in) {
        const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* p = std::strchr(t, c);
        // Line breaks and indentation inside the plist's text are skipped here along with the
        // padding. The test on c itself is needed because strchr finds the terminating zero of the
        // alphabet when asked for a zero character.
        if (c == '=' || !p || !c) continue;
        val = (val << 6) | static_cast<int>(p - t);
        bits += 6;
        if (bits >= 0) {
            out.push_back(static_cast<unsigned char>((val >> bits) & 0xff));
            bits -= 8;
        }
    }
    return out;
}

// Unpacks a whole gzip stream in one call. The result is empty when the data is damaged, cut
// short, or unpacks to more than the 1 MiB set aside here, so a larger embedded texture needs a
// larger buffer.
std::vector<unsigned char> gunzip(const std::vector<unsigned char>& in) {
    std::vector<unsigned char> out(1 << 20);
    z_stream z{};
    // 15 asks for the largest window, and adding 16 tells zlib to expect a gzip header and trailer
    // rather than its own.
    if (inflateInit2(&z, 15 + 16) != Z_OK) return {};
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&z, Z_FINISH);
    // Called before the result is looked at, so zlib's memory is released on failure too;
    // total_out can still be read afterwards.
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return {};
    out.resize(z.total_out);
    return out;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    // Alpha at design point (x, y) for a picture centred on design point (cx, cy); -1 outside.
    int alphaAt(double cx, double cy, double x, double y) const {
        // Design y grows upwards while picture rows grow downwards, so the row is counted from the
        // top edge, cy + h / 2. For a 768 x 1024 picture centred on (384, 512), the design point
        // (352, 832) is column 352, row 1024 - 832 = 192.
        int px = static_cast<int>(x - (cx - w / 2.0)), py = static_cast<int>((cy + h / 2.0) - y);
        if (px < 0 || py < 0 || px >= w || py >= h) return -1;
        return rgba[(static_cast<size_t>(py) * w + px) * 4 + 3];
    }
};

// Copies the pixels out of stb_image's buffer so that it can be freed here. A file that is missing
// or does not decode leaves rgba empty, which callers test before they index into it.
Picture load(const std::string& name) {
    Picture p;
    int n = 0;
    // The final 4 asks for RGBA whatever the file holds, so a JPEG comes back with alpha 255 and
    // the pixel arithmetic is the same for both formats. n receives the file's own channel count,
    // which is not used.
    unsigned char* data = stbi_load(pack(name).c_str(), &p.w, &p.h, &n, 4);
    if (data) {
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
        stbi_image_free(data);
    }
    return p;
}

// Each kind in the manifest has its own branch. An ASSERT that fails ends the whole test at that
// file, while an EXPECT lets the remaining files be checked.
TEST(AssetPack, EveryManifestFileIsPresentAndDecodes) {
    ASSERT_FALSE(manifest().empty()) << "no manifest at " << VX_PACK_MANIFEST;
    static const std::set<std::string> plistKeys = {"maxParticles",
                                                    "duration",
                                                    "emitterType",
                                                    "angle",
                                                    "angleVariance",
                                                    "speed",
                                                    "speedVariance",
                                                    "gravityx",
                                                    "gravityy",
                                                    "particleLifespan",
                                                    "particleLifespanVariance",
                                                    "startParticleSize",
                                                    "startParticleSizeVariance",
                                                    "finishParticleSize",
                                                    "finishParticleSizeVariance",
                                                    "startColorRed",
                                                    "startColorGreen",
                                                    "startColorBlue",
                                                    "startColorAlpha",
                                                    "finishColorRed",
                                                    "finishColorGreen",
                                                    "finishColorBlue",
                                                    "finishColorAlpha",
                                                    "sourcePositionVariancex",
                                                    "sourcePositionVariancey",
                                                    "blendFuncSource",
                                                    "blendFuncDestination",
                                                    "textureFileName",
                                                    "radialAcceleration",
                                                    "tangentialAcceleration",
                                                    "rotationStart",
                                                    "rotationEnd",
                                                    "maxRadius",
                                                    "minRadius",
                                                    "rotatePerSecond"};
    // Counts the particle files that carry their texture inside them. The check after the loop
    // wants at least one, so that the decoding branch is known to have run.
    int embedded = 0;
    for (const auto& [name, e] : manifest()) {
        // Adds the file's name to any failure below, since most of the messages do not give it.
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(pack(name)));
        std::string bytes = readFile(pack(name));
        ASSERT_FALSE(bytes.empty());
        if (e.kind == "png" || e.kind == "jpg") {
            // The signature is checked apart from decoding because stb_image goes by content: a
            // JPEG saved under a .png name would load without complaint.
            if (e.kind == "png")
                EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
            else
                EXPECT_EQ(bytes.substr(0, 3), std::string("\xff\xd8\xff", 3));
            Picture p = load(name);
            ASSERT_FALSE(p.rgba.empty()) << stbi_failure_reason();
            EXPECT_EQ(p.w, e.width);
            EXPECT_EQ(p.h, e.height);
        } else if (e.kind == "plist") {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_string(bytes.c_str()));
            pugi::xml_node dict = doc.child("plist").child("dict");
            ASSERT_TRUE(dict);
            std::map<std::string, pugi::xml_node> values;
            // A plist dict is a flat run of siblings, key then value, as in
            // <key>angle</key><real>90</real>. The node right after a key is therefore its value,
            // and next_sibling("key") steps over it to the next key.
            for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
                values[k.child_value()] = k.next_sibling();
            for (const auto& key : plistKeys) EXPECT_TRUE(values.count(key)) << key;
            // Looking up an absent key with [] adds an empty node, whose name and text are empty
            // strings. The checks here then fail in the ordinary way instead of throwing.
            EXPECT_STREQ(values["maxParticles"].name(), "integer");
            EXPECT_GT(std::atoi(values["maxParticles"].child_value()), 0);
            // The accepted values are exactly -1, or more than 0 and at most 1. A missing or
            // unreadable duration comes out of atof as 0 and is refused.
            double duration = std::atof(values["duration"].child_value());
            EXPECT_TRUE(duration == -1 || (duration > 0 && duration <= 1)) << duration;
            if (values.count("textureImageData")) {
                // The embedded texture is a picture file, gzipped and then written as base64 text,
                // so the steps are undone in reverse. If unpacking fails, the empty result shows
                // up as a texture that does not decode.
                std::vector<unsigned char> png =
                    gunzip(base64Decode(values["textureImageData"].child_value()));
                int w = 0, h = 0, n = 0;
                unsigned char* d =
                    stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
                EXPECT_NE(d, nullptr) << "embedded texture does not decode";
                // Also reached when decoding failed, which is fine because freeing a null pointer
                // does nothing.
                stbi_image_free(d);
                ++embedded;
            } else {
                // Without embedded data the particle file depends on a separate picture, which
                // must be in the pack itself and be a PNG. count comes first because at would
                // throw for an unknown name.
                std::string tex = values["textureFileName"].child_value();
                EXPECT_TRUE(manifest().count(tex) && manifest().at(tex).kind == "png") << tex;
            }
        } else if (e.kind == "mp3" || e.kind == "m4a") {
            // ffprobe prints lines such as codec_name=mp3 and duration=1.5. Its error output is
            // folded in, so a file it cannot read puts the reason in the failure message.
            std::string out = run(quote(VX_FFPROBE) +
                                  " -v error -show_entries stream=codec_name:format=duration "
                                  "-of default=noprint_wrappers=1 " +
                                  quote(pack(name).string()) + " 2>&1");
            // An m4a file is a container, so the codec to look for inside it is aac.
            EXPECT_NE(out.find(e.kind == "mp3" ? "codec_name=mp3" : "codec_name=aac"), std::string::npos)
                << out;
            auto at = out.find("duration=");
            ASSERT_NE(at, std::string::npos) << out;
            // 9 is the length of "duration=". atof stops at the end of the line, and a value that
            // is not a number reads as 0, which the next check refuses.
            double seconds = std::atof(out.c_str() + at + 9);
            EXPECT_GT(seconds, 0.1);
            if (e.kind == "m4a") {
                EXPECT_GE(seconds, 20);
                EXPECT_LE(seconds, 40);
            }
        } else if (e.kind == "ttf") {
            // The length is given explicitly because these four bytes, the TrueType version
            // number, begin with a zero that would otherwise end the string at once.
            EXPECT_EQ(bytes.substr(0, 4), std::string("\0\1\0\0", 4));
            EXPECT_EQ(bytes, readFile(VX_PACK_FONT));
        } else if (e.kind == "txt") {
            EXPECT_EQ(bytes, readFile(VX_PACK_FONT_LICENCE));
        } else {
            // A new kind in the manifest fails here until it gets a branch of its own.
            ADD_FAILURE() << "unknown kind " << e.kind;
        }
    }
    EXPECT_GE(embedded, 1) << "no particle file embeds its texture";
}

// The other half of the first test: there each listed file must exist, here each existing file
// must be listed. The folder is not searched deeper, so a subfolder would itself be reported as
// unlisted.
TEST(AssetPack, PackHoldsOnlyListedFilesAndStaysSmall) {
    uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(VX_PACK_DIR)) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(manifest().count(name)) << "unlisted file " << name;
        total += entry.file_size();
    }
    EXPECT_LT(total, 50u * 1024 * 1024);
}

// The comparison is on raw bytes, so a change in row order or in a comment line counts as a
// difference too.
TEST(AssetPack, CommittedManifestIsCurrent) {
    EXPECT_EQ(readFile(VX_PACK_MANIFEST), readFile(VX_PACK_COMMITTED_MANIFEST))
        << "regenerate and copy " << VX_PACK_MANIFEST << " to assets/manifest.tsv";
}

// The numbered series the scenes build names from, with their exact ranges and gaps.
TEST(AssetPack, NumberedSeriesAreComplete) {
    // pattern takes one number. missing is a number inside the range that must be absent; 0 leaves
    // no gap in a series that starts at 1.
    struct Series {
        const char* pattern;
        int first, last, missing;
    };
    std::vector<Series> series;
    // Every wardrobe category's garments (entries 1 to the last) and thumbnails.
    for (const wardrobe::Row& row : wardrobe::kRows) {
        series.push_back({row.garmentPattern, 1, row.lastEntry, 0});
        series.push_back({row.thumbnailPattern, row.firstEntry, row.lastEntry, row.missingEntry});
    }
    const Series others[] = {
        {"Upr-Hai-%d.png", 1, 6, 0},     {"Dawonr-Hai-%d.png", 1, 4, 0},  {"Up-Hair-%d.png", 1, 5, 0},
        {"Dawonn-Hair-%d.png", 1, 4, 0}, {"charac-%d.png", 1, 4, 0},      {"Body-%d.png", 1, 4, 0},
        {"Panel-Shower%d.png", 1, 4, 0}, {"Water-Shower%d.png", 1, 4, 0},
    };
    series.insert(series.end(), std::begin(others), std::end(others));
    for (const Series& s : series) {
        // Goes one number past each end so that extra files are caught as well. For "Body-%d.png"
        // with range 1 to 4 it tries 0 to 5, and wants Body-0.png and Body-5.png absent and the
        // four between present.
        for (int n = s.first - 1; n <= s.last + 1; ++n) {
            char name[128];
            std::snprintf(name, sizeof name, s.pattern, n);
            bool inRange = n >= s.first && n <= s.last && n != s.missing;
            EXPECT_EQ(manifest().count(name) == 1, inRange) << name;
        }
    }
}

// The salon swaps these pictures on one sprite each, which keeps the first picture's rectangle:
// each group must share one size, or the later pictures show cropped or stretched.
TEST(AssetPack, SalonSwappedPicturesShareOneCanvas) {
    const std::vector<std::vector<std::string>> groups = {
        {"wash-hair.png", "dryar-hair.png", "towel-hair.png"},
        {"Cream1.png", "Bauty-mask1.png", "Honey-Lema1.png"},
        {"Panel-Shower1.png", "Water-Shower1.png", "Panel-Shower2.png", "Water-Shower2.png",
         "Panel-Shower3.png", "Water-Shower3.png", "Panel-Shower4.png", "Water-Shower4.png"},
        {"eyebrow-remover-animation-1.png", "eyebrow-remover-animation-2.png"},
        {"panel-towel.png", "character-towel.png"},
        {"cucumber-pleat.png", "cucumber-1.png", "cucumber-2.png"},
    };
    for (const auto& g : groups) {
        // The first name in a group sets the size for the others. Sizes are read from the
        // manifest, which the first test ties to the decoded pictures, so nothing is decoded here.
        ASSERT_TRUE(manifest().count(g[0])) << g[0];
        const Entry& one = manifest().at(g[0]);
        for (const std::string& name : g) {
            ASSERT_TRUE(manifest().count(name)) << name;
            const Entry& e = manifest().at(name);
            EXPECT_TRUE(e.width == one.width && e.height == one.height)
                << name << " is " << e.width << "x" << e.height << ", " << g[0] << " " << one.width << "x"
                << one.height;
        }
    }
}

// The wardrobe swaps a worn garment's picture and keeps the first picture's rectangle, so all
// entries of a garment series have one size (otherwise they show cropped or stretched).
TEST(AssetPack, GarmentSeriesShareOneCanvas) {
    for (const wardrobe::Row& row : wardrobe::kRows) {
        const std::string first = wardrobe::entryFile(row.garmentPattern, 1);
        ASSERT_TRUE(manifest().count(first)) << first;
        const Entry& one = manifest().at(first);
        // Entry 1 is the reference, so the comparison starts at 2; a row with a single entry only
        // needs that one file to exist.
        for (int n = 2; n <= row.lastEntry; ++n) {
            const std::string name = wardrobe::entryFile(row.garmentPattern, n);
            ASSERT_TRUE(manifest().count(name)) << name;
            const Entry& e = manifest().at(name);
            EXPECT_TRUE(e.width == one.width && e.height == one.height)
                << name << " is " << e.width << "x" << e.height << ", " << first << " " << one.width << "x"
                << one.height;
        }
    }
}

// Pictures lie where the scenes put them: opaque or clear at design points that matter.
TEST(AssetPack, PicturesLineUpAtTheirDesignPoints) {
    // (cx, cy) is where the scene puts the picture's centre and (x, y) is the point to test, both
    // in design units. Moving a picture in a scene means changing its centre here as well.
    struct Probe {
        std::string file;
        double cx, cy, x, y;
        bool opaque;
    };
    std::vector<Probe> probes = {
        // the salon's hair and foam frame the face and leave it clear
        {"wash-hair.png", 392, 462, 360, 525, false},
        {"wash-hair.png", 392, 462, 250, 560, false},
        {"wash-hair.png", 392, 462, 460, 560, false},
        {"wash-hair.png", 392, 462, 360, 392, false},
        {"wash-hair.png", 392, 462, 150, 300, true},
        {"wash-hair.png", 392, 462, 300, 780, true},
        {"wash-hair.png", 392, 462, 630, 740, true},
        {"wash-hair.png", 392, 462, 560, 290, true},
        {"dryar-hair.png", 392, 462, 360, 525, false},
        {"towel-hair.png", 392, 462, 360, 525, false},
        {"towel-hair.png", 392, 462, 392, 900, true},
        {"cundis.png", 450, 550, 250, 560, false},
        {"cundis.png", 450, 550, 110, 600, true},
        // masks cover the face but not the eyes
        {"Cream1.png", 354, 580, 300, 470, true},
        {"Cream1.png", 354, 580, 360, 700, true},
        {"Bauty-mask1.png", 354, 580, 250, 560, false},
        {"Honey-Lema1.png", 354, 580, 460, 560, false},
        {"Honey-Lema1.png", 354, 580, 380, 320, true},
        {"LEFT.png", 257, 532, 255, 522, true},
        {"RIGHT.png", 465, 532, 462, 522, true},
        {"character-cucumber.png", 250, 550, 250, 560, true},
        // the standing girl and what she wears
        {"Body-1.png", 384, 512, 352, 832, true},
        {"Body-2.png", 384, 512, 326, 212, true},
        {"Body-3.png", 384, 512, 250, 534, true},
        {"Body-4.png", 384, 512, 512, 538, true},
        {"Body-1.png", 384, 512, 600, 512, false},
        {"eye-back.png", 350, 835, 336, 835, true},
        {"EYE COLOUR (1).png", 350, 835, 368, 835, true},
        {"l1.png", 355, 800, 352, 804, true},
        {"Eyebrow.png", 350, 851, 336, 852, true},
    };
    // The longest series run to 20; the conditions further down stop the shorter ones at 18 or 10,
    // so no probe asks for a file that their numbering lacks.
    for (int n = 1; n <= 20; ++n) {
        auto f = [n](const char* pattern) {
            char name[96];
            std::snprintf(name, sizeof name, pattern, n);
            return std::string(name);
        };
        // The first two points are where eye-back.png and l1.png are probed above, so no hairstyle
        // may hide the eyes or the middle of the face; the third must be covered by hair.
        probes.push_back({f("hair (%d).png"), 345, 785, 336, 835, false});
        probes.push_back({f("hair (%d).png"), 345, 785, 352, 804, false});
        probes.push_back({f("hair (%d).png"), 345, 785, 352, 876, true});
        probes.push_back({f("Top (%d).png"), 370, 650, 352, 680, true});
        probes.push_back({f("dressup (%d).png"), 368, 388, 352, 565, true});
        probes.push_back({f("Shoes (%d).png"), 354, 220, 326, 212, true});
        probes.push_back({f("Shoes (%d).png"), 354, 220, 383, 212, true});
        probes.push_back({f("ear_ring (%d).png"), 353, 805, 352, 805, false});
        if (n <= 18) probes.push_back({f("Dress_ipad (%d).png"), 365, 470, 352, 650, true});
        if (n <= 18) probes.push_back({f("Hand_bagg_%d.png"), 503, 480, 503, 478, true});
        if (n <= 10) probes.push_back({f("Soks (%d).png"), 350, 240, 326, 212, true});
        if (n <= 10) probes.push_back({f("hand_glover (%d).png"), 385, 587, 250, 534, true});
    }
    // Several probes share a picture, wash-hair.png alone has eight, so each file is decoded only
    // once.
    std::map<std::string, Picture> cache;
    for (const Probe& p : probes) {
        auto it = cache.find(p.file);
        if (it == cache.end()) it = cache.emplace(p.file, load(p.file)).first;
        // Outside the picture this is -1, which passes as clear and fails as covered. Values from
        // 8 to 64 fail either way, so a faint edge at a probed point is an error whichever was
        // expected.
        int a = it->second.alphaAt(p.cx, p.cy, p.x, p.y);
        // Overlays such as wet hair and shades are see-through by design: "covered" means clearly drawn.
        if (p.opaque)
            EXPECT_GT(a, 64) << p.file << " at (" << p.x << ", " << p.y << ")";
        else
            EXPECT_LT(a, 8) << p.file << " at (" << p.x << ", " << p.y << ")";
    }
}

// The salon's home badge (90 x 90 at (710, 820)) lies under the hair layers in draw order or beside
// them; none of the girls' close-ups nor the hair overlays may cover any part of it.
TEST(AssetPack, SalonHairLeavesTheHomeBadgeClear) {
    struct Layer {
        const char* file;
        double cx, cy;
    };
    const Layer layers[] = {
        {"charac-1.png", 384, 512},   {"charac-2.png", 384, 512},  {"charac-3.png", 384, 512},
        {"charac-4.png", 384, 512},   {"wash-hair.png", 392, 462}, {"dryar-hair.png", 392, 462},
        {"towel-hair.png", 392, 462}, {"cundis.png", 450, 550},
    };
    for (const Layer& l : layers) {
        Picture p = load(l.file);
        ASSERT_FALSE(p.rgba.empty()) << l.file;
        int worst = 0;
        double wx = 0, wy = 0;
        // The badge's square around (710, 820): 45 units each way gives y 775 to 865 and x 665 to
        // 755, both ends included.
        for (double y = 775; y <= 865; y += 1) {
            for (double x = 665; x <= 755; x += 1) {
                int a = p.alphaAt(l.cx, l.cy, x, y);
                // Keeps the position together with the highest alpha, so the message points at the
                // worst spot. Points outside the picture give -1 and never beat the starting 0.
                if (a > worst) worst = a, wx = x, wy = y;
            }
        }
        EXPECT_LT(worst, 8) << l.file << " covers the badge at (" << wx << ", " << wy << ")";
    }
    // The scene's snapshot of background and girl lies over its own badge, so the background
    // carries the same badge at the same place.
    Picture badge = load("home1.png"), wall = load("makeover-background.jpg");
    // The pixel arithmetic below has row lengths of 90 and 768 written into it, so the widths must
    // hold before any pixel is read. A picture that failed to load stops here too.
    ASSERT_EQ(badge.w, 90);
    ASSERT_EQ(wall.w, 768);
    double diff = 0;
    int n = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            const unsigned char* b = &badge.rgba[(static_cast<size_t>(y) * 90 + x) * 4];
            // Pixels that are not fully opaque show a mix of badge and wall, so their colour
            // cannot be compared directly.
            if (b[3] < 255) continue;
            // The badge's top edge at design y 865 is row 1024 - 865 = 159 of the background and
            // its left edge is column 665, so badge pixel (0, 0) is compared with background pixel
            // (665, 159).
            const unsigned char* w = &wall.rgba[(static_cast<size_t>(1024 - 865 + y) * 768 + 665 + x) * 4];
            // n grows by one for each colour channel, so diff / n is the mean difference per
            // channel on a scale of 0 to 255. The allowance leaves room for what JPEG compression
            // changes.
            for (int c = 0; c < 3; ++c) diff += std::abs(b[c] - w[c]);
            n += 3;
        }
    }
    // With no opaque badge pixel there would be nothing to compare, and the next line would divide
    // by zero.
    ASSERT_GT(n, 0);
    EXPECT_LT(diff / n, 12) << "the salon background does not show the home badge at (710, 820)";
}

// The salon's hair overlays (one picture each for all four girls) lie over exactly the hair each
// close-up shows: every girl's hair, her bunches, curls and bun included, out to the line along its
// edge and in to the face, is covered; nothing is drawn where a close-up has no picture at all.
TEST(AssetPack, SalonHairOverlaysCoverEveryGirlsHairAndNothingBeyond) {
    struct Overlay {
        const char* file;
        double cx, cy;
        int minAlpha;  // the overlay's own see-through look: its sheen or foam at the least
    } overlays[] = {
        {"wash-hair.png", 392, 462, 90},
        {"dryar-hair.png", 392, 462, 24},
        {"cundis.png", 450, 550, 160},
    };
    // Skin and cape are no hair: the face (an egg around (360, 526), 360 x 452 units), the neck
    // above the cape and everything below the cape's top; a margin keeps their outlines out.
    auto isHairZone = [](double x, double y) {
        // Half the egg's size plus a margin of 12 units: 360 / 2 + 12 = 192 across and 452 / 2 +
        // 12 = 238 up and down. A point such as (360, 780) gives fy of about 1.07, which lies
        // outside and may be hair.
        const double fx = (x - 360) / 192, fy = (y - 526) / 238;
        if (fx * fx + fy * fy <= 1) return false;
        // The neck is a block 144 units wide around the face's centre line, from y 350 down; below
        // y 240 nothing counts as hair at any x.
        if (x >= 288 && x <= 432 && y <= 350) return false;
        return y >= 240;
    };
    for (int n = 1; n <= 4; ++n) {
        const std::string girl = "charac-" + std::to_string(n) + ".png";
        Picture close = load(girl);
        // The loops below walk a 768 x 1024 canvas centred on (384, 512), so the close-up must
        // have that width. A failed load has width 0 and stops here.
        ASSERT_EQ(close.w, 768) << girl;
        for (const Overlay& o : overlays) {
            Picture p = load(o.file);
            ASSERT_FALSE(p.rgba.empty()) << o.file;
            int bare = 0, spilt = 0;
            double bareX = 0, bareY = 0, spiltX = 0, spiltY = 0;
            for (int py = 0; py < 1024; ++py) {
                for (int px = 0; px < 768; ++px) {
                    // Samples the middle of each pixel: px 0 is x 0.5 and py 0 is y 1023.5. The
                    // truncation in alphaAt then leads back to the same column and row of the
                    // close-up, with no rounding at the pixel borders.
                    const double x = px + 0.5, y = 1024 - py - 0.5;
                    // Beyond the overlay's edge alphaAt gives -1; raised to 0, that counts as not
                    // covered.
                    const int girlAlpha = close.alphaAt(384, 512, x, y),
                              a = std::max(0, p.alphaAt(o.cx, o.cy, x, y));
                    // The increment must stay last in the condition: it runs only for pixels that
                    // passed the other tests, so bare counts them all, while the negation is true
                    // just once and keeps the first position. The spill check below works the same
                    // way.
                    if (girlAlpha >= 250 && isHairZone(x, y) && a < o.minAlpha && !bare++)
                        bareX = x, bareY = y;
                    if (girlAlpha == 0 && a > 8 && !spilt++) spiltX = x, spiltY = y;
                }
            }
            EXPECT_EQ(bare, 0) << girl << "'s hair shows bare beside " << o.file << ", first at (" << bareX
                               << ", " << bareY << ")";
            EXPECT_EQ(spilt, 0) << o.file << " lies beyond " << girl << "'s hair, first at (" << spiltX
                                << ", " << spiltY << ")";
        }
    }
}

// The home screen's play button (240 x 240 scaled 1 x 0.8 at (384, 350)) lies over plain wall:
// no outlined drawing of the background (dresses, rail) reaches under it.
TEST(AssetPack, HomeBackgroundLeavesThePlayButtonClear) {
    Picture bg = load("bg.png");
    ASSERT_EQ(bg.w, 768);
    ASSERT_EQ(bg.h, 1024);
    int dark = 0, lowest = 1024;
    // 240 x 0.8 is 192, so the button reaches 96 units up and down from 350, giving 254 to 446,
    // and 120 to each side of 384, giving 264 to 504.
    for (int y = 254; y <= 446; ++y) {
        for (int x = 264; x <= 504; ++x) {
            const unsigned char* p = &bg.rgba[(static_cast<size_t>(1024 - y) * 768 + x) * 4];
            // A weighted sum of red, green and blue gives the brightness, from 0 for black to 255
            // for white; anything under 150 is taken for an outline.
            if (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2] < 150) ++dark, lowest = std::min(lowest, y);
        }
    }
    EXPECT_EQ(dark, 0) << "outlines under the play button, reaching down to y " << lowest;
}

// Run again with ffmpeg encoding the sounds afresh: every file the same as the build's pack, whose
// sounds are copied from assets/sounds, so those are what the synthesis and ffmpeg make now.
TEST(AssetPack, GeneratorWritesTheSameBytesEveryRun) {
    // The process number keeps test programs running at the same time out of each other's folder,
    // and the removal that follows clears anything an earlier process with the same number left.
    fs::path dir = fs::temp_directory_path() / ("vx_pack_rerun_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Only standard output is thrown away, so the generator's error messages still reach the test
    // log.
    std::string cmd = quote(VX_ASSETGEN) + " --out " + quote((dir / "pack").string()) + " --manifest " +
                      quote((dir / "manifest.tsv").string()) + " --ffmpeg " + quote(VX_FFMPEG) + " --font " +
                      quote(VX_PACK_FONT) + " --font-licence " + quote(VX_PACK_FONT_LICENCE) + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(readFile(dir / "manifest.tsv"), readFile(VX_PACK_MANIFEST));
    // Compared with == inside EXPECT_TRUE so that a difference prints the file's name, not the
    // binary contents of both files.
    for (const auto& [name, e] : manifest())
        EXPECT_TRUE(readFile(dir / "pack" / name) == readFile(pack(name)))
            << name
            << (e.kind == "mp3" || e.kind == "m4a" ? " (a changed sound: scripts/refresh-sounds)" : "");
    fs::remove_all(dir);
}

// Every asset name written in the game's sources is in the pack (or in the real art folder);
// a name with %d must match at least one numbered file.
TEST(AssetPack, EveryNameTheGameAsksForExists) {
    if (!fs::is_directory(VX_CLASSES_DIR)) GTEST_SKIP() << "no game sources yet";
    // Takes the text between two quotes when it ends in one of the asset extensions. Spaces,
    // parentheses and %d are kept, so "hair (%d).png" is captured whole.
    std::regex literal("\"([^\"\\n]+\\.(png|jpg|plist|mp3|m4a|ttf))\"");
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(VX_CLASSES_DIR)) {
        auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string src = readFile(entry.path());
        // The iterator refers to src and literal without copying them, so both have to be named
        // variables that outlive the loop; iterating over readFile's result directly would leave
        // it dangling.
        for (std::sregex_iterator m(src.begin(), src.end(), literal), end; m != end; ++m) {
            std::string name = (*m)[1];
            ++seen;
            auto exists = [](const std::string& n) {
                return manifest().count(n) || fs::exists(fs::path(VX_ART_DIR) / n);
            };
            if (name.find("%d") != std::string::npos) {
                bool any = false;
                // One match among 0 to 20 is enough, since the exact ranges are checked by
                // NumberedSeriesAreComplete. A series whose numbers all lie above 20 would need a
                // higher bound here.
                for (int n = 0; n <= 20 && !any; ++n) {
                    char buf[160];
                    std::snprintf(buf, sizeof buf, name.c_str(), n);
                    any = exists(buf);
                }
                EXPECT_TRUE(any) << name << " (" << entry.path().filename() << ")";
            } else if (name != "Image_Save.png" &&
                       name != "Vexorial-look.png") {  // written by the game, not read
                EXPECT_TRUE(exists(name)) << name << " (" << entry.path().filename() << ")";
            }
        }
    }
    // Reports a skip rather than a pass when no name was found, because in that case nothing was
    // checked.
    if (seen == 0) GTEST_SKIP() << "the game's sources name no assets yet";
}

}  // namespace
