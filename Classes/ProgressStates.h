#pragma once
// One state of a TIVProgressTimerMulti: the image shown while the percentage lies in [from, to].
namespace vx {
class Sprite;
}

struct ProgressStates {
    vx::Sprite* sprite = nullptr;  // the timer holds one reference
    float from = 0;                // inclusive
    float to = 0;                  // inclusive
};
