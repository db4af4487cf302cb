/*
 * Maps the progress t of an interval to a frame index and touches the sprite only when that index
 * changes. startWithTarget() resets the state left by an earlier run and may save the current
 * frame, update() picks frames, and stop() puts the saved one back. clone() shares the same
 * Animation object, while reverse() builds a new one over the same frames.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace vx {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        logWarn("Animate: no animation");
        return nullptr;
    }
    auto* a = new Animate(animation);
    a->autorelease();
    return a;
}

Animate::Animate(Animation* animation) : animation_(animation) {
    // Fixed here once, so a delay or frame added to the animation later does not change the
    // length. A loop count of 0 plays as 1, as in update().
    duration_ = animation->getDuration() * float(std::max(1u, animation->getLoops()));
}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update() sets a frame even on a restarted action.
    shown_ = -1;
    originalFrame_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        logWarn("Animate: the target is not a sprite; nothing is shown");
        return;
    }
    if (animation_->getRestoreOriginalFrame()) originalFrame_ = sprite->displayFrame();
}

void Animate::stop() {
    if (originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(originalFrame_.get());
        originalFrame_ = nullptr;
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const int n = int(frames.size());
    const double loops = double(std::max(1u, animation_->getLoops()));
    int index = n - 1;
    if (t < 1.0f) {
        // With 4 frames and 2 loops, t = 0.625 gives pos 1.25, inLoop 0.25 and index 1. At t = 1
        // inLoop would wrap to 0 and show the first frame, hence the branch.
        const double pos = std::max(0.0, double(t)) * loops;
        const double inLoop = pos - std::floor(pos);
        // A hair of slack so a step landing on a frame boundary shows the new frame.
        index = std::min(n - 1, int(inLoop * double(n) + 1e-6));
    }
    if (index == shown_) return;
    shown_ = index;
    sprite->setDisplayFrame(frames[size_t(index)].get());
}

Animate* Animate::clone() const {
    return create(animation_.get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back(it->get());
    Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    // create() has no parameter for this flag, so it is copied separately.
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace vx
