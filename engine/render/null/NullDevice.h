#pragma once
// The device without a GPU: it makes nothing, draws nothing and reads nothing back. A front end
// given it (NullRenderer) only counts what would be drawn, and pictures are only measured.
#include "engine/render/RenderDevice.h"

namespace vx {

class NullDevice : public RenderDevice {
  public:
    bool hasGpu() const override { return false; }
    uint32_t generation() const override { return 0; }
    bool contextRecreated() override { return true; }

    DeviceTarget beginFrame(int width, int height, const Rect& area) override;
    void endFrame() override {}
    void bindTarget(const DeviceTarget&) override {}
    void clear(const DeviceTarget&, Color4F, ColorMask, const std::vector<PixelRect>*) override {}
    unsigned draw(const std::vector<BatchVertex>&, const std::vector<Batch>&,
                  const std::vector<PixelRect>&) override {
        return 0;
    }
    void finish() override {}

    uint32_t makeTexture(int, int, const uint8_t*) override { return 0; }
    void replaceTexture(uint32_t, int, int, const uint8_t*) override {}
    void writeTexture(uint32_t, const std::vector<TexturePart>&) override {}
    bool deleteTexture(uint32_t, bool) override { return false; }
    uint32_t framebufferFor(uint32_t, int, int, bool& made) override {
        made = false;
        return 0;
    }
    uint32_t framebufferOf(uint32_t) const override { return 0; }
    unsigned ownTextures() const override { return 0; }

    void readPixels(uint32_t, const PixelRect&, bool, Image& out) override { out = Image{}; }
    bool lastFrame(uint32_t&, PixelRect&, bool&) const override { return false; }
};

}  // namespace vx
