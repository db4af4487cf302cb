#pragma once
// What the scene graph draws through. Visiting the tree records commands in draw order; the
// renderer front end (RenderFrontEnd) turns them into batches for its device (a GPU, or the null
// device for logic tests and hosts without GL), batching consecutive quads that share texture and
// blend function into one draw call. A renderer built on another to look at what it is given (a
// test's recorder) derives from this too.
//
// Coordinates handed in are world coordinates: window/design units, origin bottom-left. The
// renderer maps the world area of the current target (the window, or the area given to
// beginTarget) onto its pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

namespace vx {

class Texture2D;

// Blend factors carry OpenGL's numeric values, as particle files and blend settings store them.
namespace blend {
constexpr uint32_t kZero = 0;
constexpr uint32_t kOne = 1;
constexpr uint32_t kSrcColor = 0x0300;
constexpr uint32_t kOneMinusSrcColor = 0x0301;
constexpr uint32_t kSrcAlpha = 0x0302;
constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
constexpr uint32_t kDstAlpha = 0x0304;
constexpr uint32_t kOneMinusDstAlpha = 0x0305;
constexpr uint32_t kDstColor = 0x0306;
constexpr uint32_t kOneMinusDstColor = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::kSrcAlpha;
    uint32_t dst = blend::kOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    // Textures hold straight alpha, so this is the default for sprites, labels and layers.
    static constexpr BlendFunc alphaBlend() { return {blend::kSrcAlpha, blend::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {blend::kSrcAlpha, blend::kOne}; }
    static constexpr BlendFunc opaque() { return {blend::kOne, blend::kZero}; }
    // Whether a fully transparent source (alpha 0, any colour) leaves the target as it was: the
    // source counts for nothing (factor zero or its alpha) and the target keeps all of itself (one,
    // or one minus the source's alpha). Such a draw can be skipped without a pixel changing.
    constexpr bool transparentLeavesTarget() const {
        return (src == blend::kZero || src == blend::kSrcAlpha) &&
               (dst == blend::kOne || dst == blend::kOneMinusSrcAlpha);
    }
};

struct Vertex {
    Vec2 pos;  // world units
    Vec2 uv;   // texture coordinates, (0,0) = first pixel row of the image (top-left)
    Color4B color{255, 255, 255, 255};
};

struct Quad {
    Vertex bl, br, tl, tr;
    // The axis-aligned box round the four corners.
    Rect bounds() const;
};

// A vertex lifted off the plane (3D grid effects, flips, page turns). z is in world units towards
// the viewer; the GL device projects with a perspective whose plane z = 0 maps exactly onto the
// target, so z = 0 vertices land where their 2D twins would.
struct Vertex3 {
    float x = 0, y = 0, z = 0;
    Vec2 uv;
    Color4B color{255, 255, 255, 255};
};

struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    bool operator==(const ColorMask& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static constexpr ColorMask all() { return {true, true, true, true}; }
    static constexpr ColorMask alphaOnly() { return {false, false, false, true}; }
};

struct FrameStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
    unsigned triangles = 0;
    size_t textureBytes = 0;  // filled from the texture cache by whoever reports the stats
    unsigned nodes = 0;       // nodes visited this frame
    unsigned textures = 0;    // GL textures alive at the frame's end (none without GL)
    // Pixels the frame's draws shade, into the window and every target (after culling, scissors and
    // the cells an atlas picture skips), and the window's pixels: how many windows of pixels a
    // frame costs a GPU, 1 for one opaque window-sized quad. Without a GPU nothing is shaded.
    double shadedPixels = 0;
    double framePixels = 0;
    double fill() const { return framePixels > 0 ? shadedPixels / framePixels : 0; }
    // Nothing of the frame was sent: it would have drawn exactly what the last one drew, which the
    // window still shows (a host that keeps its last picture does not swap or present it).
    bool repeated = false;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // The renderer drawn through. Never null: the engine context's NullRenderer (RenderFrontEnd.h)
    // stands in until a host installs one.
    static Renderer& current();
    static void setCurrent(Renderer* renderer);  // null restores the null renderer
    // Whether `renderer` is the one drawn through now; also asked once no engine context is left
    // (a host's renderer going after the context).
    static bool isCurrent(const Renderer* renderer);

    // Whether pictures are drawn from their pixels: a renderer over a GPU. Without one only their
    // sizes are ever used (the texture cache measures files instead of decoding them), and render
    // targets hold what was cleared into them.
    virtual bool hasGpu() const { return true; }

    // A frame onto the default framebuffer: `viewPixels` is the frame size, `worldSize` the
    // window size in world units (768 x 1024 under the launch configuration).
    virtual void beginFrame(Size viewPixels, Size worldSize) = 0;
    virtual void endFrame() = 0;
    virtual void clear(Color4F color) = 0;

