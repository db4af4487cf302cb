/*
 * Makes textures and keeps track of where their pixels can be had: a CPU copy, a file to decode
 * again, or zeros for a blank one. The factories set that source, readPixels follows it, and
 * setImage, fill and adoptGpuContents replace it with a held picture. Render targets also carry a
 * see-through rectangle, set by read-backs and widened by drawing in between.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace vx {

Texture2D* Texture2D::make(int width, int height, const std::string& key) {
    auto* t = new Texture2D();
    t->width_ = width;
    t->height_ = height;
    t->key_ = key;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImage(Image image, const std::string& key) {
    if (image.empty()) return nullptr;
    // The size is taken before the next line moves the picture away.
    Texture2D* t = make(image.width, image.height, key);
    t->image_ = std::move(image);
    return t;
}

Texture2D* Texture2D::createFromFile(Image image, const std::string& key, const std::string& path) {
    Texture2D* t = createWithImage(std::move(image), key);
    if (t) t->path_ = path;
    return t;
}

Texture2D* Texture2D::createFromFile(int width, int height, const std::string& key, const std::string& path) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture2D* t = make(width, height, key);
    t->path_ = path;
    return t;
}

Texture2D* Texture2D::createBlank(int width, int height, const std::string& key) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture2D* t = make(width, height, key);
    t->blank_ = true;
    return t;
}

bool Texture2D::readPixels(Image& out) const {
    if (!image_.empty()) {
        out = image_;
        return true;
    }
    if (blank_) {
        out.width = width_;
        out.height = height_;
        out.rgba.assign(byteSize(), 0);
        return true;
    }
    // Emptied first, so a failed read never leaves an older picture in out.
    out = Image{};
    if (path_.empty() || unreadable_) return false;
    Image decoded;
    if (!loadImageFile(path_, decoded)) {  // loadImageFile logged why
        unreadable_ = true;
        return false;
    }
    // The texture's size has been handed out since loading, so a file that now decodes to another
    // size is refused and, like a missing one, not tried again.
    if (decoded.width != width_ || decoded.height != height_) {
        logWarn("Texture: \"%s\" is %dx%d now, not %dx%d as when it was loaded; it is not drawn",
                path_.c_str(), decoded.width, decoded.height, width_, height_);
        unreadable_ = true;
        return false;
    }
    out = std::move(decoded);
    return true;
}

void Texture2D::dropPixels() {
    // Without a path the held copy is the only source, so it stays.
    if (!path_.empty()) image_ = Image{};
}

void Texture2D::setImage(Image image) {
    seeThroughKnown_ = false;
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    // With the path gone, readPixels cannot fall back to the old file and dropPixels will keep
    // this picture.
    path_.clear();
    blank_ = false;
    unreadable_ = false;
    gpu_.dirty = true;
}

void Texture2D::fill(Color4B color) {
    Image img = std::move(image_);  // the storage of a picture held already is kept
    img.width = width_;
    img.height = height_;
    // Four bytes a pixel: 2x2 makes 16 bytes, filled by four copies of the colour word.
    const size_t bytes = size_t(width_) * size_t(height_) * 4;
    img.rgba.resize(bytes);
    uint32_t word = 0;
    std::memcpy(&word, &color, 4);
    // A pixel at a time (the compiler makes it wide).
    for (size_t i = 0; i + 4 <= bytes; i += 4) std::memcpy(&img.rgba[i], &word, 4);
    setImage(std::move(img));
}

Image Texture2D::adoptGpuContents(Image image) {
    // After the swap, image holds the replaced picture, which is returned for reuse. gpu_.dirty is
    // left alone because the GPU already has these pixels.
    std::swap(image_, image);
    path_.clear();
    blank_ = false;
    // Where it can be seen through, while the picture is at hand.
    if (image_.width == width_ && image_.height == height_) {
        // seeThrough_ grows with later drawing, while readSeeThrough_ stays as the baseline
        // adoptGpuPart starts from.
        seeThrough_ = readSeeThrough_ = seeThroughRect(image_);
        seeThroughKnown_ = true;
    }
    return image;
}

bool Texture2D::adoptGpuPart(const Image& part, int x, int y) {
    if (image_.width != width_ || image_.height != height_ || part.empty() || x < 0 || y < 0 ||
        x + part.width > width_ || y + part.height > height_)
        return false;
    const size_t rowBytes = size_t(part.width) * 4;
    // In a picture 100 pixels wide, a part at (10, 5) starts at pixel 5 * 100 + 10 = 510, byte
    // 2040.
    for (int r = 0; r < part.height; ++r)
        std::memcpy(image_.rgba.data() + (size_t(y + r) * size_t(width_) + size_t(x)) * 4,
                    part.rgba.data() + size_t(r) * rowBytes, rowBytes);
    // Only the part can have changed since the last read-back; what turned opaque outside it is
    // not looked for, so the rectangle may be larger than it needs to be, never smaller.
    if (seeThroughKnown_) {
        PixelRect inPart = seeThroughRect(part);
        inPart.x += x;
        inPart.y += y;
        // Starts from the last read-back, not from seeThrough_, so the widening by drawing since
        // then gives way to what the part really shows.
        seeThrough_ = readSeeThrough_ = unite(readSeeThrough_, inPart);
    } else {
        seeThrough_ = readSeeThrough_ = seeThroughRect(image_);
        seeThroughKnown_ = true;
    }
    return true;
}

void Texture2D::widenSeeThrough(const PixelRect& drawn) {
    // An unknown rectangle stays unknown, since the drawn area says nothing about the rest of the
    // picture.
    if (seeThroughKnown_) seeThrough_ = unite(seeThrough_, drawn);
}

Texture2D::~Texture2D() {
    // The backend and the atlas are told while place_ and page_ still exist; only then are the two
    // deleted.
    if (gpu_.owner) gpu_.owner->releaseTexture(this);
    if (place_ || page_) TextureAtlas::instance().forget(this);
    delete place_;
    delete page_;
}

}  // namespace vx
