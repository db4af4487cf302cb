#pragma once
// Timers on a node's member callbacks, through the node's scheduler.
#include "engine/base/Selectors.h"

namespace vx {
class Node;
}

class TIVTimer {
  public:
    // Every frame.
    static void TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector);
    // Every `interval` seconds.
    static void TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector, float interval);
    // First after `delay`, then every `interval`, `repeat` more times: repeat + 1 calls in all.
    static void TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector, float interval, unsigned int repeat,
                            float delay);
    static void TIVScheduleOnce(vx::Node* node, vx::SEL_SCHEDULE selector, float delay);
    static void TIVUnschedule(vx::Node* node, vx::SEL_SCHEDULE selector);
    static void TIVUnscheduleAllSelectors(vx::Node* node);
    static void TIVPauseSchedulerAndActions(vx::Node* node);
    static void TIVResumeSchedulerAndActions(vx::Node* node);
    static void TIVScheduleUpdate(vx::Node* node);
    static void TIVUnscheduleUpdate(vx::Node* node);
    // Calls the node's per-frame update once, now.
    static void TIVUpdate(vx::Node* node, float dt);
};
