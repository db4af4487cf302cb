#include "engine/render/Texture2D.h"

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
    Texture2D* t = make(image.width, image.height, key);
    t->image_ = std::move(image);
    return t;
}

Texture2D* Texture2D::createFromFile(Image image, const std::string& key, const std::string& path) {
    Texture2D* t = createWithImage(std::move(image), key);
    if (t) t->path_ = path;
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
    out = Image{};
    if (path_.empty() || unreadable_) return false;
    Image decoded;
    if (!loadImageFile(path_, decoded)) {  // loadImageFile logged why
        unreadable_ = true;
        return false;
    }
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
    if (!path_.empty()) image_ = Image{};
}

void Texture2D::setImage(Image image) {
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    path_.clear();
    blank_ = false;
    unreadable_ = false;
    gpu_.dirty = true;
}

void Texture2D::adoptGpuContents(Image image) {
    image_ = std::move(image);
    path_.clear();
    blank_ = false;
}

Texture2D::~Texture2D() {
    if (gpu_.owner) gpu_.owner->releaseTexture(this);
    if (place_ || page_) TextureAtlas::instance().forget(this);
    delete place_;
    delete page_;
}

}  // namespace vx
