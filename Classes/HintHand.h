#pragma once
// The ghost hand: a translucent hand in the Director's overlay, above every scene, that shows a
// child who cannot read what to touch next. HintCoach says when and where; the running scene's
// plan (SceneHints) says what. The hand only watches touches on their way to the scene (a standard
// delegate of the overlay's dispatcher, which never claims one), so every touch reaches the game
// as if the hand were not there, and hides it. It makes no sound, and its picture is loaded only
// when it first shows.
#include <set>
#include <vector>

#include "HintCoach.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace vx {
class Scene;
class Sprite;
}  // namespace vx

class HintHand : public vx::Node, public vx::TouchDelegate {
  public:
    static constexpr const char* kPicture = "hint-hand.png";
    // Where the fingertip is in the picture (the anchor the hand is placed by).
    static constexpr float kFingertipX = 0.30f, kFingertipY = 0.95f;
    // Its opacity at the fullest, of 255: translucent over the scene.
    static constexpr float kOpacity = 190;
    // How far a press shrinks it.
    static constexpr float kPressedScale = 0.85f;

    // Whether launching the game puts the hand in the overlay: on unless the host turns it off
    // (before it launches the game).
    static void setEnabled(bool enabled);
    static bool enabled();

    // Puts a hand in the Director's overlay, or finds the one there.
    static HintHand* install();
    // The hand in the overlay, or null.
    static HintHand* installed();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    const HintCoach& coach() const { return coach_; }
    // The picture, once it has shown (null before, or when its file is missing).
    const vx::Sprite* picture() const { return hand_; }

    void ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesCancelled(const std::vector<vx::Touch*>& touches, vx::Event* event) override;

  private:
    static HintHand* create();
    void touched();
    void show();

    HintCoach coach_;
    vx::Sprite* hand_ = nullptr;        // a child, made on the first showing
    bool pictureMissing_ = false;       // logged once; the hand then stays unseen
    const vx::Scene* scene_ = nullptr;  // the running scene last seen; compared, never used
    std::set<int> down_;                // touch ids down
};
