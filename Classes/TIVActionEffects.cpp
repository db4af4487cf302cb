/*
 * Turns an effect code into one engine action and starts it on a node. The overloads for sprites,
 * menu items and menus fill in a missing delay or duration with 0 and pass on to run, which reads
 * the window size and the node's position, picks the action in a switch and runs it. Entry moves
 * displace the node by one window and bring it back, exits send it one window away, and the scale
 * effects use absolute scales. Earlier actions are not stopped here, so a call made during a move
 * takes the position of that moment as home.
 */
#include "TIVActionEffects.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace {

// The shake's targets in design units, relative to where the node stood; the last brings it home.
constexpr float kShakeOffsets[16][2] = {
    {3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0},
};
// Seconds per shake target, so the 16 targets take 0.48 s after the delay.
constexpr float kShakeStep = 0.03f;

// Joins the wait and the action into one sequence, so the node is given a single action to run;
// the trailing null ends the variadic list.
vx::FiniteTimeAction* afterDelay(float delay, vx::FiniteTimeAction* action) {
    return vx::Sequence::create(vx::DelayTime::create(delay), action, nullptr);
}

}  // namespace

void TIVActionEffects::run(vx::Node* node, float duration, float delay, ActionEffects effect) {
    // This test comes before anything moves, so a rejected call leaves the node untouched.
    if (!node || effect < EntryFromTop || effect > EntryBreathe) return;

    const vx::Size win = vx::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    const float sx = W / 768.0f;
    const float sy = H / 1024.0f;
    // The uniform scale is the mean of the axis ratios: a 1536 by 1024 window has sx 2 and sy 1,
    // so s is 1.5.
    const float s = (sx + sy) / 2.0f;
    const float x = node->getPositionX(), y = node->getPositionY();
    // Captured before any case moves the node, because the entry moves must end here.
    const vx::Vec2 home(x, y);

    vx::FiniteTimeAction* action = nullptr;
    switch (effect) {
        case EntryFromTop:
            // The jump happens at once and not after the delay, so the node waits one window
            // height up until its move begins.
            node->setPosition(x, y + H);
            action = afterDelay(delay, vx::EaseBackOut::create(vx::MoveTo::create(duration, home)));
            break;
        case EntryFromBottom:
            node->setPosition(x, y - H);
            action = afterDelay(delay, vx::EaseBackOut::create(vx::MoveTo::create(duration, home)));
            break;
        case EntryFromLeft:
            node->setPosition(x - W, y);
            action = afterDelay(delay, vx::EaseBackOut::create(vx::MoveTo::create(duration, home)));
            break;
        case EntryFromRightBounce:
            node->setPosition(x + W, y);
            // Lands with a bounce, where the back-out ease of the other entries overshoots home
            // and settles.
            action = afterDelay(delay, vx::EaseBounceOut::create(vx::MoveTo::create(duration, home)));
            break;
        case ExitToTop:
            // An exit leaves the node in place until the delay is over, and the back-in ease then
            // draws it slightly the other way first. Nothing here removes or hides the node once
            // it has left.
            action =
                afterDelay(delay, vx::EaseBackIn::create(vx::MoveTo::create(duration, vx::Vec2(x, y + H))));
            break;
        case ExitToBottom:
            action =
                afterDelay(delay, vx::EaseBackIn::create(vx::MoveTo::create(duration, vx::Vec2(x, y - H))));
            break;
        case ExitToLeft:
            action =
                afterDelay(delay, vx::EaseBackIn::create(vx::MoveTo::create(duration, vx::Vec2(x - W, y))));
            break;
        case ExitToRight:
            action =
                afterDelay(delay, vx::EaseBackIn::create(vx::MoveTo::create(duration, vx::Vec2(x + W, y))));
            break;
        case EntryPulse:
            // Both targets replace the node's own scale: with s at 1.5 it goes to 1.2 and ends at
            // 1.5, whatever it was before.
            action =
                vx::Sequence::create(vx::DelayTime::create(delay), vx::ScaleTo::create(duration, 0.8f * s),
                                     vx::ScaleTo::create(duration, s), nullptr);
            break;
        case EntryShake: {
            // The duration is not used: the shake always lasts 16 steps of 0.03 s.
            vx::Array* steps = vx::Array::create();
            steps->addObject(vx::DelayTime::create(delay));
            // Each target is home plus an offset, so the steps do not accumulate: with sx 2 and sy
            // 1, a node at (100, 200) goes to (106, 203), then to (100, 196).
            for (const auto& d : kShakeOffsets)
                steps->addObject(vx::MoveTo::create(kShakeStep, vx::Vec2(x + d[0] * sx, y + d[1] * sy)));
            action = vx::Sequence::create(steps);
            break;
        }
        case EntryBreathe:
            // The delay is not used.
            action = vx::Sequence::create(vx::ScaleTo::create(duration, 0.9f * s, s),
                                          vx::ScaleTo::create(duration, s, 0.9f * s), nullptr);
            break;
    }
    if (action) node->runAction(action);
}

void TIVActionEffects::TIVEntryAction(vx::Sprite* node, float duration, float delay, ActionEffects effect) {
    run(node, duration, delay, effect);
}
void TIVActionEffects::TIVEntryAction(vx::Sprite* node, float duration, ActionEffects effect) {
    run(node, duration, 0, effect);
}
// With both times 0 the effect has no visible run, apart from the shake, which keeps its own step
// time.
void TIVActionEffects::TIVEntryAction(vx::Sprite* node, ActionEffects effect) {
    run(node, 0, 0, effect);
}

void TIVActionEffects::TIVEntryAction(vx::MenuItem* node, float duration, float delay, ActionEffects effect) {
    run(node, duration, delay, effect);
}
void TIVActionEffects::TIVEntryAction(vx::MenuItem* node, float duration, ActionEffects effect) {
    run(node, duration, 0, effect);
}
void TIVActionEffects::TIVEntryAction(vx::MenuItem* node, ActionEffects effect) {
    run(node, 0, 0, effect);
}

void TIVActionEffects::TIVEntryAction(vx::Menu* node, float duration, float delay, ActionEffects effect) {
    run(node, duration, delay, effect);
}
void TIVActionEffects::TIVEntryAction(vx::Menu* node, float duration, ActionEffects effect) {
    run(node, duration, 0, effect);
}
void TIVActionEffects::TIVEntryAction(vx::Menu* node, ActionEffects effect) {
    run(node, 0, 0, effect);
}
