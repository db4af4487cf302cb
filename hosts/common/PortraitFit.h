#pragma once
// The largest 3:4 portrait rectangle of a window, centred, with bars on the other two sides: a
// window host shows the game there at any window shape, so the picture is never stretched out of
// shape. Window pixels here count from the top-left corner, as windows and mice do; "view pixels"
// count from the picture's own top-left corner, as the game's GL view expects touches.
#include <optional>

#include "engine/base/Geometry.h"

namespace vx::host {

struct PortraitFit {
    static constexpr int kAspectWidth = 3, kAspectHeight = 4;

    // The picture inside a window of `windowWidth` x `windowHeight` pixels (each at least 1).
    static PortraitFit inside(int windowWidth, int windowHeight);

    int windowWidth = 1, windowHeight = 1;
    int x = 0, y = 0;  // the picture's top-left corner in the window
    int width = 1, height = 1;

    // The picture's bottom edge counted from the window's bottom (where GL puts the viewport).
    int yFromBottom() const { return windowHeight - y - height; }

    // A window pixel as a view pixel of the picture; nothing when it lies on a bar.
    std::optional<Vec2> toView(Vec2 window) const;
    // The same for a touch already down: a point on a bar is held at the picture's edge.
    Vec2 toViewClamped(Vec2 window) const;
    Vec2 toWindow(Vec2 view) const;
};

}  // namespace vx::host
