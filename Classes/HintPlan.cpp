/*
 * Builds plans from live nodes: tap() and glide() get window points from hintPoint() and add a
 * gesture only if each point is usable, returning the plan either way so calls can be chained.
 */
#include "HintPlan.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

bool hintPoint(const vx::Node* node, vx::Vec2& at) {
    if (!node || !node->isRunning()) return false;
    for (const vx::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const vx::Rect box = node->boundingBox();
    const vx::Vec2 mid(box.midX(), box.midY());
    // The box is in the parent's space, so the parent converts it. The point is written even when
    // the window test then fails.
    at = node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid;
    const vx::Size win = vx::Director::instance().getWinSize();
    return vx::Rect(0, 0, win.width, win.height).containsPoint(at);
}

HintPlan& HintPlan::tap(const vx::Node* target) {
    HintGesture g;
    if (!hintPoint(target, g.from)) return *this;
    g.kind = HintGesture::Kind::Tap;
    g.target = target->getName();
    g.to = g.from;
    gestures.push_back(g);
    return *this;
}

HintPlan& HintPlan::glide(const vx::Node* target, const vx::Node* towards) {
    HintGesture g;
    if (!hintPoint(target, g.from) || !hintPoint(towards, g.to)) return *this;
    g.kind = HintGesture::Kind::Glide;
    g.target = target->getName();
    g.towards = towards->getName();
    gestures.push_back(g);
    return *this;
}
