#pragma once
// What the ghost hand shows for the next thing to do in a scene: one or more gestures over nodes
// of that scene, in window points taken from the nodes when the plan is made. A scene's plan comes
// from its own nodes and state (SceneHints, makeovertheam::hintPlan); the hand never decides where
// anything is.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace vx {
class Node;
}

struct HintGesture {
    enum class Kind {
        Tap,    // presses `target` and lets go
        Glide,  // takes hold of `target` and glides to `towards`, where the target acts
    };
    Kind kind = Kind::Tap;
    std::string target;   // the node's name
    std::string towards;  // a glide's end node's name; "" for a tap
    vx::Vec2 from, to;    // window points; equal for a tap

    bool operator==(const HintGesture&) const = default;
};

struct HintPlan {
    // Names the step the plan helps with: showings of the same step in a row are counted, so the
    // hand backs off (HintCoach).
    std::string step;
    std::vector<HintGesture> gestures;

    bool empty() const { return gestures.empty(); }
    bool operator==(const HintPlan&) const = default;

    // Gestures on nodes, at the centre of each node's box in window space. A node that is missing,
    // hidden (itself or an ancestor) or whose centre is outside the window is left out; a glide
    // without its end node is left out.
    HintPlan& tap(const vx::Node* target);
    HintPlan& glide(const vx::Node* target, const vx::Node* towards);
};

// Where the hand would touch a node: the centre of its box in window space, if the node is on
// stage, shown and inside the window.
bool hintPoint(const vx::Node* node, vx::Vec2& at);
