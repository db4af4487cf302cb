#pragma once
// The out scene breaks into tiles that shrink away in a wave, uncovering the in scene. The four
// tile fades differ only in where the wave runs.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionTileFade : public TransitionScene {
  public:
    // Where the wave runs: towards the top right (from the bottom-left corner), towards the bottom
    // left, upwards, downwards.
    enum class Wave { TopRight, BottomLeft, Up, Down };
    static TransitionTileFade* create(float duration, Scene* scene, Wave wave);
    static constexpr const char* name(Wave wave) {
        constexpr const char* kNames[] = {"TransitionFadeTR", "TransitionFadeBL", "TransitionFadeUp",
                                          "TransitionFadeDown"};
        return kNames[int(wave)];
    }
    const char* typeName() const override { return name(wave_); }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    // When a tile goes, from 0 (first) to 1 (last), for the tile centre (u, v) in the unit square.
    float order(float u, float v) const;

    Wave wave_ = Wave::TopRight;
};

}  // namespace vx
