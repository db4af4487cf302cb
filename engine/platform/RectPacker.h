#pragma once
// Packs rectangles into an area, for atlas pages. The host installs a packer from a well-kept
// library at start-up (native hosts the stb_rect_pack one); with none installed nothing is packed
// and every picture keeps a texture of its own.
#include <memory>
#include <vector>

namespace vx {

struct PackRect {
    int id = 0;  // the caller's
    int width = 0, height = 0;
    int x = 0, y = 0;  // top-left, once packed
    bool packed = false;
};

class RectPacker {
  public:
    virtual ~RectPacker() = default;

    // One area being filled; rectangles packed into it stay where they were put.
    class Area {
      public:
        virtual ~Area() = default;
        // Places every rectangle not yet packed that still fits (sets x, y and packed).
        virtual void pack(std::vector<PackRect>& rects) = 0;
    };
    virtual std::unique_ptr<Area> newArea(int width, int height) const = 0;

    // The packer in use (held while kept), or null while none is installed.
    static std::shared_ptr<const RectPacker> current();
    // Installs a packer (null: none) and returns the one it replaces; safe at any time.
    static std::shared_ptr<const RectPacker> install(std::shared_ptr<const RectPacker> packer);
};

}  // namespace vx
