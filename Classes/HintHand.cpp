/*
 * Connects the coach to the engine. Each frame update() gives it the running scene's plan and
 * whether something blocks the hand, then show() copies the resulting pose to the sprite. The
 * touch callbacks keep down_, which feeds that blocked flag, and hide the hand without waiting for
 * the next frame. Entering the stage registers for touches and updates; leaving it undoes both.
 */
#include "HintHand.h"

#include "SceneHints.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

bool g_enabled = true;

// Its node name in the overlay.
constexpr const char* kName = "hintHand";

}  // namespace

void HintHand::setEnabled(bool enabled) {
    g_enabled = enabled;
}

bool HintHand::enabled() {
    return g_enabled;
}

HintHand* HintHand::create() {
    auto* hand = new HintHand();
    if (!hand->init()) {
        delete hand;
        return nullptr;
    }
    hand->autorelease();
    return hand;
}

HintHand* HintHand::installed() {
    vx::Node* overlay = vx::Director::instance().findOverlay();
    return overlay ? dynamic_cast<HintHand*>(overlay->getChildByName(kName)) : nullptr;
}

// Calling it again returns the same hand. It doesn't look at enabled(); that is up to the caller.
HintHand* HintHand::install() {
    if (HintHand* there = installed()) return there;
    HintHand* hand = create();
    if (!hand) return nullptr;
    hand->setName(kName);
    vx::Director::instance().getOverlay()->addChild(hand);
    return hand;
}

void HintHand::onEnter() {
    vx::Node::onEnter();
    vx::Director::instance().getOverlayTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    scheduleUpdate();
}

void HintHand::onExit() {
    vx::Director::instance().getOverlayTouchDispatcher()->removeDelegate(this);
    unscheduleUpdate();
    vx::Node::onExit();
}

void HintHand::update(float dt) {
    const vx::Scene* running = vx::Director::instance().getRunningScene();
    // Checked before the plan is chosen, so a showing from the old scene ends here and the new
    // scene is asked in the same frame.
    if (running != scene_) {
        scene_ = running;
        coach_.restart();
    }
    const bool blocked = !down_.empty() || SceneHints::busy(running);
    // While the hand shows, the plan it shows stays; only a waiting hand asks the scene for one.
    static const HintPlan kShowing;
    // The coach doesn't read the plan while showing, so an empty one will do.
    coach_.advance(dt, coach_.shown() ? kShowing : SceneHints::planFor(running), blocked);
    show();
}

void HintHand::show() {
    const HintCoach::Pose& pose = coach_.pose();
    // pictureMissing_ keeps a failed load from being tried again every frame.
    if (coach_.shown() && !hand_ && !pictureMissing_) {
        hand_ = vx::Sprite::create(kPicture);
        if (hand_) {
            hand_->setName("hand");
            hand_->setAnchorPoint(vx::Vec2(kFingertipX, kFingertipY));
            addChild(hand_);
        } else {
            pictureMissing_ = true;
        }
    }
    if (!hand_) return;
    hand_->setVisible(coach_.shown());
    if (!coach_.shown()) return;
    hand_->setPosition(pose.at);
    // Adding 0.5 rounds to nearest: opacity 0.25 gives 47.5 + 0.5 = 48.
    hand_->setOpacity(static_cast<uint8_t>(pose.opacity * kOpacity + 0.5f));
    // Half pressed gives 1 - 0.15 * 0.5 = 0.925.
    hand_->setScale(1 - (1 - kPressedScale) * pose.pressed);
}

void HintHand::touched() {
    coach_.touched();
    show();
}

// Claimed so its moves and end come here too; not swallowed, so it goes on as it came.
bool HintHand::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    // Kept by id, so with two fingers down, lifting one still leaves the hand blocked.
    down_.insert(touch->getId());
    touched();
    return true;
}

void HintHand::ccTouchMoved(vx::Touch*, vx::Event*) {
    touched();
}

void HintHand::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    down_.erase(touch->getId());
    touched();
}

// The id must go here too, or down_ would never empty and the hand would stay away.
void HintHand::ccTouchCancelled(vx::Touch* touch, vx::Event* event) {
    ccTouchEnded(touch, event);
}
