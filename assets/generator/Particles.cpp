// Particle effects in the usual property-list format, with their textures: some embedded as
// gzipped, base64-encoded PNG data (as exported files often carry them), some as separate files.
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Pack.h"

namespace gen {

namespace {

// Works in a 32-unit square around the origin, like the other texture painters here. The glow's
// alpha falls from 0.7 at the centre to 0 at radius 16, half the tile's width. Cairo pads a
// gradient with its last colour, so painting the whole surface leaves the corners transparent. The
// star is filled after the glow and stays solid white.
void starTexture(cairo_t* cr) {  // 32 x 32, centred on (0, 0)
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context took its own reference in cairo_set_source, so this releases just the one held
    // here.
    cairo_pattern_destroy(g);
    star(cr, 0, 0, 15, 6, 5);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
}

// The extra stop at 0.3 gathers the light in the middle: alpha is down to 0.5 at radius 4.8, then
// fades slowly to the edge.
void sparkleTexture(cairo_t* cr) {  // four-pointed twinkle
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    star(cr, 0, 0, 16, 3, 4);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
}

void hairSparkleTexture(cairo_t* cr) {  // crisp twinkle: long rays, a diagonal cross, a hot core
    // a small glow only: many twinkles overlap, and added glows would wash out to white
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 10);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    star(cr, 0, 0, 15.8, 3.2, 4);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    // The last argument turns this shorter star by 45 degrees, so its rays fall between the long
    // ones.
    star(cr, 0, 0, 9, 2.4, 4, 45);
    setColor(cr, hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
    circle(cr, 0, 0, 3.5);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
}

// There is no outline, only alpha. The middle stop holds 0.6 at radius 8, where a straight fade
// would give 0.5, so the puff looks fuller.
void softTexture(cairo_t* cr) {  // round soft puff
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void dropTexture(cairo_t* cr) {  // water drop, point up
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    cairo_curve_to(cr, 9, 2, 10, -5, 0, -12);
    // Mirrors the curve above by negating x in the control points; change both together to keep
    // the drop symmetrical.
    cairo_curve_to(cr, -10, -5, -9, 2, 0, 14);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
    circle(cr, -3, -4, 3);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
}

// Textures are drawn for 32 x 32 and scaled to `size`, so big particles stay crisp.
std::vector<unsigned char> texturePng(void (*draw)(cairo_t*), int size) {
    Canvas c(size, size, 0, 0);
    // With size 64 the factor is 2, so a radius of 16 units becomes 32 pixels and the drawing
    // still fills the canvas.
    cairo_scale(c.cr(), size / 32.0, size / 32.0);
    draw(c.cr());
    return c.pngBytes();
}

// Compresses in a single deflate call. That works because the output buffer is sized for the worst
// case beforehand, so Z_FINISH must end with Z_STREAM_END; another result is thrown as an error.
std::vector<unsigned char> gzip(const std::vector<unsigned char>& in) {
    z_stream z{};
    // 15 + 16: gzip wrapper; zlib writes a zero timestamp, so the bytes are the same every run.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate");
    // The bound depends on the stream's settings, so it can be asked for only after deflateInit2.
    std::vector<unsigned char> out(deflateBound(&z, in.size()) + 32);
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    // Runs before the result is tested, so the stream's memory is released on the failing path
    // too. total_out is a plain field of z and can still be read afterwards.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
    out.resize(z.total_out);
    return out;
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits. "Man" gives "TWFu"; the
// shorter tails "Ma" and "M" give "TWE=" and "TQ==". Empty input matches neither tail case and
// gives an empty string.
std::string base64(const std::vector<unsigned char>& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap round for inputs of
    // fewer than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    if (i + 1 == in.size()) {
        uint32_t v = in[i] << 16;
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8);
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

using Value = std::variant<int, double, std::string>;
using Dict = std::map<std::string, Value>;

struct Colour {
    double r, g, b, a;
};

// Describes one effect. addParticles starts from these defaults and sets what differs, addEffect
// registers the result with the pack, and toDict writes the defaults out along with the changed
// values. A changed default therefore alters each effect that does not set that field.
struct Effect {
    int maxParticles = 50;
    // Seconds of emission; a negative value means endless, which is also how addEffect reports it.
    double duration = -1;
    int emitterType = 0;
    double angle = 90, angleVar = 0, speed = 100, speedVar = 0;
    double gravityX = 0, gravityY = 0, radialAcc = 0, radialAccVar = 0, tangentialAcc = 0,
           tangentialAccVar = 0;
    double life = 1, lifeVar = 0;
    double startSize = 32, startSizeVar = 0, finishSize = 32, finishSizeVar = 0;
    double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
    Colour start{1, 1, 1, 1}, startVar{0, 0, 0, 0}, finish{1, 1, 1, 0}, finishVar{0, 0, 0, 0};
    double posVarX = 0, posVarY = 0;
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    int blendSrc = 770, blendDst = 771;
    std::string textureFile;  // used when no texture is embedded
    // A painter here takes precedence over textureFile: toDict then ignores the file name and
    // embeds the drawing at embeddedSize pixels.
    void (*embedded)(cairo_t*) = nullptr;
    int embeddedSize = 32;
};

// Maps the fields to the key names of the file format. The C++ type of each value matters, because
// writePlist picks the tag from it: an int becomes an integer element and a double a real one.
Dict toDict(const Effect& e, const std::string& configName) {
    Dict d;
    d["configName"] = configName;
    d["maxParticles"] = e.maxParticles;
    d["duration"] = e.duration;
    d["emitterType"] = e.emitterType;
    d["angle"] = e.angle;
    d["angleVariance"] = e.angleVar;
    d["speed"] = e.speed;
    d["speedVariance"] = e.speedVar;
    d["gravityx"] = e.gravityX;
    d["gravityy"] = e.gravityY;
    d["radialAcceleration"] = e.radialAcc;
    d["radialAccelVariance"] = e.radialAccVar;
    d["tangentialAcceleration"] = e.tangentialAcc;
    d["tangentialAccelVariance"] = e.tangentialAccVar;
    d["particleLifespan"] = e.life;
    d["particleLifespanVariance"] = e.lifeVar;
    d["startParticleSize"] = e.startSize;
    d["startParticleSizeVariance"] = e.startSizeVar;
    d["finishParticleSize"] = e.finishSize;
    d["finishParticleSizeVariance"] = e.finishSizeVar;
    d["rotationStart"] = e.rotStart;
    d["rotationStartVariance"] = e.rotStartVar;
    d["rotationEnd"] = e.rotEnd;
    d["rotationEndVariance"] = e.rotEndVar;
    auto colour = [&](const std::string& key, const Colour& c) {
        d[key + "Red"] = c.r;
        d[key + "Green"] = c.g;
        d[key + "Blue"] = c.b;
        d[key + "Alpha"] = c.a;
    };
    colour("startColor", e.start);
    colour("startColorVariance", e.startVar);
    colour("finishColor", e.finish);
    colour("finishColorVariance", e.finishVar);
    // Must stay 0.0: a plain 0 would be stored as an int and written with the integer tag.
    d["sourcePositionx"] = 0.0;
    d["sourcePositiony"] = 0.0;
    d["sourcePositionVariancex"] = e.posVarX;
    d["sourcePositionVariancey"] = e.posVarY;
    d["maxRadius"] = e.maxRadius;
    d["maxRadiusVariance"] = e.maxRadiusVar;
    d["minRadius"] = e.minRadius;
    d["minRadiusVariance"] = 0.0;
    d["rotatePerSecond"] = e.rotatePerSecond;
    d["rotatePerSecondVariance"] = e.rotatePerSecondVar;
    d["blendFuncSource"] = e.blendSrc;
    d["blendFuncDestination"] = e.blendDst;
    if (e.embedded) {
        d["textureFileName"] = configName + "_texture.png";
        // The order is fixed by the format: PNG bytes first, then gzip, then base64, so that the
        // binary data can stand as text in the XML.
        d["textureImageData"] = base64(gzip(texturePng(e.embedded, e.embeddedSize)));
    } else {
        d["textureFileName"] = e.textureFile;
    }
    return d;
}

// Handles the three characters that matter in element text. Quotes pass unchanged, as the result
// is never put in an attribute. Input is read once, so the ampersands it adds are not escaped
// again.
std::string xmlEscape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&')
            o += "&amp;";
        else if (c == '<')
            o += "&lt;";
        else if (c == '>')
            o += "&gt;";
        else
            o += c;
    }
    return o;
}

void writePlist(const std::string& path, const Dict& d) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    // The map iterates in key order, so the file's layout does not depend on the order of
    // assignment in toDict. Keys are written unescaped; toDict uses letters only.
    for (const auto& [key, v] : d) {
        f << "\t<key>" << key << "</key>\n";
        if (auto* i = std::get_if<int>(&v)) {
            f << "\t<integer>" << *i << "</integer>\n";
        } else if (auto* r = std::get_if<double>(&v)) {
            char buf[64];
            // Six significant digits drop trailing zeros: 0.55 is written as 0.55 and 90.0 as 90.
            std::snprintf(buf, sizeof buf, "%.6g", *r);
            f << "\t<real>" << buf << "</real>\n";
        } else {
            f << "\t<string>" << xmlEscape(std::get<std::string>(v)) << "</string>\n";
        }
    }
    f << "</dict>\n</plist>\n";
    // A failed open or a reported write error stays set in the stream, so one test here covers the
    // steps above.
    if (!f) throw std::runtime_error("cannot write " + path);
}

// The name must end in ".plist": the last six characters are cut off to form the config name, so
// "abchair.plist" gives "abchair".
void addEffect(Pack& pack, const std::string& file, const std::string& shows, const Effect& e) {
    std::string config = file.substr(0, file.size() - 6);
    // The effect and the config name are captured by value, so the callback does not depend on the
    // caller's local variables.
    pack.add(file, "plist", shows, [e, config](const Settings&, const std::string& path) {
        writePlist(path, toDict(e, config));
        // to_string gives six decimals and the cut keeps four characters: 0.3 becomes "0.300000",
        // then "0.30". Durations of ten seconds or more would lose decimals first.
        return Made{
            0, 0, e.duration < 0 ? "endless" : "burst of " + std::to_string(e.duration).substr(0, 4) + " s"};
    });
}

}  // namespace

