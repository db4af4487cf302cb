#pragma once
// The OpenGL ES 2 device (a browser build compiles it against WebGL): textures, framebuffers, the
// two shader programs and one vertex buffer. It draws what the front end recorded and decides
// nothing else (RenderDevice).
//
// A context without a window (EGL surfaceless) gets frames into a framebuffer of the device's own,
// the window's size. A host keeping the picture's shape on a larger window places the frame on it
// (setWindowPlacement): the bars around it are cleared black, and the whole window is read back.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/GLContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLStateCache.h"

namespace vx {

class GLDevice : public RenderDevice {
  public:
    // Null (and one log line) when the shaders cannot be built. The context must be current and
    // outlive the device (or be replaced through setContext).
    static std::unique_ptr<GLDevice> create(GLContext* context);
    ~GLDevice() override;

    bool hasGpu() const override { return true; }
    uint32_t generation() const override { return generation_; }
    bool contextRecreated() override;

    DeviceTarget beginFrame(int width, int height, const Rect& area) override;
    void clearAroundFrame(const DeviceTarget& frame) override;
    bool keepsFrame() const override { return !(context_ && context_->hasDefaultFramebuffer()); }
    void endFrame() override;
    void bindTarget(const DeviceTarget& target) override;
    void clear(const DeviceTarget& target, Color4F color, ColorMask mask,
               const std::vector<PixelRect>* parts) override;
    unsigned draw(const std::vector<BatchVertex>& vertices, const std::vector<Batch>& batches,
                  const std::vector<PixelRect>& parts) override;
    void finish() override;

    uint32_t makeTexture(int width, int height, const uint8_t* rgba) override;
    void replaceTexture(uint32_t name, int width, int height, const uint8_t* rgba) override;
    void writeTexture(uint32_t name, const std::vector<TexturePart>& parts) override;
    bool deleteTexture(uint32_t name, bool calls) override;
    uint32_t framebufferFor(uint32_t texture, int width, int height, bool& made) override;
    uint32_t framebufferOf(uint32_t texture) const override;
    unsigned ownTextures() const override { return frameTexture_ ? 1u : 0u; }

    void readPixels(uint32_t framebuffer, const PixelRect& area, bool flipRows, Image& out) override;
    bool lastFrame(uint32_t& framebuffer, PixelRect& area, bool& flipRows) const override;

    // Where frames go on a window larger than the frame: the frame's pixels sit at (x, y) from the
    // bottom-left of a `windowWidth` x `windowHeight` window, the rest of the window (the bars) is
    // black, and the last frame read back is the whole window. A window width of 0 (the default)
    // lets the frame fill the window. Hosts call it whenever the window's size changes.
    void setWindowPlacement(int x, int y, int windowWidth, int windowHeight);

    // The context to draw with after a loss, when the old one was replaced.
    void setContext(GLContext* context) { context_ = context; }
    GLContext* context() const { return context_; }
    GLStateCache& state() { return state_; }

  private:
    GLDevice() = default;
    bool buildGpuObjects();
    // Draws the batches once, scissored to `only` when given.
    unsigned drawBatches(const std::vector<Batch>& batches, const PixelRect* only);

    GLContext* context_ = nullptr;
    GLStateCache state_;
    GLProgram textured_, colored_;
    GLuint vbo_ = 0;
    uint32_t generation_ = 0;
    unsigned projectionVersion_ = 1;
    float projection_[16] = {};

    // Surfaceless contexts have no window: frames go to an FBO of ours, the window's size.
    GLuint frameFbo_ = 0, frameTexture_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;  // of the window the last frame went to
    int placeX_ = 0, placeY_ = 0, windowWidth_ = 0, windowHeight_ = 0;
    bool frameFlipped_ = false;

    std::unordered_map<GLuint, GLuint> fbos_;  // per texture drawn into: its framebuffer
};

}  // namespace vx
