#pragma once
// What the renderer front end (RenderFrontEnd) draws with: a GPU, or none. A device makes and
// updates textures, draws the batches the front end recorded into the target it is told, reads
// pixels back and starts again after a lost context. What to draw, when to upload, what to read
// back and what to leave out is the front end's; the front end reaches a device only through this
// interface (the layer check holds engine/render/gl and engine/render/null to it).
//
// Devices: GLDevice (engine/render/gl, OpenGL ES 2 and WebGL) and the null device
// (engine/render/null), which draws nothing: a front end given it only counts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageTrim.h"
#include "engine/render/Renderer.h"

namespace vx {

// The perspective every device draws lifted vertices with: a vertical field of view of 60 degrees,
// the eye height / (2 tan 30°) above the plane z = 0, which maps exactly onto the target.
constexpr float kEyeDistanceDivisor = 1.1547f;

// A vertex as a device takes it: world position (z towards the viewer, 0 on the plane), texture
// point, colour.
struct BatchVertex {
    float x, y, z;
    float u, v;
    Color4B color;
};

// What a batch draws with: a texture (the device's name) or vertex colours alone, a blend and a
// colour mask.
struct BatchKey {
    uint32_t texture = 0;
    bool textured = false;
    BlendFunc blend;
    ColorMask mask;
    bool operator==(const BatchKey& o) const {
        return texture == o.texture && textured == o.textured && blend == o.blend && mask == o.mask;
    }
};

// A run of vertices drawn in one call. Left out where an opaque picture drawn later over the whole
// target covers it: drawn only inside the clip (framebuffer pixels), or not at all when hidden.
struct Batch {
    BatchKey key;
    size_t first = 0, count = 0;
    bool clipped = false, hidden = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    bool operator==(const Batch& o) const {
        return key == o.key && first == o.first && count == o.count && clipped == o.clipped &&
               hidden == o.hidden && clipX == o.clipX && clipY == o.clipY && clipW == o.clipW &&
               clipH == o.clipH;
    }
};

// Where drawing goes: a framebuffer and the viewport in it (in its rows as the device counts
// them), the world area mapped onto the viewport, and whether the world's top is its first row.
// `window`: the frame, onto the window (or the device's own framebuffer in its place).
struct DeviceTarget {
    uint32_t framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool flipY = false;
    bool window = false;
    Rect area;
};

// Pixels written into a part of a texture, at (x, y) from its top-left.
struct TexturePart {
    int x = 0, y = 0;
    Image pixels;
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    // The null device (engine/render/null): draws nothing, reads nothing back.
    static std::unique_ptr<RenderDevice> makeNull();

    // Whether it draws at all. Settled once: a front end asks when it is given the device.
    virtual bool hasGpu() const = 0;
    // The context textures are made in now; another after contextRecreated, unique across devices,
    // so a texture name made in a context that is gone is never taken for a live one.
    virtual uint32_t generation() const = 0;
    // The context was lost and another is current: every object of the old one is forgotten (no
    // calls into it) and what the device draws with is made again. False when that failed (logged).
    virtual bool contextRecreated() = 0;

    // --- Frames and targets
    // Starts a frame of `width` x `height` pixels showing the world `area`, onto the window (its
    // placement on a larger window is the device's), and binds it.
    virtual DeviceTarget beginFrame(int width, int height, const Rect& area) = 0;
    // The frame is to be drawn (not left out as a repeat of the last): what lies round it on a
    // larger window (the bars) is cleared. Before the frame's first clear or draw.
    virtual void clearAroundFrame(const DeviceTarget& frame) {}
    // The frame is recorded: it is submitted.
    virtual void endFrame() = 0;
    // Whether the frame's pixels stay as drawn until the next frame draws over them (a framebuffer
    // of the device's own; a window's back buffer after a swap holds nothing known).
    virtual bool keepsFrame() const { return false; }
    virtual void bindTarget(const DeviceTarget& target) = 0;
    // Clears the bound target under `mask` (a placed frame: its rectangle only), or only `parts`.
    virtual void clear(const DeviceTarget& target, Color4F color, ColorMask mask,
                       const std::vector<PixelRect>* parts) = 0;
    // Draws the batches, from `vertices`, into the bound target; with `parts`, every batch once in
    // each part (scissored). Returns the draw calls made.
    virtual unsigned draw(const std::vector<BatchVertex>& vertices, const std::vector<Batch>& batches,
                          const std::vector<PixelRect>& parts) = 0;
    // Waits until everything asked of it is done.
    virtual void finish() = 0;

    // --- Textures, by name (0: none)
    // A texture of `width` x `height` holding `rgba` (null: storage only, contents undefined).
    virtual uint32_t makeTexture(int width, int height, const uint8_t* rgba) = 0;
    // A texture's whole picture replaced.
    virtual void replaceTexture(uint32_t name, int width, int height, const uint8_t* rgba) = 0;
    // Parts written into a texture.
    virtual void writeTexture(uint32_t name, const std::vector<TexturePart>& parts) = 0;
    // A texture goes, with its framebuffer. Without `calls` its objects are only forgotten (another
    // context may be current): they go with their context. True when it had a framebuffer.
    virtual bool deleteTexture(uint32_t name, bool calls) = 0;
    // The framebuffer drawing into a texture, made on the first ask (`made` says so; the bound
    // target is then lost); 0 when it cannot be made (logged).
    virtual uint32_t framebufferFor(uint32_t texture, int width, int height, bool& made) = 0;
    // A texture's framebuffer, 0 while it has none.
    virtual uint32_t framebufferOf(uint32_t texture) const = 0;
    // Textures the device holds for itself (a frame of its own for a context without a window).
    virtual unsigned ownTextures() const = 0;

    // --- Reading back
    // Pixels of a framebuffer (x, y, width, height in its rows), its first row first unless
    // `flipRows`. The bound target is lost.
    virtual void readPixels(uint32_t framebuffer, const PixelRect& area, bool flipRows, Image& out) = 0;
    // Where the last finished frame can be read whole (the window's pixels, bars included), and
    // whether its rows must be flipped to come top row first; false when there is none.
    virtual bool lastFrame(uint32_t& framebuffer, PixelRect& area, bool& flipRows) const = 0;
};

}  // namespace vx
