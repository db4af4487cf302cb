/*
 * Packs rectangles into one area with stb_rect_pack. The skyline lives on between pack calls, so a
 * later batch fills the room earlier ones left, and what does not fit stays unpacked.
 */
#include "engine/platform/stb/StbRectPacker.h"

#include <stb_rect_pack.h>

#include <vector>

namespace vx {

namespace {

class StbArea : public RectPacker::Area {
  public:
    StbArea(int width, int height) : nodes_(size_t(width > 0 ? width : 1)) {
        stbrp_init_target(&context_, width, height, nodes_.data(), int(nodes_.size()));
    }
    void pack(std::vector<PackRect>& rects) override {
        std::vector<stbrp_rect> todo;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].packed) continue;
            stbrp_rect r{};
            r.id = int(i);
            r.w = rects[i].width;
            r.h = rects[i].height;
            todo.push_back(r);
        }
        if (todo.empty()) return;
        stbrp_pack_rects(&context_, todo.data(), int(todo.size()));
        for (const stbrp_rect& r : todo) {
            if (!r.was_packed) continue;
            PackRect& out = rects[size_t(r.id)];
            out.x = r.x;
            out.y = r.y;
            out.packed = true;
        }
    }

  private:
    // Points into nodes_ and into itself, so an area must stay where it was built.
    stbrp_context context_{};
    std::vector<stbrp_node> nodes_;  // the skyline, as long as the area is wide
};

}  // namespace

std::unique_ptr<RectPacker::Area> StbRectPacker::newArea(int width, int height) const {
    return std::make_unique<StbArea>(width, height);
}

}  // namespace vx
