/*
 * Builds reference-counted sprite frames, each a texture with its rectangle and trim data. The
 * shorter factories and clone all end in the five-argument createWithTexture, the one place where
 * a frame is made and a null texture refused.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace vx {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    // The caller gets no reference of its own, so one that wants to keep the frame must retain it.
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

}  // namespace vx
