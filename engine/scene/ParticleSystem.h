#pragma once
// Point-sprite particles, loaded from the standard particle property list (the keys particle
// editors write) or configured in code. Every particle is a textured quad; a system is one
// texture and one blend function, so it draws in one call.
//
// Modes: gravity (speed along an angle, gravity, radial and tangential acceleration) or radius
// (particles circle the emitter from a start radius to an end radius at some degrees per second).
// Every quantity has a variance v: the value used is base + v * r, r uniform in [-1, 1), drawn
// from the engine's seeded Random.
//
// Emission: emissionRate particles per second (maxParticles / lifespan when loaded from a file),
// for `duration` seconds (-1: endless). Position types: Free (particles stay where they were
// emitted in the world when the emitter moves), Relative (they follow the emitter's parent but
// not the emitter), Grouped (they move with the emitter).
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace vx {

enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
    static constexpr float kDurationInfinity = -1;
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    unsigned maxParticles = 100;
    float duration = kDurationInfinity;
    float emissionRate = 10;  // per second
    ParticleEmitterMode mode = ParticleEmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    BlendFunc blend = BlendFunc::alphaBlend();
    Vec2 sourcePosition, sourcePositionVariance;
    float angle = 90, angleVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startSize = 16, startSizeVariance = 0;
    float endSize = kStartSizeEqualToEndSize, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;
    // Radius mode
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = kStartRadiusEqualToEndRadius, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string textureFileName;

    // Reads the property-list keys; false (with the reason) when the tree is no particle file.
    bool load(const Value& dict, std::string& error);
};

class ParticleSystem : public Node {
  public:
    // From a particle property-list file. Null, with one log line, when it is missing, malformed or
    // truncated. A missing texture is logged and the system still runs (drawing nothing).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);
    const char* typeName() const override { return "ParticleSystem"; }

    const ParticleConfig& config() const { return config_; }
    ParticleConfig& mutableConfig() { return config_; }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setEmissionRate(float rate) { config_.emissionRate = rate; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setDuration(float duration) { config_.duration = duration; }
    float getDuration() const { return config_.duration; }
    void setTotalParticles(unsigned n);
    unsigned getTotalParticles() const { return config_.maxParticles; }
    // Removes itself from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Stops emitting; live particles play out.
    void stopSystem();
    // Starts again from nothing.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particles_.size() >= config_.maxParticles; }
    unsigned activeParticleCount() const { return unsigned(particles_.size()); }
    unsigned getParticleCount() const { return activeParticleCount(); }
    float getElapsed() const { return elapsed_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);
    void addParticle();
    Vec2 emitterReference() const;

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

}  // namespace vx
