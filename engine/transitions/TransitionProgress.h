#pragma once
// The progress wipes: one scene is drawn as a progress timer over the other. The general form
// (Wipe::None) has no wipe shape of its own and simply shows the in scene; the named wipes give
// the shape.
#include "engine/scene/ProgressTimer.h"
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionProgress : public TransitionScene {
  public:
    // Horizontal: uncovered from the left edge; vertical: from the top edge; in-out: the in scene
    // grows out of the centre; out-in: the out scene shrinks into it; radial: a hand sweeping
    // from twelve o'clock, clockwise or counter-clockwise.
    enum class Wipe { None, Horizontal, InOut, OutIn, RadialCCW, RadialCW, Vertical };
    static TransitionProgress* create(float duration, Scene* scene) {
        return create(duration, scene, Wipe::None);
    }
    static TransitionProgress* create(float duration, Scene* scene, Wipe wipe);
    static constexpr const char* name(Wipe wipe) { return kShapes[int(wipe)].name; }
    const char* typeName() const override { return name(wipe_); }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    struct Shape {
        const char* name;
        ProgressTimerType type;
        Vec2 midpoint;
        Vec2 barChangeRate;
        bool reverse;
        // True: the out scene is the timer, going 100 -> 0 over the in scene; false: the in scene
        // is, going 0 -> 100 over the out scene.
        bool outIsTimer;
    };
    static constexpr Shape kShapes[] = {
        {"TransitionProgress", ProgressTimerType::Bar, {0.5f, 0.5f}, {1, 1}, false, true},
        {"TransitionProgressHorizontal", ProgressTimerType::Bar, {1, 0}, {1, 0}, false, true},
        {"TransitionProgressInOut", ProgressTimerType::Bar, {0.5f, 0.5f}, {1, 1}, false, false},
        {"TransitionProgressOutIn", ProgressTimerType::Bar, {0.5f, 0.5f}, {1, 1}, false, true},
        {"TransitionProgressRadialCCW", ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, false, true},
        {"TransitionProgressRadialCW", ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, true, true},
        {"TransitionProgressVertical", ProgressTimerType::Bar, {0, 0}, {0, 1}, false, true},
    };

    Wipe wipe_ = Wipe::None;
};

}  // namespace vx
