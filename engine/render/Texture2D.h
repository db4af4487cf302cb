#pragma once
// A texture: its CPU-side source picture plus the GPU object a renderer backend made from it.
// The source is kept so a lost GL context can be rebuilt, and so sizes and hit boxes are real
// even with the null renderer.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace vx {

class Renderer;

class Texture2D : public Ref {
  public:
    // Autoreleased; null when the image is empty.
    static Texture2D* createWithImage(Image image, const std::string& key = "");
    // A blank texture (all zero) of that size, for render targets.
    static Texture2D* createBlank(int width, int height, const std::string& key = "");

    int pixelsWide() const { return image_.width; }
    int pixelsHigh() const { return image_.height; }
    Size contentSize() const { return Size(float(image_.width), float(image_.height)); }
    const std::string& key() const { return key_; }
    size_t byteSize() const { return size_t(image_.width) * size_t(image_.height) * 4; }

    const Image& image() const { return image_; }
    // Replace the CPU picture (e.g. after reading a render target back); marks the GPU copy stale.
    void setImage(Image image);
    // The GPU copy already holds this picture (a render target read back): keep it as the source
    // for a context rebuild without marking the GPU copy stale.
    void adoptGpuContents(Image image) { image_ = std::move(image); }
    // Redrawn every frame (grid and transition pictures): the renderer need not keep a CPU copy
    // of what is drawn into it, since nothing is lost when a context goes.
    void setTransient(bool transient) { transient_ = transient; }
    bool isTransient() const { return transient_; }

    // GPU object, managed only by the renderer backend that made it. `generation` lets a backend see
    // that a handle belongs to a context that no longer exists, and `dirty` that the source changed.
    // `owner` is told (Renderer::releaseTexture) when the texture goes, so it frees the GPU copy; a
    // backend that forgets its objects clears the fields.
    struct Gpu {
        uint32_t name = 0;
        uint32_t generation = 0;
        bool dirty = true;
        Renderer* owner = nullptr;
    };
    Gpu& gpu() { return gpu_; }
    const Gpu& gpu() const { return gpu_; }

    ~Texture2D() override;

  private:
    Texture2D() = default;
    Image image_;
    std::string key_;
    Gpu gpu_;
    bool transient_ = false;
};

}  // namespace vx
