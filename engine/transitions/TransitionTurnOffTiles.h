#pragma once
// The out scene's tiles switch off one by one in a random order (from the engine's seeded
// generator, drawn when the transition starts), uncovering the in scene.
#include <vector>

#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionTurnOffTiles : public TransitionScene {
  public:
    static TransitionTurnOffTiles* create(float duration, Scene* scene) {
        return make<TransitionTurnOffTiles>(duration, scene);
    }
    static constexpr const char* kName = "TransitionTurnOffTiles";
    const char* typeName() const override { return kName; }

  protected:
    void start() override;
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    int cols_ = 1, rows_ = 1;
    std::vector<unsigned> offAt_;  // per tile: its place in the switching-off order
};

}  // namespace vx
