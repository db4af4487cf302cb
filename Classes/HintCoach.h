#pragma once
// When the ghost hand shows and where it is at each moment: plain logic over time, touches and
// the scene's plan, so tests can drive it frame by frame without drawing anything (HintHand draws
// what it says).
//
// After kIdleSeconds with no finger down and no tool held, the hand shows the scene's plan: it
// fades in on the first gesture's node, presses, glides (or only lets go, for a tap), travels to
// the next gesture's node, and fades out after the last. Any touch hides it at once and starts the
// wait again. The same step shown kShowingsInRow times in a row makes every later showing of it
// wait kRestSeconds instead, so the hand never nags; a new step, or a new scene, starts the count
// again.
#include <string>

#include "HintPlan.h"
#include "engine/base/Geometry.h"

class HintCoach {
  public:
    // The one place the timing is set.
    static constexpr float kIdleSeconds = 4;
    static constexpr float kRestSeconds = 15;
    static constexpr int kShowingsInRow = 3;

    // How long each part of a showing takes.
    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kGlideSeconds = 1.2f;
    static constexpr float kLiftSeconds = 0.25f;
    static constexpr float kTravelSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;

    enum class Phase {
        Hidden,  // waiting
        Appear,  // fading in over the gesture's node
        Press,   // pressing down on it
        Glide,   // holding on and gliding to where it acts
        Lift,    // letting go
        Travel,  // lifted, on its way to the next gesture's node
        Fade,    // fading out after the last gesture
    };
    static const char* phaseName(Phase phase);

    struct Pose {
        Phase phase = Phase::Hidden;
        int gesture = 0;    // index into the plan being shown
        vx::Vec2 at;        // the fingertip, window point
        float opacity = 0;  // 0..1
        float pressed = 0;  // 0 lifted .. 1 pressed down
    };

    // One frame of `dt` seconds. `plan` is what the scene would show now (empty: nothing; the wait
    // starts again). `blocked`: a finger is down or a tool is held; the hand stays away and the
    // wait starts again.
    void advance(float dt, const HintPlan& plan, bool blocked);
    // Any touch: the hand goes at once and the wait starts again.
    void touched();
    // A new scene: the count of showings in a row starts again, the wait too.
    void restart();

    const Pose& pose() const { return pose_; }
    bool shown() const { return pose_.phase != Phase::Hidden; }
    // The plan being shown; empty while hidden.
    const HintPlan& showing() const { return showing_; }
    // Seconds waited so far with nothing happening, and how long `plan` would have to wait.
    float idle() const { return idle_; }
    float waitFor(const HintPlan& plan) const;
    // Showings of `lastStep()` in a row so far.
    int inRow() const { return inRow_; }
    const std::string& lastStep() const { return lastStep_; }
    // How long the whole showing of `plan` takes.
    static float duration(const HintPlan& plan);

  private:
    void start(const HintPlan& plan);
    void hide();
    // Where the hand is `t` seconds into the showing.
    Pose poseAt(float t) const;

    Pose pose_;
    HintPlan showing_;
    float idle_ = 0;
    float elapsed_ = 0;  // into the showing
    std::string lastStep_;
    int inRow_ = 0;
};
