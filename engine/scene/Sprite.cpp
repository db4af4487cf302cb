/*
 * Makes sprites and turns their state into one textured quad per draw. The create functions run an
 * init on a new object, and the inits funnel into the three-argument initWithTexture, which resets
 * flips, offset and blending before setting texture and rect. Sprite frames then pass through
 * setDisplayFrame, which adds the trimming data. At draw time localQuad builds corners, texture
 * coordinates and tint from those fields, and draw moves the corners into world space and submits
 * them.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace vx {

namespace {
// A failed init deletes the sprite directly, since it has not entered the autorelease pool yet. A
// sprite returned from here is already autoreleased, so a caller who keeps it must retain it or
// add it to a parent.
template <class Init>
Sprite* make(Init&& init) {
    auto* s = new Sprite();
    if (!init(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// imageFile returns a reference, so the empty answer needs a string that outlives the call.
const std::string& emptyString() {
    static const std::string s;
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        logError("Sprite: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    safeRelease(texture_);
}

bool Sprite::init() {
    // The overload with a rect accepts a null texture; the one without refuses it, because it
    // needs the texture's size.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = file.empty() ? nullptr : TextureCache::instance().addImage(file);
    if (!t) {
        logError("Sprite: cannot make a sprite from \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(t);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* t = file.empty() ? nullptr : TextureCache::instance().addImage(file);
    if (!t) {
        logError("Sprite: cannot make a sprite from \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(t, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size s = texture->contentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    flipX_ = flipY_ = false;
    unflippedOffset_ = Vec2();
    blend_ = BlendFunc::alphaBlend();
    setTexture(texture);
    // Must follow the offset reset above, which this call reads. The rect's own size serves as the
    // untrimmed size, so the quad starts at (0, 0).
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The init above left a zero offset and the trimmed size; this puts in the frame's offset and
    // original size.
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one goes, so it stays alive even if the old one
    // held the last other reference to it. Null just drops the current texture.
    if (texture) texture->retain();
    safeRelease(texture_);
    texture_ = texture;
}

const std::string& Sprite::imageFile() const {
    return texture_ ? texture_->key() : emptyString();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// Example: a 40 x 20 rect in a 100 x 50 untrimmed size with frame offset (5, -3) lands at x = 5 +
// 30 = 35 and y = -3 + 15 = 12.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    // Centred inside the untrimmed size, then moved by the frame's own offset (set by setDisplayFrame).
    offsetPosition_ = Vec2(unflippedOffset_.x + (untrimmedSize.width - rect.size.width) / 2,
                           unflippedOffset_.y + (untrimmedSize.height - rect.size.height) / 2);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Stored before setTextureRect runs, because the quad's position is computed there and not
    // again later.
    unflippedOffset_ = frame->getOffset();
    if (frame->getTexture() != texture_) setTexture(frame->getTexture());
    Size original = frame->getOriginalSize();
    // A frame without a usable original size counts as untrimmed.
    if (original.width <= 0 || original.height <= 0) original = frame->getRect().size;
    setTextureRect(frame->getRect(), frame->isRotated(), original);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rectRotated_;
}

SpriteFrame* Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffset_, contentSize_);
}

Quad Sprite::localQuad() const {
    Quad q;
    // Quad corners in node space; a flip mirrors the trimmed rect inside the content box.
    float x0 = offsetPosition_.x, y0 = offsetPosition_.y;
    // The gap on one side becomes the gap on the other: content width 100, offset 35 and rect
    // width 40 give x0 = 25, which leaves 35 on the right.
    if (flipX_) x0 = contentSize_.width - offsetPosition_.x - rect_.size.width;
    if (flipY_) y0 = contentSize_.height - offsetPosition_.y - rect_.size.height;
    float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    q.bl.pos = Vec2(x0, y0);
    q.br.pos = Vec2(x1, y0);
    q.tl.pos = Vec2(x0, y1);
    q.tr.pos = Vec2(x1, y1);

    // Texture coordinates: (0,0) is the top-left pixel of the picture.
    float tw = texture_ ? float(texture_->pixelsWide()) : 1.0f;
    float th = texture_ ? float(texture_->pixelsHigh()) : 1.0f;
    // Keeps the divisions below finite for a texture that reports no size.
    if (tw <= 0) tw = 1;
    if (th <= 0) th = 1;
    Vec2 bl, br, tl, tr;
    if (!rectRotated_) {
        float l = rect_.origin.x / tw, r = (rect_.origin.x + rect_.size.width) / tw;
        float t = rect_.origin.y / th, b = (rect_.origin.y + rect_.size.height) / th;
        // Texture rows count downwards while node y counts upwards, so the bottom corners take the
        // larger coordinate b.
        bl = {l, b};
        br = {r, b};
        tl = {l, t};
        tr = {r, t};
    } else {
        // Packed turned 90° clockwise: the picture's left edge runs along the packed top edge.
        float l = rect_.origin.x / tw, r = (rect_.origin.x + rect_.size.height) / tw;
        // The rect keeps the picture's upright width and height, so in the texture it spans its
        // height across and its width down: 30 x 40 at (10, 20) covers x 10 to 50 and y 20 to 50.
        float t = rect_.origin.y / th, b = (rect_.origin.y + rect_.size.width) / th;
        bl = {l, t};
        tl = {r, t};
        br = {l, b};
        tr = {r, b};
    }
    // The position change above only moves the box; swapping coordinates mirrors the image inside
    // it. Done after the rotated case is resolved, so a flip follows the upright picture's axes.
    if (flipX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flipY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    q.bl.uv = bl;
    q.br.uv = br;
    q.tl.uv = tl;
    q.tr.uv = tr;

    Color4B c(color_.r, color_.g, color_.b, opacity_);
    q.bl.color = q.br.color = q.tl.color = q.tr.color = c;
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& m) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // Invisible or off the target: nothing would change, so nothing is sent.
    if (opacity_ == 0 && blend_.transparentLeavesTarget() && renderer.isCulling()) return;
    Quad q = localQuad();
    q.bl.pos = m.apply(q.bl.pos);
    q.br.pos = m.apply(q.br.pos);
    q.tl.pos = m.apply(q.tl.pos);
    q.tr.pos = m.apply(q.tr.pos);
    // Tested on the transformed corners, so it has to come after the four apply calls.
    if (renderer.culls(q.bounds())) return;
    renderer.drawQuad(texture_, q, blend_);
}

}  // namespace vx
