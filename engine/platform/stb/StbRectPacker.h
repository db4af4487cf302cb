#pragma once
// RectPacker on stb_rect_pack (skyline, bottom-left).
#include "engine/platform/RectPacker.h"

namespace vx {

class StbRectPacker : public RectPacker {
  public:
    std::unique_ptr<Area> newArea(int width, int height) const override;
};

}  // namespace vx
