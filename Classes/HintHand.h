#pragma once
// The ghost hand: a translucent hand in the Director's overlay, above every scene, that shows a
// child who cannot read what to touch next. HintCoach says when and where; the running scene's
// plan (SceneHints) says what. The hand hears every touch first and takes none: it is the overlay
// dispatcher's first targeted delegate, claiming each touch to hear its moves and end but
// swallowing none, so the camera's button (which swallows what it claims) and then the scene get
// every touch as if the hand were not there. Any touch hides it, the camera's included. It makes
// no sound, and its picture is loaded only when it first shows.
#include <limits>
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
    // Its place among the overlay's touch delegates: ahead of all.
    static constexpr int kTouchPriority = std::numeric_limits<int>::min();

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

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;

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
