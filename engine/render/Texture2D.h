#pragma once
// A texture: a handle with its size, its key and the GPU object a renderer's device made for it,
// the picture it shows (PictureSource: where its pixels come from and the CPU copy held), and the
// roles it may have, each a type of its own that it owns:
//  - a picture on an atlas page (AtlasPlace, TextureAtlas.h): drawn from the page, which the GPU
//    holds; it keeps its own size, key and file, so sprites, dumps and hit boxes see what they
//    would see without atlases;
//  - an atlas page (AtlasPage, TextureAtlas.h): the pictures placed on it;
//  - a render target (TargetRole): drawn into, its picture kept from what is read back.
// Sizes are real even without a GPU, so hit boxes are too.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageTrim.h"
#include "engine/render/PictureSource.h"

namespace vx {

class Renderer;
struct AtlasPlace;
struct AtlasPage;

// A texture drawn into: whether it is redrawn every frame (grid and transition pictures: nothing
// drawn into it needs keeping when a context goes), and where it could be seen through as its
// last read-back found it.
struct TargetRole {
    bool transient = false;
    PixelRect readSeeThrough;
};

class Texture2D : public Ref {
  public:
    // Autoreleased; null when the image is empty. The picture is kept as the texture's source.
    static Texture2D* createWithImage(Image image, const std::string& key = "");
    // A picture decoded from the file at `path` (found through the search paths when it was
    // loaded; `key` is the name it was asked for). Autoreleased; null when the image is empty.
    static Texture2D* createFromFile(Image image, const std::string& key, const std::string& path);
    // The same when the pixels are not kept at all: only the size, and the file to read them from.
    static Texture2D* createFromFile(int width, int height, const std::string& key, const std::string& path);
    // A blank texture (all zero) of that size, for render targets.
    static Texture2D* createBlank(int width, int height, const std::string& key = "");

    // --- The handle
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); }
    const std::string& key() const { return key_; }
    // Bytes of the texture's own pixel storage (width x height x 4); a picture on an atlas page has
    // none (the page's are counted).
    size_t byteSize() const { return isAtlasPicture() ? 0 : size_t(width_) * size_t(height_) * 4; }

    // GPU object, managed only by the renderer that made it. `generation` lets it see that a
    // handle belongs to a context that no longer exists, and `dirty` that the source changed.
    // `owner` is told (Renderer::releaseTexture) when the texture goes, so it frees the GPU copy; a
    // renderer that forgets its objects clears the fields.
    struct Gpu {
        uint32_t name = 0;
        uint32_t generation = 0;
        bool dirty = true;
        Renderer* owner = nullptr;
    };
    Gpu& gpu() { return gpu_; }
    const Gpu& gpu() const { return gpu_; }

    // --- The picture (see PictureSource)
    // The file the picture was read from ("" for pictures made in memory).
    const std::string& sourcePath() const { return source_.path(); }
    // The CPU picture as held now: empty when none is held.
    const Image& image() const { return source_.image(); }
    // The whole picture however it is held (PictureSource::read).
    bool readPixels(Image& out) const { return source_.read(width_, height_, out); }
    // Lets the CPU copy go when the picture can be had again (a file's); other pictures keep it.
    void dropPixels() { source_.drop(); }
    // Replace the CPU picture (e.g. after reading a render target back); marks the GPU copy stale.
    // The picture becomes the texture's source.
    void setImage(Image image);
    // The same with every pixel `color`, in the storage of the picture held when it has one.
    void fill(Color4B color);

    // Where the picture is not fully opaque: a rectangle holding every pixel whose alpha is below
    // 255 (width 0: none), in pixels from the top-left; null while unknown. Known for a render
    // target once it was read back (the smallest such rectangle then; drawing into it widens it),
    // so a renderer can leave out what such a picture covers wholly, and for an atlas picture
    // without any (width 0), so a renderer can draw it without blending.
    const PixelRect* seeThrough() const { return seeThroughKnown_ ? &seeThrough_ : nullptr; }

    // --- As a render target
    // Redrawn every frame (grid and transition pictures): the renderer need not keep a CPU copy
    // of what is drawn into it, since nothing is lost when a context goes.
    void setTransient(bool transient) { target().transient = transient; }
    bool isTransient() const { return target_ && target_->transient; }
    // The GPU copy already holds this picture (a render target read back): keep it as the source
    // for a context rebuild without marking the GPU copy stale. Returns the picture it replaces, so
    // a caller reading back every frame can read into the same storage next time.
    Image adoptGpuContents(Image image);
    // A part of a render target read back, at (x, y) of the held picture, which must be whole
    // (false, and nothing changed, when it is not). The see-through rectangle becomes the last
    // read-back's widened by what the part holds.
    bool adoptGpuPart(const Image& part, int x, int y);
    // Drawing into a render target can make it see-through only where it draws (`drawn`, pixels
    // from the top-left): a known rectangle grows to hold that, so it stays true until the target
    // is read back again.
    void widenSeeThrough(const PixelRect& drawn);

    // --- Atlases (TextureAtlas.h)
    bool isAtlasPicture() const { return place_ != nullptr; }
    // On a picture placed on atlas pages, its place (null on every other texture).
    AtlasPlace* atlasPlace() const { return place_.get(); }
    // On a page texture, the page's bookkeeping (null on every other texture).
    AtlasPage* atlasPage() const { return page_.get(); }

    ~Texture2D() override;

  private:
    friend class TextureAtlas;
    Texture2D() = default;
    static Texture2D* make(int width, int height, const std::string& key, PictureSource source);
    TargetRole& target();

    int width_ = 0, height_ = 0;
    std::string key_;
    Gpu gpu_;
    PictureSource source_;
    PixelRect seeThrough_;
    bool seeThroughKnown_ = false;
    std::unique_ptr<TargetRole> target_;
    std::unique_ptr<AtlasPlace> place_;
    std::unique_ptr<AtlasPage> page_;
};

}  // namespace vx
