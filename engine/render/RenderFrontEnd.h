#pragma once
// The renderer front end: what the scene graph draws through (Renderer), over a device
// (RenderDevice) that only makes textures, draws batches and reads back. Everything else is
// decided here, the same for every device:
//
// Whether there is a GPU is settled once, by the device the front end is given. Without one (the
// null device) what is drawn is only counted, against the same target areas, so culling and the
// counts match a front end over a GPU.
//
// Draw commands arrive in draw order; consecutive ones that share texture, blend function, colour
// mask and target are appended to one batch and go to the device as one draw call. Quads that an
// opaque picture drawn over the whole target covers are left out or clipped (hideBehind).
//
// Textures are uploaded on first use, again when their picture changed, and after a context loss;
// a picture read from a file then lets its CPU copy go (Texture2D::readPixels reads it again when
// needed). A picture on an atlas page is drawn from the page (AtlasMapping maps and cuts its
// coordinates); the waiting pictures are packed the first time one is drawn, and a page's GPU copy
// gets each picture's cut once, or all of them again after a context loss. Between frames,
// prepareAhead packs and sends pages within what is left of the frame's time.
//
// Render targets keep their source too: what is drawn into a target during a frame (or between
// frames, from a touch handler) is read back into its Texture2D picture at the frame's end or when
// it is read, only the part drawn into since the last read-back, and many passes (an erase stroke)
// cost one read-back. So a context lost between frames loses nothing, but for one case: reading
// back waits for the GPU to finish the frame, so a target drawn into frame after frame (a stroke
// under way) is read back on the stroke's first frame, then every kDeferredReadBacks + 1 frames,
// and at the end of the first frame that leaves it alone. A context lost mid-stroke without warning
// loses at most those frames of it; keepDrawnTargets (the host going to the background) reads every
// target back at once. Pictures marked transient are not kept.
//
// A pass into a transient picture (a transition's or a grid's snapshot, redrawn every frame) sends
// nothing to the device until its end. When it begins with a clear and repeats the last pass into
// the picture exactly (the same vertices, batches and target area, every texture it draws from
// unwritten since, the picture itself untouched), it is left out: the picture already holds what
// it would draw. When only some of its triangles differ, it is sent scissored to their pixels
// (where they were and where they are): the same triangles in the same state make the same
// fragments, so elsewhere the picture holds what the whole pass would draw. A scene standing still
// under a transition is drawn once, a button pulsing in it costs its own pixels.
//
// The frame itself is held the same way when repeated frames are skipped (setSkipsRepeatedFrames):
// what is drawn into the window waits in the order it came until the frame's end, passes into
// render targets going to the device meanwhile. When it repeats the last frame sent exactly (the
// same target and clear, vertices and batches, and every texture it draws from unwritten since),
// nothing is sent: the window still shows it. A write to a texture the held part draws from (a
// pass into it, a new upload, its deletion) sends the held part first, so it draws what it would
// have; such a frame is sent as it goes and the next is sent whole. On a device that keeps the
// frame's pixels (the headless driver's own framebuffer), a frame that differs from the last one
// sent only in some triangles is sent scissored to boxes round them, as a held pass is.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace vx {

class RenderFrontEnd : public Renderer {
  public:
    explicit RenderFrontEnd(std::unique_ptr<RenderDevice> device);
    ~RenderFrontEnd() override;

