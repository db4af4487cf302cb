/*
 * Builds an engine animation from a list of file names and wraps it in an action.
 */
#include "TIVFrameAnimation.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

vx::Action* TIVFrameAnimation::applyFrame(float delay, vx::Array* files) {
    vx::Animation* animation = vx::Animation::create();
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(false);
    if (files) {
        for (vx::Ref* object : *files) {
            // Elements that are not strings are skipped, and a null list yields an animation
            // without frames.
            if (auto* file = dynamic_cast<vx::String*>(object))
                animation->addSpriteFrameWithFileName(file->getCString());
        }
    }
    return vx::Animate::create(animation);
}
