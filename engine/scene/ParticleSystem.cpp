/*
 * Reads particle settings and a texture from a property list, then simulates the particles and
 * draws them as quads. create parses the file, finds the texture and goes through createWithConfig
 * to initWithConfig, which schedules update. Each update emits through addParticle, then ages and
 * moves the particles and drops the dead ones; draw only reads them. A particle stores its offset
 * from the emitter and the emitter's place at birth, and emitterReference and draw must agree on
 * the space that place is measured in.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Inflater.h"
#include "engine/platform/PlistParser.h"
#include "engine/render/TextureCache.h"

namespace vx {

namespace {

// Enforced in load, initWithConfig and setTotalParticles, so no route can set a larger count.
constexpr unsigned kMaxParticlesLimit = 100000;

float rnd() {
    return Random::instance().minus1To1();
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

bool validBlendFactor(int v) {
    return v == 0 || v == 1 || (v >= 0x0300 && v <= 0x0308);
}

Color4F colorFrom(const Value& d, const char* prefix) {
    // Joins prefix and channel into a key: "startColor" and "Red" read "startColorRed".
    auto k = [&](const char* c) { return std::string(prefix) + c; };
    return Color4F(d[k("Red")].asFloat(), d[k("Green")].asFloat(), d[k("Blue")].asFloat(),
                   d[k("Alpha")].asFloat());
}

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept so a file name can be appended directly: "fx/fire.plist" gives "fx/", and
    // a bare name gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Fields are filled in as they are read, so after a false return the config may be half loaded and
// should be dropped.
bool ParticleConfig::load(const Value& d, std::string& error) {
    if (d.type() != Value::Type::Dictionary) {
        error = "not a dictionary";
        return false;
    }
    if (!d.has("maxParticles")) {
        error = "no maxParticles";
        return false;
    }
    const double max = d["maxParticles"].asDouble(-1);
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(max >= 1)) {
        error = "maxParticles below 1";
        return false;
    }
    // Limited while still a double, because converting a value too large for unsigned is
    // undefined. A fraction is cut: 2.7 gives 2.
    maxParticles = unsigned(std::min(max, double(kMaxParticlesLimit)));
    angle = d["angle"].asFloat();
    angleVariance = d["angleVariance"].asFloat();
    // A file without a duration emits until stopped.
    duration = d["duration"].asFloat(kDurationInfinity);
    const int src = d["blendFuncSource"].asInt(int(blend::kSrcAlpha));
    const int dst = d["blendFuncDestination"].asInt(int(blend::kOneMinusSrcAlpha));
    // An unknown factor falls back to ordinary alpha blending on its own side, without failing the
    // load.
    blend = BlendFunc{validBlendFactor(src) ? uint32_t(src) : blend::kSrcAlpha,
                      validBlendFactor(dst) ? uint32_t(dst) : blend::kOneMinusSrcAlpha};
    startColor = colorFrom(d, "startColor");
    startColorVariance = colorFrom(d, "startColorVariance");
    endColor = colorFrom(d, "finishColor");
    endColorVariance = colorFrom(d, "finishColorVariance");
    startSize = d["startParticleSize"].asFloat();
    startSizeVariance = d["startParticleSizeVariance"].asFloat();
    endSize = d["finishParticleSize"].asFloat();
    endSizeVariance = d["finishParticleSizeVariance"].asFloat();
    sourcePosition = Vec2(d["sourcePositionx"].asFloat(), d["sourcePositiony"].asFloat());
    sourcePositionVariance =
        Vec2(d["sourcePositionVariancex"].asFloat(), d["sourcePositionVariancey"].asFloat());
    startSpin = d["rotationStart"].asFloat();
    startSpinVariance = d["rotationStartVariance"].asFloat();
    endSpin = d["rotationEnd"].asFloat();
    endSpinVariance = d["rotationEndVariance"].asFloat();
    mode = d["emitterType"].asInt() == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    const int pt = d["positionType"].asInt(0);
    // The range is checked before the cast, so the switches on this enum see only its known
    // values.
    positionType = (pt >= 0 && pt <= 2) ? ParticlePositionType(pt) : ParticlePositionType::Free;

    gravity = Vec2(d["gravityx"].asFloat(), d["gravityy"].asFloat());
    speed = d["speed"].asFloat();
    speedVariance = d["speedVariance"].asFloat();
    radialAccel = d["radialAcceleration"].asFloat();
    radialAccelVariance = d["radialAccelVariance"].asFloat();
    tangentialAccel = d["tangentialAcceleration"].asFloat();
    tangentialAccelVariance = d["tangentialAccelVariance"].asFloat();
    rotationIsDir = d["rotationIsDir"].asBool();

    // The file's maximum is the radius at birth and its minimum the radius at death, so particles
    // usually spiral inwards.
    startRadius = d["maxRadius"].asFloat();
    startRadiusVariance = d["maxRadiusVariance"].asFloat();
    endRadius = d["minRadius"].asFloat();
    endRadiusVariance = d["minRadiusVariance"].asFloat();
    rotatePerSecond = d["rotatePerSecond"].asFloat();
    rotatePerSecondVariance = d["rotatePerSecondVariance"].asFloat();

    lifespan = std::max(0.0f, d["particleLifespan"].asFloat());
    lifespanVariance = d["particleLifespanVariance"].asFloat();
    // The rate that keeps the system about full: 100 particles living 2 seconds need 50 a second.
    // A zero lifespan would divide by zero, so it uses the count itself.
    emissionRate = lifespan > 0 ? float(maxParticles) / lifespan : float(maxParticles);
    textureFileName = d["textureFileName"].asString();
    // The emission rate is tested as well, since a tiny lifespan can push the division to
    // infinity.
    for (float* f :
         {&angle, &angleVariance, &duration, &startSize, &endSize, &speed, &lifespan, &emissionRate}) {
        if (!std::isfinite(*f)) {
            error = "a number that is not finite";
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto bytes = FileSystem::instance().readBytes(plistFile);  // a missing file is logged there
    if (!bytes) return nullptr;
    Value root;
    if (!PlistParser::parseData(reinterpret_cast<const char*>(bytes->data()), bytes->size(), root, plistFile))
        return nullptr;  // logged by the parser
    ParticleConfig config;
    std::string error;
    if (!config.load(root, error)) {
        logWarn("ParticleSystem: \"%s\" is not a particle file (%s)", plistFile.c_str(), error.c_str());
        return nullptr;
    }

    // The texture: a file next to the property list, or one in the search paths, else the picture
    // embedded in the file (base64, gzipped or zlib-compressed or plain).
    Texture2D* texture = nullptr;
    auto& fs = FileSystem::instance();
    const std::string& name = config.textureFileName;
    bool fileFound = false;
    if (!name.empty()) {
        // Resolved through findFile first, so the directory is where the property list was really
        // found, not just the path the caller gave.
        const std::string dir = directoryOf(fs.findFile(plistFile));
        // The neighbouring file wins over one of the same name in the search paths. An absolute
        // name skips this step.
        if (name[0] != '/' && !dir.empty() && !fs.findFile(dir + name).empty()) {
            // Only chooses the warning further down. A file that is found but does not load still
            // falls back to the embedded picture.
            fileFound = true;
            texture = TextureCache::instance().addImage(dir + name);
        } else if (!fs.findFile(name).empty()) {
            fileFound = true;
            texture = TextureCache::instance().addImage(name);
        }
    }
    const std::string embedded = root["textureImageData"].asString();
    if (!texture && !embedded.empty()) {
        // Keyed by the texture name when there is one, so property lists naming the same texture
        // share one cache entry; otherwise by the property list itself.
        const std::string key = name.empty() ? plistFile + "#textureImageData" : name;
        // A hit spares decoding and inflating the picture again.
        texture = TextureCache::instance().textureForKey(key);
        if (!texture) {
            auto decoded = Base64::decode(embedded);
            std::string why;
            // Bytes that are not compressed go straight to the image decoder. The first test
            // guards against failed base64, which leaves nothing to inspect.
            if (decoded && (Inflater::isGzip(decoded->data(), decoded->size()) ||
                            Inflater::isZlib(decoded->data(), decoded->size()))) {
                // A failed inflate empties decoded and may leave its reason in why for the warning
                // below.
                decoded = Inflater::inflate(*decoded, &why);
            }
            Image image;
            if (!decoded) {
                logWarn("ParticleSystem: \"%s\" has a damaged embedded texture%s%s", plistFile.c_str(),
                        why.empty() ? "" : ": ", why.c_str());
            } else if (decodeImage(decoded->data(), decoded->size(), image,
                                   (plistFile + " embedded texture").c_str())) {
                texture = TextureCache::instance().addImage(std::move(image), key);
            }
        }
    }
    // The picture file is only probed for above (the pack's plists may name an absent file on
    // purpose and embed the picture instead), so a file that is neither there nor embedded is named
    // here; one that is there but broken was named by the decoder.
    if (!texture && !name.empty() && !fileFound)
        logWarn(
            "ParticleSystem: \"%s\" has no usable texture (\"%s\" not found, none embedded); its particles "
            "are not drawn",
            plistFile.c_str(), name.c_str());
    else if (!texture)
        logWarn("ParticleSystem: \"%s\" has no usable texture; its particles are not drawn",
                plistFile.c_str());

    ParticleSystem* ps = createWithConfig(config, texture);
    // Only this route applies the file's source position; callers of createWithConfig place the
    // system themselves.
    if (ps) ps->setPosition(config.sourcePosition);
    return ps;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* ps = new ParticleSystem();
    if (!ps->initWithConfig(config, texture)) {
        delete ps;
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    config_ = config;
    // Repeated here because a config need not come from load.
    config_.maxParticles = std::clamp(config_.maxParticles, 1u, kMaxParticlesLimit);
    // May be null: the particles are still simulated, and draw returns early.
    texture_ = texture;
    // Capped so a very large limit does not claim all its memory up front; the vector grows if it
    // needs more.
    particles_.reserve(std::min(config_.maxParticles, 4096u));
    // Off stage this starts paused and onEnter resumes it. Node::cleanup cancels it.
    scheduleUpdate();
    return true;
}

// Shrinking drops particles from the end of the list at once. The emission rate stays as it was.
void ParticleSystem::setTotalParticles(unsigned n) {
    config_.maxParticles = std::clamp(n, 1u, kMaxParticlesLimit);
    if (particles_.size() > config_.maxParticles) particles_.resize(config_.maxParticles);
}

// Ends emission only; particles already in the air live out their time.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Also restarts a stopped system, and removes the live particles at once.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

Vec2 ParticleSystem::emitterReference() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            // The node's origin in world space, so particles stay behind when the emitter or any
            // ancestor moves.
            return convertToWorldSpace(Vec2());
        case ParticlePositionType::Relative:
            // The position within the parent, so particles follow the parent's movement but not
            // the emitter's own.
            return getPosition();
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2();
}

void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    // A lifespan of 2 with variance 0.5 gives 1.5 to 2.5 seconds.
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * rnd());
    // Besides skipping a particle that would die at once, this keeps the divisions by life below
    // from dividing by zero.
    if (p.timeToLive <= 0) return;
    // An offset from the emitter, not a place in the world. Radius mode replaces it below.
    p.pos = Vec2(c.sourcePositionVariance.x * rnd(), c.sourcePositionVariance.y * rnd());
    p.startPos = emitterReference();

    // Each channel draws its own random number, and both ends are clamped so the fade between them
    // stays in range.
    auto channel = [](float base, float var) { return clamp01(base + var * rnd()); };
    Color4F start(
        channel(c.startColor.r, c.startColorVariance.r), channel(c.startColor.g, c.startColorVariance.g),
        channel(c.startColor.b, c.startColorVariance.b), channel(c.startColor.a, c.startColorVariance.a));
    Color4F end(channel(c.endColor.r, c.endColorVariance.r), channel(c.endColor.g, c.endColorVariance.g),
                channel(c.endColor.b, c.endColorVariance.b), channel(c.endColor.a, c.endColorVariance.a));
    const float life = p.timeToLive;
    p.color = start;
    // Changes are stored per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);

    const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * rnd());
    p.size = startSize;
    // This value is a marker, not a size, so it is compared before any variance is added.
    if (c.endSize == ParticleConfig::kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * rnd());
        p.deltaSize = (endSize - startSize) / life;
    }
    const float startSpin = c.startSpin + c.startSpinVariance * rnd();
    const float endSpin = c.endSpin + c.endSpinVariance * rnd();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    const float a = degreesToRadians(c.angle + c.angleVariance * rnd());
    if (c.mode == ParticleEmitterMode::Gravity) {
        const float s = c.speed + c.speedVariance * rnd();
        // In gravity mode dir is a velocity: angle 90 and speed 100 give about (0, 100).
        p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
        p.radialAccel = c.radialAccel + c.radialAccelVariance * rnd();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * rnd();
        // atan2 measures counter-clockwise and rotation is clockwise, hence the minus: a particle
        // heading straight up gets -90. This replaces the start spin, while deltaRotation still
        // applies.
        if (c.rotationIsDir) p.rotation = -radiansToDegrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * rnd();
        if (c.endRadius == ParticleConfig::kStartRadiusEqualToEndRadius) {
            p.deltaRadius = 0;
        } else {
            // The end radius gets its own variance, and the start radius already drawn is
            // subtracted to give the change per second.
            p.deltaRadius = (c.endRadius + c.endRadiusVariance * rnd() - p.radius) / life;
        }
        p.angle = a;
        // Holds radians per second despite its name, because update adds it to an angle in
        // radians.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * rnd());
        // The minus signs put the particle opposite its angle: angle 0 and radius 50 give (-50,
        // 0). update uses the same formula, so the path has no jump on the first frame.
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // A negative or non-finite step would spoil every particle's state for good. Zero is let
    // through.
    if (dt < 0 || !std::isfinite(dt)) return;
    if (active_ && config_.emissionRate > 0) {
        // Seconds per particle. At 50 a second this is 0.02, so a step of 0.05 emits two and
        // carries about 0.01 over to the next frame.
        const float rate = 1.0f / config_.emissionRate;
        if (particles_.size() < config_.maxParticles) emitCounter_ += dt;
        while (particles_.size() < config_.maxParticles && emitCounter_ > rate) {
            addParticle();
            // Deducted even when addParticle made nothing because the lifetime came out as zero,
            // so the loop still ends.
            emitCounter_ -= rate;
        }
        // A full system saves up no time; otherwise the first free places would be filled in a
        // burst.
        if (particles_.size() >= config_.maxParticles) emitCounter_ = 0;
        elapsed_ += dt;
        if (config_.duration != ParticleConfig::kDurationInfinity && config_.duration < elapsed_)
            stopSystem();
    }

    const bool gravity = config_.mode == ParticleEmitterMode::Gravity;
    // A dead particle is overwritten by the last one and the index stays put, so the moved
    // particle is still handled this frame. Draw order is therefore not birth order.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        // Particles emitted in this same call are aged and moved by the full step too.
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (gravity) {
            Vec2 radial;
            const float len = p.pos.length();
            // At the emitter itself there is no outward direction; both accelerations are then
            // zero and a division by zero is avoided.
            if (len > 0) radial = p.pos / len;
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            radial = radial * p.radialAccel;
            tangential = tangential * p.tangentialAccel;
            p.dir += (radial + tangential + config_.gravity) * dt;
            // Uses the velocity just updated, so acceleration already affects the position in this
            // step.
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Must stay the last statement, because leaving the parent may destroy this object.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || particles_.empty()) return;
    AffineTransform worldToNode;
    Vec2 reference;
    if (config_.positionType == ParticlePositionType::Free)
        worldToNode = nodeToWorldTransform().inverted();
    else if (config_.positionType == ParticlePositionType::Relative)
        reference = getPosition();
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    auto byte = [](float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); };
    auto centreOf = [&](const Particle& p) {
        switch (config_.positionType) {
            case ParticlePositionType::Free:
                // For an unturned, unscaled node born at world x 100 and now at 130, a particle
                // with no offset gets local x -30 and so stays put on screen.
                return worldToNode.apply(p.startPos + p.pos);
            case ParticlePositionType::Relative:
                return p.pos + p.startPos - reference;
            case ParticlePositionType::Grouped:
                break;
        }
        return p.pos;
    };
    // Each particle is culled on its own: a system parked off the target sends nothing, one half
    // on it sends the half, and a particle faded to nothing is left out. A box holding every
    // particle's quad (a turned square reaches half its side times the square root of two from its
    // centre; a unit more for rounding) answers for all of them when it lies wholly off or on.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, reach = 0;
    bool first = true, unknown = false;
    for (const Particle& p : particles_) {
        const Vec2 c = centreOf(p);
        x0 = first ? c.x : std::min(x0, c.x);
        x1 = first ? c.x : std::max(x1, c.x);
        y0 = first ? c.y : std::min(y0, c.y);
        y1 = first ? c.y : std::max(y1, c.y);
        reach = std::max(reach, std::fabs(p.size) * 0.7072f);
        // Comparisons with NaN would leave the box meaningless, so both whole-system shortcuts are
        // turned off and each quad is judged alone.
        if (std::isnan(c.x) || std::isnan(c.y) || std::isnan(p.size)) unknown = true;  // drawn as it is
        first = false;
    }
    // All four corners are needed, since a turned node can make any of them the extreme one.
    const Vec2 corners[4] = {
        nodeToWorld.apply(Vec2(x0 - reach, y0 - reach)), nodeToWorld.apply(Vec2(x1 + reach, y0 - reach)),
        nodeToWorld.apply(Vec2(x0 - reach, y1 + reach)), nodeToWorld.apply(Vec2(x1 + reach, y1 + reach))};
    float wx0 = corners[0].x, wx1 = wx0, wy0 = corners[0].y, wy1 = wy0;
    for (const Vec2& c : corners) {
        wx0 = std::min(wx0, c.x);
        wx1 = std::max(wx1, c.x);
        wy0 = std::min(wy0, c.y);
        wy1 = std::max(wy1, c.y);
    }
    const Rect all(wx0 - 1, wy0 - 1, wx1 - wx0 + 2, wy1 - wy0 + 2);
    if (!unknown && renderer.culls(all)) return;
    const bool noneCulled = !unknown && renderer.cullsNothingIn(all);
    // When nothing is culled and the renderer only counts, an empty quad gives the same tally
    // without the trigonometry.
    const bool counted = noneCulled && renderer.onlyCounts();
    // Zero alpha leaves the target unchanged only under some blend functions, so the blend is
    // asked first.
    const bool skipTransparent = config_.blend.transparentLeavesTarget() && renderer.isCulling();
    for (const Particle& p : particles_) {
        const uint8_t alpha = byte(p.color.a);
        if (alpha == 0 && skipTransparent) continue;
        if (counted) {
            renderer.drawQuad(texture_.get(), Quad{}, config_.blend);
            continue;
        }
        const Vec2 centre = centreOf(p);
        const float h = p.size * 0.5f;
        const float r = degreesToRadians(p.rotation);
        const float cr = std::cos(r), sr = std::sin(r);
        // Clockwise rotation, y up.
        auto corner = [&](float x, float y) {
            return nodeToWorld.apply(Vec2(centre.x + x * cr + y * sr, centre.y - x * sr + y * cr));
        };
        const Color4B col(byte(p.color.r), byte(p.color.g), byte(p.color.b), alpha);
        Quad q;
        // The bottom corners take v = 1 because pictures are stored top row first.
        q.bl = Vertex{corner(-h, -h), {0, 1}, col};
        q.br = Vertex{corner(h, -h), {1, 1}, col};
        q.tl = Vertex{corner(-h, h), {0, 0}, col};
        q.tr = Vertex{corner(h, h), {1, 0}, col};
        // Skipped when the whole box was already found to be inside.
        if (!noneCulled && renderer.culls(q.bounds())) continue;
        renderer.drawQuad(texture_.get(), q, config_.blend);
    }
}

}  // namespace vx
