#include "engine/transitions/TransitionFlip3D.h"

#include <cmath>

namespace vx {

TransitionFlip3D* TransitionFlip3D::create(float duration, Scene* scene, Kind kind) {
    auto* t = make<TransitionFlip3D>(duration, scene);
    if (t) t->kind_ = kind;
    return t;
}

void TransitionFlip3D::render(Renderer& renderer, const AffineTransform& world, float t) {
    const float e = easeInOut(t);
    const bool firstHalf = e < 0.5f;
    // Out: 0 -> 90 degrees; in: -90 -> 0 degrees.
    const float angle = firstHalf ? e * kPi : (e - 1) * kPi;
    const Row& row = kRows[int(kind_)];
    const float scale = row.zoom ? 1.0f - 0.5f * std::sin(kPi * t) : 1.0f;
    if (angle == 0 && scale == 1 && firstHalf) {
        // The first frame shows the out scene flat, as it stands: drawn straight, the frame need
        // not wait for a picture of it. The picture is made now and first drawn next frame.
        drawScene(renderer, out_.get(), world);
        prepareSnapshot(renderer, 0);
        return;
    }
    Texture2D* pic = snapshot(renderer, firstHalf ? out_.get() : in_.get(), firstHalf ? 0 : 1);
    if (!pic) return;
    // The in scene's picture is made ahead too, a frame after the out scene's was first drawn
    // (that frame's snapshot repeats the last and costs little).
    if (firstHalf && ++firstHalfFrames_ == 2) prepareSnapshot(renderer, 1);
    const Size win = windowSize();
    const Vec2 c(win.width * 0.5f, win.height * 0.5f);
    Vec2 u = row.axis;
    const float len = u.length();
    u = len > 0 ? u / len : Vec2(0, 1);
    const float cs = std::cos(angle), sn = std::sin(angle);
    auto corner = [&](float px, float py, float tu, float tv) {
        const float x = px - c.x, y = py - c.y;
        const float dot = u.x * x + u.y * y;
        const float rx = x * cs + u.x * dot * (1 - cs);
        const float ry = y * cs + u.y * dot * (1 - cs);
        const float rz = (u.x * y - u.y * x) * sn;
        const Vec2 w = world.apply(Vec2(c.x + rx * scale, c.y + ry * scale));
        Vertex3 v;
        v.x = w.x;
        v.y = w.y;
        v.z = rz * scale;
        v.uv = Vec2(tu, tv);
        return v;
    };
    const Vertex3 bl = corner(0, 0, 0, 1), br = corner(win.width, 0, 1, 1);
    const Vertex3 tl = corner(0, win.height, 0, 0), tr = corner(win.width, win.height, 1, 0);
    const Vertex3 tris[6] = {bl, br, tl, br, tr, tl};
    renderer.drawTriangles3D(pic, tris, 6, BlendFunc::alphaBlend());
}

}  // namespace vx
