/*
 * Computes the centred 3:4 picture rectangle of a window and converts points between window and
 * view pixels. inside() builds the rectangle, and the conversions only add or subtract its corner,
 * so there is no scaling between the two spaces.
 */
#include "hosts/common/PortraitFit.h"

#include <algorithm>
#include <cmath>

namespace vx::host {

PortraitFit PortraitFit::inside(int windowWidth, int windowHeight) {
    PortraitFit f;
    f.windowWidth = std::max(1, windowWidth);
    f.windowHeight = std::max(1, windowHeight);
    const long long w = f.windowWidth, h = f.windowHeight;
    // Compares w/h with 3/4 by cross-multiplying, in long long so large sizes cannot overflow.
    if (w * kAspectHeight >= h * kAspectWidth) {  // wider than the picture: bars left and right
        f.height = int(h);
        // Adding half the divisor rounds to nearest: h = 601 gives (3606 + 4) / 8 = 451, for
        // 450.75 exactly.
        f.width =
            int(std::clamp<long long>((h * kAspectWidth * 2 + kAspectHeight) / (kAspectHeight * 2), 1, w));
    } else {  // taller: bars above and below
        f.width = int(w);
        f.height =
            int(std::clamp<long long>((w * kAspectHeight * 2 + kAspectWidth) / (kAspectWidth * 2), 1, h));
    }
    // An odd leftover pixel goes to the right or bottom bar.
    f.x = (f.windowWidth - f.width) / 2;
    f.y = (f.windowHeight - f.height) / 2;
    return f;
}

std::optional<Vec2> PortraitFit::toView(Vec2 window) const {
    const Vec2 view(window.x - float(x), window.y - float(y));
    // Written as a negated test so that a NaN coordinate fails it and counts as outside.
    if (!(view.x >= 0 && view.y >= 0 && view.x < float(width) && view.y < float(height))) return std::nullopt;
    return view;
}

Vec2 PortraitFit::toViewClamped(Vec2 window) const {
    // NaN is held at the corner too, so nothing strange reaches the game.
    auto clamp = [](float v, float high) { return v >= 0 ? (v <= high ? v : high) : 0.0f; };
    return Vec2(clamp(window.x - float(x), float(width)), clamp(window.y - float(y), float(height)));
}

Vec2 PortraitFit::toWindow(Vec2 view) const {
    return Vec2(view.x + float(x), view.y + float(y));
}

}  // namespace vx::host
