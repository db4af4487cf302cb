/*
 * Forwards timer requests to the node they are about, with the arguments unchanged. Each call
 * first tests the node and silently does nothing when it is null, so callers need no test of their
 * own. Nothing is stored here: the timers belong to the node, and stopping one means passing the
 * same node again.
 */
#include "TIVTimer.h"

#include "engine/scene/Node.h"

void TIVTimer::TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector) {
    if (node) node->schedule(selector);
}

void TIVTimer::TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector, float interval) {
    if (node) node->schedule(selector, interval);
}

void TIVTimer::TIVSchedule(vx::Node* node, vx::SEL_SCHEDULE selector, float interval, unsigned int repeat,
                           float delay) {
    if (node) node->schedule(selector, interval, repeat, delay);
}

void TIVTimer::TIVScheduleOnce(vx::Node* node, vx::SEL_SCHEDULE selector, float delay) {
    if (node) node->scheduleOnce(selector, delay);
}

// Stops a single callback, so the selector must be the one that was given when scheduling.
void TIVTimer::TIVUnschedule(vx::Node* node, vx::SEL_SCHEDULE selector) {
    if (node) node->unschedule(selector);
}

void TIVTimer::TIVUnscheduleAllSelectors(vx::Node* node) {
    if (node) node->unscheduleAllSelectors();
}

void TIVTimer::TIVPauseSchedulerAndActions(vx::Node* node) {
    if (node) node->pauseSchedulerAndActions();
}

void TIVTimer::TIVResumeSchedulerAndActions(vx::Node* node) {
    if (node) node->resumeSchedulerAndActions();
}

void TIVTimer::TIVScheduleUpdate(vx::Node* node) {
    if (node) node->scheduleUpdate();
}

void TIVTimer::TIVUnscheduleUpdate(vx::Node* node) {
    if (node) node->unscheduleUpdate();
}

// dt reaches the node as given, so the caller decides how much time this update sees.
void TIVTimer::TIVUpdate(vx::Node* node, float dt) {
    if (node) node->update(dt);
}
