/*
 * Makes textures and keeps their size, held picture and see-through rectangle in step. Every
 * factory goes through make, which hands back an autoreleased object. A new picture set from the
 * CPU marks the GPU copy stale and forgets the rectangle, while pixels read back from the GPU
 * leave the copy as it is and refresh the rectangle. The destructor takes the texture out of the
 * renderer's and the atlas's books.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace vx {

Texture2D* Texture2D::make(int width, int height, const std::string& key, PictureSource source) {
    auto* t = new Texture2D();
    t->width_ = width;
    t->height_ = height;
    t->key_ = key;
    t->source_ = std::move(source);
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImage(Image image, const std::string& key) {
    if (image.empty()) return nullptr;
    // The size is copied first, because the image may already be moved from when make's arguments
    // are evaluated.
    const int w = image.width, h = image.height;
    return make(w, h, key, PictureSource::held(std::move(image)));
}

Texture2D* Texture2D::createFromFile(Image image, const std::string& key, const std::string& path) {
    if (image.empty()) return nullptr;
    const int w = image.width, h = image.height;
    return make(w, h, key, PictureSource::file(path, std::move(image)));
}

Texture2D* Texture2D::createFromFile(int width, int height, const std::string& key, const std::string& path) {
    if (width <= 0 || height <= 0) return nullptr;
    return make(width, height, key, PictureSource::file(path));
}

Texture2D* Texture2D::createBlank(int width, int height, const std::string& key) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture2D* t = make(width, height, key, PictureSource::blank());
    t->target();
    return t;
}

// The role is made on first use, so textures that are never drawn into carry none.
TargetRole& Texture2D::target() {
    if (!target_) target_ = std::make_unique<TargetRole>();
    return *target_;
}

void Texture2D::setImage(Image image) {
    // The alpha of the new picture has not been looked at, so the old rectangle no longer holds.
    seeThroughKnown_ = false;
    width_ = image.width;
    height_ = image.height;
    source_.replace(std::move(image));
    gpu_.dirty = true;
}

void Texture2D::fill(Color4B color) {
    Image img = source_.take();  // the storage of a picture held already is kept
    img.width = width_;
    img.height = height_;
    // Widened before multiplying, so a large picture does not overflow int.
    const size_t bytes = size_t(width_) * size_t(height_) * 4;
    img.rgba.resize(bytes);
    uint32_t word = 0;
    std::memcpy(&word, &color, 4);
    // A pixel at a time (the compiler makes it wide).
    for (size_t i = 0; i + 4 <= bytes; i += 4) std::memcpy(&img.rgba[i], &word, 4);
    setImage(std::move(img));
}

Image Texture2D::adoptGpuContents(Image image) {
    Image before = source_.exchange(std::move(image));
    // Where it can be seen through, while the picture is at hand.
    const Image& now = source_.image();
    // A picture of another size leaves the rectangle as it was.
    if (now.width == width_ && now.height == height_) {
        // Both copies start equal; later drawing widens seeThrough_ alone, so readSeeThrough still
        // tells what the last read-back found.
        seeThrough_ = target().readSeeThrough = seeThroughRect(now);
        seeThroughKnown_ = true;
    }
    return before;
}

bool Texture2D::adoptGpuPart(const Image& part, int x, int y) {
    Image& held = source_.held();
    if (held.width != width_ || held.height != height_ || part.empty() || x < 0 || y < 0 ||
        x + part.width > width_ || y + part.height > height_)
        return false;
    // Rows are copied one by one, as the held picture is wider than the part may be. In a picture
    // 100 wide, a part at (10, 2) starts at byte (2 * 100 + 10) * 4 = 840.
    const size_t rowBytes = size_t(part.width) * 4;
    for (int r = 0; r < part.height; ++r)
        std::memcpy(held.rgba.data() + (size_t(y + r) * size_t(width_) + size_t(x)) * 4,
                    part.rgba.data() + size_t(r) * rowBytes, rowBytes);
    // Only the part can have changed since the last read-back; what turned opaque outside it is
    // not looked for, so the rectangle may be larger than it needs to be, never smaller.
    TargetRole& t = target();
    if (seeThroughKnown_) {
        PixelRect inPart = seeThroughRect(part);
        // Found relative to the part, so it is shifted to the picture's coordinates before the
        // union.
        inPart.x += x;
        inPart.y += y;
        seeThrough_ = t.readSeeThrough = unite(t.readSeeThrough, inPart);
    } else {
        // With no earlier rectangle to build on, the whole held picture is scanned, the new part
        // included.
        seeThrough_ = t.readSeeThrough = seeThroughRect(held);
        seeThroughKnown_ = true;
    }
    return true;
}

void Texture2D::widenSeeThrough(const PixelRect& drawn) {
    // An unknown rectangle stays unknown; growing it from the drawn area alone would claim the
    // rest is opaque.
    if (seeThroughKnown_) seeThrough_ = unite(seeThrough_, drawn);
}

Texture2D::~Texture2D() {
    if (gpu_.owner) gpu_.owner->releaseTexture(this);
    // The place and page still exist here, since members are destroyed after this body; forget
    // reads them.
    if (place_ || page_) TextureAtlas::instance().forget(this);
}

}  // namespace vx
