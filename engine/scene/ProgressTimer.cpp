/*
 * Shows part of a sprite by cutting it into triangles. The setters keep percentage, midpoint and
 * change rate in range; draw hands them to coverage, which answers in unit-square coordinates,
 * then maps each point onto the sprite's quad, applies the node's transform and submits the list
 * with the sprite's texture and blend function. The sprite is drawn from here rather than visited
 * as a child, so opacity and colour are forwarded to it.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace vx {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Where a ray from `m` in direction `d` leaves the unit square.
Vec2 exitPoint(Vec2 m, Vec2 d) {
    // Takes the nearest side the ray heads for: from (0.5, 0.5) along (1, 0), t is 0.5 and the
    // exit (1, 0.5). From a midpoint on an edge, pointing outward, t is 0 and m itself comes back.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    if (t > 1e8f) t = 0;
    return {m.x + d.x * t, m.y + d.y * t};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
    safeRelease(sprite_);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    percentage_ = 0;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // Retained before the old sprite is released, in case that release drops the last other
    // reference to the new one.
    if (sprite) sprite->retain();
    safeRelease(sprite_);
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // std::clamp would pass a NaN straight through, since its comparisons are all false.
    if (std::isnan(percentage)) percentage = 0;
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}
uint8_t ProgressTimer::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : Node::getOpacity();
}
void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}
const Color3B& ProgressTimer::getColor() const {
    return sprite_ ? sprite_->getColor() : Node::getColor();
}

std::vector<Vec2> ProgressTimer::coverage(ProgressTimerType type, float fraction, Vec2 m, Vec2 rate,
                                          bool reverse) {
    std::vector<Vec2> tris;
    fraction = clamp01(fraction);
    if (fraction <= 0) return tris;
    if (type == ProgressTimerType::Bar) {
        float lo[2], hi[2];
        const float mid[2] = {m.x, m.y}, r[2] = {rate.x, rate.y};
        for (int i = 0; i < 2; ++i) {
            // With fraction 0.25 and rate 1 the extent is 0.25: midpoint 0 shows 0 to 0.25, and
            // 0.5 shows 0.375 to 0.625. Rate 0 gives extent 1, so that axis is shown whole.
            const float extent = (1 - r[i]) + fraction * r[i];
            lo[i] = mid[i] - extent * mid[i];
            hi[i] = lo[i] + extent;
            // Matters for a midpoint outside 0 to 1, which is not clamped here: 1.5 with extent
            // 0.5 gives 0.75 to 1.25, pushed back to 0.5 to 1.
            if (hi[i] > 1) {
                lo[i] -= hi[i] - 1;
                hi[i] = 1;
            }
            if (lo[i] < 0) {
                hi[i] -= lo[i];
                lo[i] = 0;
            }
            hi[i] = std::min(hi[i], 1.0f);
        }
        if (hi[0] <= lo[0] || hi[1] <= lo[1]) return tris;
        tris = {{lo[0], lo[1]}, {hi[0], lo[1]}, {lo[0], hi[1]},
                {hi[0], lo[1]}, {hi[0], hi[1]}, {lo[0], hi[1]}};
        return tris;
    }
    if (fraction >= 1) return {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    // Radial: a fan around the midpoint, from twelve o'clock through the square's corners that lie
    // within the swept angle, ordered by their angle.
    const float s = reverse ? -1.0f : 1.0f;
    const float sweep = fraction * 2 * kPi;
    auto angleOf = [&](Vec2 p) {
        // With x as the first argument, 0 is straight up and angles grow clockwise; s mirrors x
        // for the reversed sweep.
        float a = std::atan2(s * (p.x - m.x), p.y - m.y);
        if (a < 0) a += 2 * kPi;
        return a;
    };
    std::vector<std::pair<float, Vec2>> rim;
    rim.push_back({0.0f, exitPoint(m, {0, 1})});
    for (Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // A midpoint on a corner has no direction towards it.
        if (c == m) continue;
        float a = angleOf(c);
        if (a > 1e-6f && a < sweep) rim.push_back({a, c});
    }
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Appended after the sort because it has the largest angle. From the centre at fraction 0.25
    // the rim is (0.5, 1), (1, 1), (1, 0.5), which makes two triangles.
    rim.push_back({sweep, exitPoint(m, {s * std::sin(sweep), std::cos(sweep)})});
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(m);
        tris.push_back(rim[i].second);
        tris.push_back(rim[i + 1].second);
    }
    return tris;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const BlendFunc blend = sprite_->getBlendFunc();
    if (sprite_->getOpacity() == 0 && blend.transparentLeavesTarget() && renderer.isCulling()) return;
    Quad box = sprite_->localQuad();
    box.bl.pos = nodeToWorld.apply(box.bl.pos);
    box.br.pos = nodeToWorld.apply(box.br.pos);
    box.tl.pos = nodeToWorld.apply(box.tl.pos);
    box.tr.pos = nodeToWorld.apply(box.tr.pos);
    if (renderer.culls(box.bounds())) return;  // the bar lies inside its sprite's quad
    std::vector<Vec2> tris = coverage(type_, percentage_ / 100.0f, midpoint_, barChangeRate_, reverse_);
    if (tris.empty()) return;
    // Fetched again because box now holds transformed corners; here the transform must come after
    // the interpolation.
    const Quad q = sprite_->localQuad();
    // Bilinear over the sprite's quad carries flips, trims and rotated frames along.
    auto lerp = [](const Vertex& a, const Vertex& b, float t) {
        Vertex v = a;
        v.pos = a.pos + (b.pos - a.pos) * t;
        v.uv = a.uv + (b.uv - a.uv) * t;
        return v;
    };
    std::vector<Vertex> verts;
    verts.reserve(tris.size());
    for (const Vec2& p : tris) {
        Vertex bottom = lerp(q.bl, q.br, p.x);
        Vertex top = lerp(q.tl, q.tr, p.x);
        Vertex v = lerp(bottom, top, p.y);
        v.pos = nodeToWorld.apply(v.pos);
        v.color = q.bl.color;
        verts.push_back(v);
    }
    renderer.drawTriangles(sprite_->getTexture(), verts.data(), verts.size(), sprite_->getBlendFunc());
}

}  // namespace vx