void addParticles(Pack& pack) {
    // These names must match the textureFile values below: the stars, the confetti, the shower and
    // the dryer refer to the pictures by name.
    pack.png("particle_star.png", "white five-pointed star with a glow (particle texture)", 32, 32, 0, 0,
             starTexture);
    pack.png("particle_drop.png", "white water drop (particle texture)", 32, 32, 0, 0, dropTexture);
    pack.png("particle_puff.png", "soft white round puff (particle texture)", 32, 32, 0, 0, softTexture);

    // A sparkle burst over the play button or a chosen girl's hair. The scene fades out within a
    // quarter of a second, so the burst is dense from the first frames (about four twinkles a frame)
    // and spreads as a widening ring, so the twinkles do not pile up into one white blob. Each colour
    // channel varies on its own around pink, giving pink, gold, red and white twinkles; additive
    // blending keeps them bright over the pink button and the cards.
    Effect hair;
    // Players of this format emit maxParticles divided by life: 180 / 0.7 is about 257 a second, a
    // little over four a frame at 60 frames a second. A longer life would thin the burst.
    hair.maxParticles = 180;
    hair.duration = 0.3;
    hair.emitterType = 1;
    hair.angle = 90;
    hair.angleVar = 180;
    hair.maxRadius = 45;
    hair.maxRadiusVar = 15;
    // Particles travel from maxRadius to minRadius, so the larger "minimum" is what makes the ring
    // widen, from 45 give or take 15 out to 260.
    hair.minRadius = 260;
    hair.rotatePerSecond = 90;
    hair.rotatePerSecondVar = 60;
    hair.life = 0.7;
    hair.lifeVar = 0.2;
    hair.startSize = 46;
    hair.startSizeVar = 14;
    hair.finishSize = 20;
    hair.finishSizeVar = 6;
    hair.rotStartVar = 45;
    hair.rotEnd = 200;
    hair.rotEndVar = 120;
    hair.start = {1, 0.55, 0.55, 0.95};
    // Green and blue each range over 0.55 plus or minus 0.4, from 0.15 to 0.95, while red stays at
    // 1.
    hair.startVar = {0, 0.4, 0.4, 0.05};
    hair.finish = {1, 0.8, 0.35, 0.1};
    hair.finishVar = {0, 0.2, 0.3, 0};
    hair.blendSrc = 770;
    hair.blendDst = 1;
    hair.embedded = hairSparkleTexture;
    // The largest twinkle starts at 46 + 14 = 60, so a 64-pixel texture is not enlarged at normal
    // scale.
    hair.embeddedSize = 64;
    addEffect(pack, "abchair.plist", "a dense burst of big pink, gold and white twinkles", hair);

    Effect stars;  // a finished salon step
    stars.maxParticles = 80;
    stars.duration = 0.2;
    stars.angleVar = 180;
    stars.speed = 320;
    stars.speedVar = 100;
    // Negative, so it pulls back towards the centre and slows the burst. At 320 a second, a mean
    // life of 0.9 s takes off 108 and leaves 212, still outwards.
    stars.radialAcc = -120;
    stars.life = 0.9;
    stars.lifeVar = 0.3;
    stars.startSize = 42;
    stars.startSizeVar = 12;
    stars.finishSize = 10;
    stars.rotStartVar = 180;
    stars.rotEnd = 360;
    stars.start = {1, 0.9, 0.3, 1};
    stars.startVar = {0, 0.1, 0.3, 0};
    stars.finish = {1, 0.6, 0.8, 0};
    stars.textureFile = "particle_star.png";
    addEffect(pack, "starsExplosion.plist", "golden stars bursting outwards", stars);

    Effect ring;  // an item put on in the wardrobe: a small spinning ring of stars
    ring.maxParticles = 40;
    ring.duration = 0.1;
    ring.emitterType = 1;
    ring.angleVar = 180;
    ring.maxRadius = 0;
    ring.minRadius = 90;
    // Over the mean life of 0.6 s this turns a star 108 degrees round the centre while its radius
    // grows from 0 to 90.
    ring.rotatePerSecond = 180;
    ring.rotatePerSecondVar = 40;
    ring.life = 0.6;
    ring.lifeVar = 0.15;
    ring.startSize = 28;
    ring.startSizeVar = 8;
    ring.finishSize = 6;
    ring.rotEnd = 270;
    ring.start = {1, 1, 0.5, 1};
    ring.startVar = {0, 0, 0.3, 0};
    ring.finish = {1, 0.5, 0.9, 0};
    ring.blendSrc = 770;
    ring.blendDst = 1;
    ring.embedded = starTexture;
    // The space in the name keeps this apart from starsExplosion.plist above; they are two
    // different effects.
    addEffect(pack, "Stars Explosion.plist", "a small ring of stars spinning outwards", ring);

    Effect trail;  // the sparkle that flies to a garment
    trail.maxParticles = 90;
    trail.duration = -1;
    trail.angleVar = 180;
    // Slow on purpose of the trail: about 17 units in a mean life, so the twinkles stay near where
    // they were emitted.
    trail.speed = 25;
    trail.speedVar = 15;
    trail.life = 0.7;
    trail.lifeVar = 0.2;
    trail.startSize = 24;
    trail.startSizeVar = 8;
    trail.finishSize = 2;
    trail.rotEnd = 180;
    trail.start = {1, 1, 0.7, 1};
    trail.startVar = {0, 0.2, 0.3, 0};
    trail.finish = {1, 0.6, 1, 0};
    trail.posVarX = 6;
    trail.posVarY = 6;
    trail.blendSrc = 770;
    trail.blendDst = 1;
    trail.embedded = sparkleTexture;
    addEffect(pack, "puzzleStar1.plist", "an endless trail of twinkles", trail);

    Effect phase;  // a scene completed
    phase.maxParticles = 220;
    phase.duration = 0.5;
    phase.angleVar = 180;
    phase.speed = 430;
    phase.speedVar = 150;
    // A star thrown straight up at 430 stops rising after about 1.3 s, within its mean life of 1.8
    // s, and then falls.
    phase.gravityY = -320;
    phase.life = 1.8;
    phase.lifeVar = 0.5;
    phase.startSize = 36;
    phase.startSizeVar = 12;
    phase.finishSize = 14;
    phase.rotStartVar = 180;
    phase.rotEnd = 540;
    phase.rotEndVar = 180;
    phase.start = {0.9, 0.6, 0.6, 1};
    phase.startVar = {0.1, 0.4, 0.4, 0};
    phase.finish = {1, 1, 1, 0};
    phase.posVarX = 60;
    phase.posVarY = 60;
    phase.textureFile = "particle_star.png";
    addEffect(pack, "PhaseCompleteParticle.plist", "a big burst of colourful stars falling like confetti",
              phase);

    Effect shower;  // water from a hand shower
    shower.maxParticles = 130;
    shower.duration = -1;
    // 270 would be straight down. With the variance the drops leave between 243 and 267 degrees,
    // so they lean to the left.
    shower.angle = 255;
    shower.angleVar = 12;
    shower.speed = 320;
    shower.speedVar = 60;
    shower.gravityY = -650;
    shower.life = 0.45;
    shower.lifeVar = 0.1;
    shower.startSize = 16;
    shower.startSizeVar = 5;
    shower.finishSize = 10;
    shower.rotStart = 180;
    shower.rotEnd = 180;
    shower.start = {0.55, 0.85, 1, 0.95};
    shower.startVar = {0.1, 0.1, 0, 0.05};
    shower.finish = {0.75, 0.92, 1, 0.3};
    shower.posVarX = 18;
    shower.posVarY = 6;
    shower.textureFile = "particle_drop.png";
    addEffect(pack, "shower_view1_particle.plist", "endless spray of light-blue water drops falling", shower);

    Effect dryer;  // warm air; the salon turns the emitter a quarter turn
    dryer.maxParticles = 60;
    dryer.duration = -1;
    dryer.angle = 90;
    dryer.angleVar = 35;
    dryer.speed = 140;
    dryer.speedVar = 40;
    // With a variance of 60 the sideways pull runs from -20 to 100, so the puffs curl mostly one
    // way and a few the other.
    dryer.tangentialAcc = 40;
    dryer.tangentialAccVar = 60;
    dryer.life = 0.6;
    dryer.lifeVar = 0.2;
    dryer.startSize = 30;
    dryer.startSizeVar = 10;
    dryer.finishSize = 60;
    dryer.finishSizeVar = 10;
    dryer.start = {1, 0.75, 0.45, 0.45};
    dryer.startVar = {0, 0.1, 0.1, 0.1};
    dryer.finish = {1, 0.9, 0.7, 0};
    dryer.posVarX = 10;
    dryer.posVarY = 10;
    dryer.blendSrc = 770;
    dryer.blendDst = 1;
    dryer.textureFile = "particle_puff.png";
    addEffect(pack, "make_dry_particle.plist", "endless puffs of warm orange air", dryer);

    Effect steam;  // facial steamer
    steam.maxParticles = 50;
    steam.duration = -1;
    steam.angle = 90;
    steam.angleVar = 20;
    steam.speed = 60;
    steam.speedVar = 20;
    // Positive, so it lifts: the puffs speed up from about 60 to 124 over a mean life while they
    // grow and fade.
    steam.gravityY = 40;
    steam.life = 1.6;
    steam.lifeVar = 0.4;
    steam.startSize = 40;
    steam.startSizeVar = 10;
    steam.finishSize = 90;
    steam.finishSizeVar = 20;
    steam.start = {1, 1, 1, 0.55};
    steam.startVar = {0, 0, 0, 0.1};
    steam.finish = {1, 1, 1, 0};
    steam.posVarX = 20;
    steam.posVarY = 6;
    steam.embedded = softTexture;
    addEffect(pack, "steam.plist", "endless soft white steam rising", steam);
}

}  // namespace gen