    bool hasGpu() const override { return gpu_; }
    void beginFrame(Size viewPixels, Size worldSize) override;
    void endFrame() override;
    void clear(Color4F color) override;
    void drawQuad(Texture2D* texture, const Quad& quad, BlendFunc blend) override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendFunc blend) override;
    void drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend) override;
    void setColorMask(ColorMask mask) override;
    void beginTarget(Texture2D* target, Rect worldArea) override;
    void endTarget() override;
    void prepareTarget(Texture2D* target) override;
    void clearTarget(Texture2D* target, Color4F color) override;
    bool readFramebuffer(Image& out) override;
    bool readTexture(Texture2D* texture, Image& out) override;
    void contextRecreated() override;
    void prepareAhead(double seconds) override;
    void releaseTexture(Texture2D* texture) override;
    void keepDrawnTargets() override;

    // Frames of a stroke whose read-back may wait for a later frame (see the top of the file).
    static constexpr unsigned kDeferredReadBacks = 7;

    // Waits until the device has done everything asked of it (benchmarks time whole frames with it).
    void finish();
    // Bytes of texture memory the device holds for textures.
    size_t gpuTextureBytes() const { return gpuBytes_; }

  protected:
    RenderDevice& device() { return *device_; }

  private:
    struct Target {
        Texture2D* texture = nullptr;  // null: the frame
        DeviceTarget at;               // width 0: a broken target, drawn nowhere
        PixelRect drawn;               // of a render target's picture, by this pass
        bool held = false;             // a transient picture's pass: nothing sent yet
        bool cleared = false;          // held, and begun by a clear of clearColor under clearMask
        Color4F clearColor;
        ColorMask clearMask;
    };
    // A render target drawn into whose picture has not been read back since.
    struct DrawnTarget {
        RefPtr<Texture2D> texture;
        PixelRect dirty;  // drawn into since the last read-back, in the picture's pixels
        bool drawnThisFrame = true, drawnLastFrame = false;
        unsigned deferred = 0;  // frames drawn into since the last read-back
    };
    // The last pass into a transient picture, as it was sent.
    struct Pass {
        Rect area;
        int width = 0, height = 0;
        Color4F clearColor;
        ColorMask clearMask;
        std::vector<BatchVertex> vertices;
        std::vector<Batch> batches;
        std::vector<std::pair<uint32_t, uint64_t>> sources;  // texture drawn from, and its version
        uint64_t targetVersion = 0;                          // of the picture once drawn
    };

    // The frame's part held while repeated frames are skipped, or the last frame sent.
    struct FrameDraws {
        DeviceTarget at;
        bool cleared = false;
        Color4F clearColor;
        ColorMask clearMask;
        std::vector<BatchVertex> vertices;
        std::vector<Batch> batches;
        std::vector<std::pair<uint32_t, uint64_t>> sources;  // texture drawn from, and its version
    };
    // The recorded batches onto the held frame's, in order.
    void holdBatches();
    // Whether the held frame's part draws from the texture.
    bool heldFrameSamples(uint32_t name) const;
    // A texture is about to be written or deleted: the held frame's part that draws from it is sent
    // first.
    void beforeWrite(uint32_t name);
    // Sends the held frame's part: the frame bound, cleared round and within, its batches drawn.
    void sendHeldFrame();
    bool sameTargetAsLastFrame() const;
    bool sameAsLastFrame() const;
    // Where the held frame differs from the last one sent, on a device that keeps the frame's
    // pixels: boxes of framebuffer pixels holding every triangle that differs (where it was and
    // where it is), as a held pass's; false when all of it is drawn (too much differs, or what
    // does is not known).
    bool changedPartsOfFrame(std::vector<PixelRect>& parts) const;
    // Sends the held frame only in `parts`: cleared there, every batch drawn scissored to each. The
    // same triangles in the same state make the same fragments, so elsewhere the kept frame holds
    // what the whole frame would draw.
    void sendHeldFrameIn(const std::vector<PixelRect>& parts);
    // Draw calls a frame sent in parts may make, at most.
    static constexpr size_t kMaxFrameDrawCalls = 12;

    // Every GPU object forgotten (the context that owned them is gone).
    void forgetGpuObjects();
    uint32_t textureName(Texture2D* texture);
    // An atlas page's texture; made again whole after a lost context.
    uint32_t pageName(Texture2D* page);
    // Whether every picture on the page still waits for its cut: a page packed, not drawn yet.
    bool isNewPage(Texture2D* page) const;
    // Sends a picture's cut to its page's GPU copy if it is not there yet, with every other cut the
    // page waits for, making the copy for a new page (unless prepareAhead did it first).
    void uploadCutOf(Texture2D* picture, Texture2D* page);
    // Sends every cut the page waits for, making its GPU copy if it has none (a page rebuilt after a
    // lost context is left to pageName).
    void sendWaitingCuts(Texture2D* page);
    // A page's texture with no pixels yet.
    void newPageTexture(Texture2D* page);
    // The page an atlas picture is drawn from, packing the pictures that wait first (null when it
    // fits no page).
    Texture2D* pageOf(Texture2D* picture);
    bool isFresh(const Texture2D* texture) const;
    // A quad of a picture whose see-through part is known, drawn over the whole target so opaque
    // that what was drawn before it shows only through that part: true, and the batches before it
    // are cut to that part (or left out) at the flush.
    bool overAtFullOpacity(const Quad& q, BlendFunc blend) const;
    bool occludes(Texture2D* texture, const Quad& q, BlendFunc blend) const;
    void hideBehind(Texture2D* texture, const Quad& q);
    // Into the batch, uncounted (drawQuad and the others count what they were asked to draw).
    bool appendQuad(Texture2D* texture, const Quad& q, BlendFunc blend);
    bool appendTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendFunc blend);
    bool appendTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend);
    uint32_t framebufferFor(Texture2D* texture);
    // Binds the target on top again, when there is one (after the device lost the binding).
    void rebind();
    // Continues the open batch when texture, blend and colour mask match; else starts a new one.
    // False when the texture has no picture to draw with (nothing is drawn then).
    bool setBatch(Texture2D* texture, BlendFunc blend);
    void closeBatch();
    // Pixels the recorded batches shade in the target: each triangle's area in its pixels (projected
    // as the device projects it), inside the viewport, its batch's scissor and the parts.
    static double shadedPixels(const DeviceTarget& target, const std::vector<BatchVertex>& vertices,
                               const std::vector<Batch>& batches, const std::vector<PixelRect>& parts);
    // Sends every recorded batch to the device (per batch and part, while a pass is sent again in
    // parts).
    void flush();
    void dropBatches();
    // At a frame's end: reads back the targets drawn into whose read-back may not wait.
    void syncTargets();
    void readBack(DrawnTarget& drawn);
    // Pixels of a framebuffer, the first row first unless flipped.
    void readTargetInto(uint32_t framebuffer, const PixelRect& area, bool flipRows, Image& out);
    // What a draw into a render target may change: its world box, or all of it.
    void noteDrawn(const Rect& worldBox);
    void noteDrawnWhole();
    const Rect* targetArea() const override { return targets_.empty() ? nullptr : &targets_.back().at.area; }
    // A held pass starts now: its target bound, its clear made.
    void release(Target& target);
    // What of a held pass about to end, begun with a clear, must be sent: nothing (it draws what
    // its picture holds), only the framebuffer pixels in `parts` (where its triangles differ from
    // the last pass's, where they were and where they are), or all of it.
    enum class Redraw { none, part, whole };
    Redraw whatToRedraw(const Target& target, std::vector<PixelRect>& parts) const;
    // Boxes of changed triangles nearer than this many pixels are redrawn as one; past this many
    // boxes, all of them as one.
    static constexpr int kPartGap = 16;
    static constexpr size_t kMaxParts = 4;
    static void addPart(std::vector<PixelRect>& parts, PixelRect box);
    // A held pass's clear, in its parts, as the first batch (when the colour allows).
    void clearPartsAsQuad(Target& target);
    // The pass about to be sent, for the next to be compared with.
    void rememberPass(const Target& target);
    // Framebuffer pixels a world box may touch, one more round it for rounding.
    static PixelRect pixelsOf(const DeviceTarget& target, float wx0, float wy0, float wx1, float wy1);
    // A texture's pixels changed (uploaded into, drawn into, made, deleted).
    void wrote(uint32_t name);
    uint64_t versionOf(uint32_t name) const;

    std::unique_ptr<RenderDevice> device_;
    const bool gpu_;

    std::vector<Target> targets_;  // [0] is the frame while one is open
    bool frameOpen_ = false;
    bool frameHeld_ = false;  // nothing of the open frame sent yet: its draws wait in heldFrame_
    FrameDraws heldFrame_;
    FrameDraws lastFrame_;  // the last frame sent whole, for the next to be compared with
    bool lastFrameKnown_ = false;
    bool lastFrameRepeated_ = false;         // the last frame sent drew what the one before it drew
    std::vector<BatchVertex> partVertices_;  // a frame sent in a part: its clear, then its batches
    std::vector<Batch> partBatches_;

    std::vector<BatchVertex> batch_;  // vertices of every batch recorded since the last flush
    std::vector<Batch> batches_;
    size_t batchStart_ = 0;
    BatchKey batchKey_{};
    bool batchOpen_ = false;
    // The mask for what is drawn next. A change only cuts the batch when something is drawn under
    // it, so restoring and setting it again between stamps costs nothing.
    ColorMask mask_ = ColorMask::all();

    std::unordered_map<Texture2D*, size_t> resident_;  // uploaded size per texture
    size_t gpuBytes_ = 0;
    std::vector<DrawnTarget> drawnTargets_;
    std::unordered_map<Texture2D*, Pass> lastPasses_;
    std::unordered_map<uint32_t, uint64_t> versions_;  // per texture name: the last write's number
    uint64_t writes_ = 0;
    // What making a page's GPU copy took, per byte, when last timed (pages this large or larger).
    static constexpr size_t kPageBytesToTime = size_t(1) << 20;
    double pageSecondsPerByte_ = 1e-9;
    // Frames prepareAhead found pictures waiting to be packed and left them (at most kPackWaits).
    static constexpr int kPackWaits = 4;
    int packWaits_ = 0;
    std::vector<PixelRect> parts_;      // while a pass is sent again in parts: where (framebuffer pixels)
    Image readBack_, readPart_;         // storage for the next read-backs, while strokes go on
    std::vector<Vertex> cut_, margin_;  // an atlas picture's quad cut to its kept part
    std::vector<Vertex> solid_;         // ... and to its cells that hide what is beneath
};

// Logic tests and hosts without GL: the front end over the null device, counting what would be
// drawn and drawing nothing.
class NullRenderer : public RenderFrontEnd {
  public:
    NullRenderer() : RenderFrontEnd(RenderDevice::makeNull()) {}
    bool onlyCounts() const override { return typeid(*this) == typeid(NullRenderer); }
};

}  // namespace vx
