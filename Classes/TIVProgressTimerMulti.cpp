/*
 * Keeps a table of retained sprites with their ranges and swaps the displayed one when the
 * percentage leaves the current range. The first state loaded initialises the timer itself, so
 * states should be added before a percentage is set.
 */
#include "TIVProgressTimerMulti.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

TIVProgressTimerMulti::TIVProgressTimerMulti() = default;

TIVProgressTimerMulti::~TIVProgressTimerMulti() {
    for (auto& [key, state] : states_) vx::safeRelease(state.sprite);
}

void TIVProgressTimerMulti::addState(float from, float to, const std::string& file, int opacity) {
    vx::Sprite* sprite = vx::Sprite::create(file);
    if (!sprite) {
        vx::logError("TIVProgressTimerMulti: no state for \"%s\", the image cannot be loaded", file.c_str());
        return;
    }
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    // The table holds its own reference, given back in the destructor; without it the autoreleased
    // sprite could die while still listed.
    sprite->retain();

    if (currentState_ == -1) {
        currentState_ = 0;
        currentFrom_ = from;
        currentTo_ = to;
        initWithSprite(vx::Sprite::create(file));
    }
    // States are never erased, so the size is the next free key.
    const int key = static_cast<int>(states_.size());
    states_[key] = ProgressStates{sprite, from, to};
}

void TIVProgressTimerMulti::addState(float from, float to, const std::string& file) {
    addState(from, to, file, 255);
}

void TIVProgressTimerMulti::setPercentage(float p) {
    // Both bounds are inclusive: with [0, 50] and [50, 100], a value of 50 keeps whichever is
    // current. A value no range holds leaves the current state and picture in place.
    if (p < currentFrom_ || p > currentTo_) {
        for (const auto& [key, state] : states_) {
            if (state.from <= p && p <= state.to) {
                currentState_ = key;
                currentFrom_ = state.from;
                currentTo_ = state.to;
                setSprite(state.sprite);
            }
        }
    }
    vx::ProgressTimer::setPercentage(p);
}
