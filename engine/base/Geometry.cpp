/*
 * Carries out the matrix work of AffineTransform. translate(), rotate() and scale() each build a
 * small matrix and pass it to concat(), so the new step acts on a point before the transform
 * already there: scaling by 2 and then calling translate(5, 0) moves the origin to (10, 0).
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace vx {

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, as a rotation can make any of them the extreme: a quarter turn
    // takes (0, 0, 2, 1) to (-1, 0, 1, 2).
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    // Result maps p to this(o(p)).
    return make(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

AffineTransform AffineTransform::translate(float x, float y) const {
    return concat(make(1, 0, 0, 1, x, y));
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return concat(make(co, s, -s, co, 0, 0));
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return concat(make(sx, 0, 0, sy, 0, 0));
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A flattening transform such as scale(0, 1) has no inverse; the caller gets identity instead.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

}  // namespace vx
