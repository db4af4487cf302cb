#pragma once
// One tile of a tiled grid: its four corners (bottom-left, bottom-right, top-left, top-right).
#include "engine/actions/grid/Vec3.h"

namespace vx {

struct Quad3 {
    Vec3 bl, br, tl, tr;
    bool operator==(const Quad3& o) const { return bl == o.bl && br == o.br && tl == o.tl && tr == o.tr; }
    bool operator!=(const Quad3& o) const { return !(*this == o); }
};

}  // namespace vx
