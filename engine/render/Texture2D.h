#pragma once
// A texture: its size, where its pixels come from, and the GPU object a renderer backend made from
// them. Sizes are real even with the null renderer, so hit boxes are too.
//
// The pixels are held on the CPU only while they cannot be had again otherwise. A picture decoded
// from a file lets its copy go once a GPU holds it (and at once when there is no GPU): a lost GL
// context reads the file again. A picture made in memory (text, an embedded particle picture) and
// a render target's read-back keep theirs, since nothing else could give them back. A blank texture
// holds none until something is kept for it. A picture packed into an atlas page (TextureAtlas)
// is drawn from the page, which the GPU holds; it keeps its own size, key and file, so sprites,
// dumps and hit boxes see what they would see without atlases.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageTrim.h"

namespace vx {

class Renderer;
struct AtlasPage;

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

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); }
    const std::string& key() const { return key_; }
    // The file the picture was read from ("" for pictures made in memory).
    const std::string& sourcePath() const { return path_; }
    // Bytes of the texture's own pixel storage (width x height x 4); a picture on an atlas page has
    // none (the page's are counted).
    size_t byteSize() const { return isAtlasPicture() ? 0 : size_t(width_) * size_t(height_) * 4; }

    // The CPU picture as held now: empty when none is held (see the top of the file).
    const Image& image() const { return image_; }
    // The whole picture however it is held: the CPU copy, the file read and decoded again, or
    // zeros for a blank texture. False (and one log line, the first time) when the file cannot be
    // read any more or no longer holds a picture of this size.
    bool readPixels(Image& out) const;
    // Lets the CPU copy go when the picture can be had again (a file's); other pictures keep it.
    void dropPixels();
    // Replace the CPU picture (e.g. after reading a render target back); marks the GPU copy stale.
    // The picture becomes the texture's source.
    void setImage(Image image);
    // The same with every pixel `color`, in the storage of the picture held when it has one.
    void fill(Color4B color);
    // The GPU copy already holds this picture (a render target read back): keep it as the source
    // for a context rebuild without marking the GPU copy stale. Returns the picture it replaces, so
    // a caller reading back every frame can read into the same storage next time.
    Image adoptGpuContents(Image image);
    // Where the picture is not fully opaque: a rectangle holding every pixel whose alpha is below
    // 255 (width 0: none), in pixels from the top-left; null while unknown. Known for a render
    // target once it was read back (the smallest such rectangle then; drawing into it widens it),
    // so a renderer can leave out what such a picture covers wholly, and for an atlas picture
    // without any (width 0), so a renderer can draw it without blending.
    const PixelRect* seeThrough() const { return seeThroughKnown_ ? &seeThrough_ : nullptr; }
    // Drawing into a render target can make it see-through only where it draws (`drawn`, pixels
    // from the top-left): a known rectangle grows to hold that, so it stays true until the target
    // is read back again.
    void widenSeeThrough(const PixelRect& drawn);
    // A part of a render target read back, at (x, y) of the held picture, which must be whole
    // (false, and nothing changed, when it is not). The see-through rectangle becomes the last
    // read-back's widened by what the part holds.
    bool adoptGpuPart(const Image& part, int x, int y);

    // Redrawn every frame (grid and transition pictures): the renderer need not keep a CPU copy
    // of what is drawn into it, since nothing is lost when a context goes.
    void setTransient(bool transient) { transient_ = transient; }
    bool isTransient() const { return transient_; }

    // --- Atlases. A picture on a page: `kept` is the part of it with pixels (every byte outside is
    // zero), in the picture's pixels from its top-left; the page holds that part with a ring of
    // TextureAtlas::kRing pixels round it (`cut`, until the page's GPU copy has it) with the cut's
    // top-left at (x, y). `page` is null while the picture waits for the next pack.
    struct AtlasPlace {
        PixelRect kept;
        PictureCells cells;  // a large picture's (none for a small one)
        RefPtr<Texture2D> page;
        int x = 0, y = 0;
        Image cut;
    };
    bool isAtlasPicture() const { return place_ != nullptr; }
    const AtlasPlace* atlasPlace() const { return place_; }
    // On a page texture, the page's bookkeeping (null on every other texture).
    AtlasPage* atlasPage() const { return page_; }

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
    friend class TextureAtlas;
    Texture2D() = default;
    static Texture2D* make(int width, int height, const std::string& key);

    int width_ = 0, height_ = 0;
    Image image_;
    std::string key_;
    std::string path_;                 // a file the pixels can be read from again
    bool blank_ = false;               // all zero until something is kept for it
    mutable bool unreadable_ = false;  // the file failed once (logged); not tried again
    PixelRect seeThrough_;
    PixelRect readSeeThrough_;  // as the last read-back found it
    bool seeThroughKnown_ = false;
    Gpu gpu_;
    bool transient_ = false;
    AtlasPlace* place_ = nullptr;  // owned, on a picture packed into a page
    AtlasPage* page_ = nullptr;    // owned, on a page
};

}  // namespace vx
