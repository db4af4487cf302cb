/*
 * Turns waiting time into hand poses. While nothing shows, advance() adds up idle time until
 * waitFor() is reached, and start() then copies the plan. From there each frame adds to elapsed_,
 * and poseAt() works the pose out afresh from that total. walk() alone lays out a showing's parts,
 * and both duration() and poseAt() run on it, so length and poses can't disagree.
 */
#include "HintCoach.h"

#include <algorithm>

namespace {

using Phase = HintCoach::Phase;

// Slow at both ends, as a hand moves.
float ease(float u) {
    // At u = 0.25 this gives 0.0625 * 2.5, about 0.16; at 0.5 it gives exactly 0.5.
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

vx::Vec2 between(const vx::Vec2& a, const vx::Vec2& b, float u) {
    return a + (b - a) * u;
}

// The parts of one showing, in order; `visit` gets each part's phase, gesture, length and a
// function giving the pose a fraction u (0..1) into it, and returns true to stop.
template <class Visit>
void walk(const HintPlan& plan, Visit&& visit) {
    using Pose = HintCoach::Pose;
    const auto& gs = plan.gestures;
    for (size_t i = 0; i < gs.size(); ++i) {
        const HintGesture& g = gs[i];
        const int n = static_cast<int>(i);
        if (i == 0) {
            if (visit(Phase::Appear, HintCoach::kAppearSeconds, [&](float u) {
                    return Pose{Phase::Appear, n, g.from, ease(u), 0};
                }))
                return;
        } else {
            // The previous gesture's end, which for a glide is its far node, so the hand doesn't
            // jump.
            const vx::Vec2 was = gs[i - 1].to;
            if (visit(Phase::Travel, HintCoach::kTravelSeconds, [&](float u) {
                    return Pose{Phase::Travel, n, between(was, g.from, ease(u)), 1, 0};
                }))
                return;
        }
        if (visit(Phase::Press, HintCoach::kPressSeconds, [&](float u) {
                return Pose{Phase::Press, n, g.from, 1, ease(u)};
            }))
            return;
        // A tap skips this part; as its from and to are equal, the lift below still happens in
        // place.
        if (g.kind == HintGesture::Kind::Glide && visit(Phase::Glide, HintCoach::kGlideSeconds, [&](float u) {
                return Pose{Phase::Glide, n, between(g.from, g.to, ease(u)), 1, 1};
            }))
            return;
        if (visit(Phase::Lift, HintCoach::kLiftSeconds, [&](float u) {
                return Pose{Phase::Lift, n, g.to, 1, 1 - ease(u)};
            }))
            return;
    }
    // An empty plan has no parts and lasts 0 seconds; back() below needs at least one gesture.
    if (gs.empty()) return;
    const int last = static_cast<int>(gs.size()) - 1;
    const vx::Vec2 end = gs.back().to;
    visit(Phase::Fade, HintCoach::kFadeSeconds, [&](float u) {
        return Pose{Phase::Fade, last, end, 1 - ease(u), 0};
    });
}

}  // namespace

const char* HintCoach::phaseName(Phase phase) {
    switch (phase) {
        case Phase::Hidden:
            return "hidden";
        case Phase::Appear:
            return "appear";
        case Phase::Press:
            return "press";
        case Phase::Glide:
            return "glide";
        case Phase::Lift:
            return "lift";
        case Phase::Travel:
            return "travel";
        case Phase::Fade:
            return "fade";
    }
    return "hidden";
}

// A single tap takes 0.3 + 0.2 + 0.25 + 0.4 = 1.15 seconds.
float HintCoach::duration(const HintPlan& plan) {
    float total = 0;
    walk(plan, [&](Phase, float length, auto&&) {
        total += length;
        return false;
    });
    return total;
}

HintCoach::Pose HintCoach::poseAt(float t) const {
    Pose pose;  // hidden once the showing is over
    float start = 0;
    walk(showing_, [&](Phase, float length, auto&& at) {
        // For a tap at t = 0.4, Appear ends at 0.3, so Press is picked with u = 0.1 / 0.2 = 0.5.
        if (t < start + length) {
            pose = at((t - start) / length);
            return true;
        }
        start += length;
        return false;
    });
    return pose;
}

float HintCoach::waitFor(const HintPlan& plan) const {
    return plan.step == lastStep_ && inRow_ >= kShowingsInRow ? kRestSeconds : kIdleSeconds;
}

void HintCoach::advance(float dt, const HintPlan& plan, bool blocked) {
    if (shown()) {
        if (blocked) {
            hide();
            return;
        }
        elapsed_ += dt;
        pose_ = poseAt(elapsed_);
        // Past the last part poseAt() returns a hidden pose; hide() then also drops the plan and
        // zeroes both clocks.
        if (!shown()) hide();
        return;
    }
    if (blocked || plan.empty()) {
        idle_ = 0;
        return;
    }
    idle_ += dt;
    // Frames of 1/60 s add up to a hair under whole seconds.
    if (idle_ + 1e-4f >= waitFor(plan)) start(plan);
}

void HintCoach::start(const HintPlan& plan) {
    // Compared before lastStep_ is overwritten; otherwise every step would count as a repeat.
    inRow_ = plan.step == lastStep_ ? inRow_ + 1 : 1;
    lastStep_ = plan.step;
    showing_ = plan;
    elapsed_ = 0;
    idle_ = 0;
    pose_ = poseAt(0);
}

// Leaves lastStep_ and inRow_ alone, so a touch doesn't reset the count of repeats.
void HintCoach::hide() {
    pose_ = Pose();
    showing_ = HintPlan();
    elapsed_ = 0;
    idle_ = 0;
}

void HintCoach::touched() {
    hide();
}

void HintCoach::restart() {
    hide();
    lastStep_.clear();
    inRow_ = 0;
}
