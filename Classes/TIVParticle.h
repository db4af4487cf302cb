#pragma once
// Particle effects loaded from property-list files.
namespace vx {
class Node;
class ParticleSystem;
}  // namespace vx

class TIVParticle {
  public:
    // A particle system from the file at (x, y), added to `parent` with z-order 0; null (nothing
    // attached) when the file cannot be loaded.
    static vx::ParticleSystem* particleAdd(vx::Node* parent, const char* file, float x, float y);
    // Not supported: reports it through the toolkit assertion and changes nothing.
    static void particleChange(const char* file);
};
