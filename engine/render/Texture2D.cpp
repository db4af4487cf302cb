#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace vx {

Texture2D* Texture2D::createWithImage(Image image, const std::string& key) {
    if (image.empty()) return nullptr;
    auto* t = new Texture2D();
    t->image_ = std::move(image);
    t->key_ = key;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createBlank(int width, int height, const std::string& key) {
    if (width <= 0 || height <= 0) return nullptr;
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    return createWithImage(std::move(img), key);
}

void Texture2D::setImage(Image image) {
    image_ = std::move(image);
    gpu_.dirty = true;
}

Texture2D::~Texture2D() {
    if (gpu_.owner) gpu_.owner->releaseTexture(this);
}

}  // namespace vx