    // Texture null: a flat-coloured quad (vertex colours only).
    virtual void drawQuad(Texture2D* texture, const Quad& quad, BlendFunc blend) = 0;
    // `count` vertices, a multiple of 3 (grids, radial progress, deformed tiles).
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendFunc blend) = 0;
    virtual void setColorMask(ColorMask mask) = 0;
    // Perspective triangles; `count` a multiple of 3. The default drops z (orthographic).
    virtual void drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend);

    // Offscreen passes nest. Commands between begin and end draw into `target`, with `worldArea`
    // mapped onto the whole texture. clearTarget clears the current target.
    virtual void beginTarget(Texture2D* target, Rect worldArea) = 0;
    virtual void endTarget() = 0;
    // Makes what drawing into `target` needs (its GPU storage, a framebuffer) now, so the first
    // pass into it does not pay for that. Draws nothing.
    virtual void prepareTarget(Texture2D* target) {}
    // A pass that clears all of `target` to `color` and draws nothing else. Without a GPU the
    // target's picture is filled with the colour instead, so it holds what it was asked to.
    virtual void clearTarget(Texture2D* target, Color4F color);

    // Read back the last finished frame (default framebuffer) or a texture's GPU contents,
    // top row first. False when nothing can be read (null renderer).
    virtual bool readFramebuffer(Image& out) = 0;
    virtual bool readTexture(Texture2D* texture, Image& out) = 0;

    // Whether a frame that would draw exactly what the last one drew is left out (nothing sent, its
    // stats `repeated`): for hosts whose window keeps the last picture shown when nothing is
    // swapped or presented. Off until a host turns it on. `drawnTwice`: a repeat is left out only
    // once the same frame was drawn twice in a row, for a window that shows its buffers in turn (a
    // browser's canvas: each buffer then holds the picture).
    void setSkipsRepeatedFrames(bool skips, bool drawnTwice = false) {
        skipsRepeats_ = skips;
        repeatsDrawnTwice_ = drawnTwice;
    }
    bool skipsRepeatedFrames() const { return skipsRepeats_; }
    // The next frame is drawn and sent whole, repeated or not: what the window shows was lost or
    // is needed (it was resized or uncovered, a screenshot reads it).
    void redrawNextFrame() { redrawNext_ = true; }

    // Lost GL context: forget every GPU object and rebuild from sources on next use.
    virtual void contextRecreated() {}
    // A texture whose GPU copy this renderer made (Texture2D::Gpu::owner) is going: free the copy.
    virtual void releaseTexture(Texture2D* texture) {}
    // Between frames, for up to `seconds`: gets pictures loaded since the last frame onto their
    // GPU copies, so the frame that first shows a scene does not upload all of it at once.
    virtual void prepareAhead(double seconds) {}
    // A context may go now (the host goes to the background): what render targets hold is read
    // back into their pictures, so nothing drawn into them is lost.
    virtual void keepDrawnTargets() {}

    // Culling, asked by nodes before they submit: true when a world box misses the target being
    // drawn (the frame, or the area of the render-target pass under way), so nothing of it could
    // land on a pixel. Touching an edge is missing it: a pixel is covered only when its centre lies
    // inside. Outside any frame or pass, or with culling turned off, nothing is culled.
    bool culls(const Rect& worldBox) const;
    // Whether nothing inside a world box could be culled: it lies wholly inside the target (or
    // nothing is culled now). One test for many small boxes known to lie within it.
    bool cullsNothingIn(const Rect& worldBox) const;
    // Whether what is drawn is only counted (the null renderer itself; not a renderer built on it
    // to look at what it is given): a node may then send any quad in place of each it would draw.
    virtual bool onlyCounts() const { return false; }
    // On by default; tests and benchmarks turn it off to compare pictures and to draw what a
    // program without culling draws. The front end also leaves out, with it on, what an opaque
    // picture drawn over the whole target covers (a render target read back, so its see-through
    // part is known): the batches before it are cut to that part.
    void setCulling(bool enabled) { culling_ = enabled; }
    bool isCulling() const { return culling_; }

    void countNode() { ++stats_.nodes; }
    const FrameStats& lastFrameStats() const { return lastStats_; }
    FrameStats& frameStats() { return stats_; }

  protected:
    // The world area of the target drawn into now, or null when none is open.
    virtual const Rect* targetArea() const { return nullptr; }

    FrameStats stats_;      // the frame being recorded
    FrameStats lastStats_;  // the last finished frame
    bool skipsRepeats_ = false;
    bool repeatsDrawnTwice_ = false;
    bool redrawNext_ = false;

  private:
    friend class EngineContext;  // makes the null renderer
    static Renderer* null_;
    bool culling_ = true;
};

}  // namespace vx
