#pragma once
// The fixed 768 x 1024 portrait design space the scenes are laid out in, the scaled and named
// pictures and particles the scenes place in it, and the host-driven view scale of a single scene
// layer.
//
// A design point (X, Y) lands at window position ((W / 768) * X, (H * 0.0009765625) * Y), W x H
// being the size the Director reports (exactly 768 x 1024 under the launch configuration, where
// every scale is 1). The arithmetic is single precision, in that order, as the scenes compute it.
#include <string>

#include "engine/base/Geometry.h"

namespace vx {
class Node;
class ParticleSystem;
}  // namespace vx
class TIVImage;

class DesignSpace {
  public:
    static float scaleX();     // W / 768
    static float scaleY();     // H * 0.0009765625
    static float scaleMean();  // (scaleX + scaleY) / 2
    static vx::Vec2 point(float x, float y);

    // The scenes' pictures: `file` at window point `at`, scaled sx by sy, named `name`, added to
    // `parent` (when given) at z. Null, with nothing added, when the file is missing (the engine
    // logs it).
    static TIVImage* addPicture(vx::Node* parent, const char* file, vx::Vec2 at, float sx, float sy, int z,
                                const std::string& name);
    // The same for a particle system from a particle file.
    static vx::ParticleSystem* addParticle(vx::Node* parent, const char* file, vx::Vec2 at, float sx,
                                           float sy, int z, const std::string& name);

    // The scene layers' own pair (ScaleMyView_Init / ScaleMyView), which no flow calls: the layer
    // goes to vertical scale |trunc(ScalePixels)| / 100, the stored percentage minus one.
    // At once, pivot at the bottom centre; clears IsScaleWithAnimation.
    static void scaleLayerAtOnce(vx::Node* layer);
    // Only while IsScaleWithAnimation is set: a 0.5 s scale about `anchor`; clears the flag.
    static void scaleLayerAnimated(vx::Node* layer, const vx::Vec2& anchor);
};
