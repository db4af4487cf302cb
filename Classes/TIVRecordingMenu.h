#pragma once
// A menu (`Base`: the general menu TIVButton or the engine's menu) that keeps where its touches
// went, in window coordinates: the last touch began or moved, the last touch ended, and the x of
// the last began, moved and ended. The moved x is kept across touches, so a touch without a move
// compares with the value an earlier touch left. It adds no virtual operations; the variants that
// record call the record steps from their own handlers.
#include "TIVMenuRules.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

template <class Base>
class TIVRecordingMenu : public Base {
  public:
    vx::Vec2 fetchLastPoint() const { return lastPoint_; }
    vx::Vec2 fetchEndedPoint() const { return endedPoint_; }
    float fetchBeganX() const { return beganX_; }
    float fetchMovedX() const { return movedX_; }
    float fetchEndedX() const { return endedX_; }

  protected:
    void recordBegan(vx::Touch* touch) {
        lastPoint_ = touch->getLocation();
        beganX_ = lastPoint_.x;
    }
    void recordMoved(vx::Touch* touch) {
        lastPoint_ = touch->getLocation();
        movedX_ = lastPoint_.x;
    }
    void recordEnded(vx::Touch* touch) {
        endedPoint_ = touch->getLocation();
        endedX_ = endedPoint_.x;
    }

    // Whether the recorded touch was a tap, not a drag, for `threshold` (see TIVIsTap).
    bool endedAsTap(float threshold) const { return TIVIsTap(beganX_, movedX_, endedX_, threshold); }

    vx::Vec2 lastPoint_;
    vx::Vec2 endedPoint_;
    float beganX_ = 0;
    float movedX_ = 0;
    float endedX_ = 0;
};
