/*
 * Creates sprites from an image file, a sprite frame or a cached frame's name, and wraps the
 * engine sprite's operations with null checks and conversions. File-based factories go through
 * fromFile, and the name-based one finds its frame and hands over to imageAddWithSpriteFrame. Both
 * paths return an autoreleased image or null, so callers must test the result and attach or retain
 * it. The remaining methods act directly on the engine sprite, which holds all the state.
 */
#include "TIVImage.h"

#include <string>

#include "TIVAssert.h"
#include "TIVLowByte.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

TIVImage* fromFile(const char* file) {
    if (!file) {
        vx::logError("TIVImage: no image file given");
        return nullptr;
    }
    auto* image = new TIVImage();
    if (!image->initWithFile(file)) {
        // Initialisation failed, so the creation reference is dropped here; nothing else holds the
        // image yet.
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

}  // namespace

TIVImage::TIVImage() = default;
TIVImage::~TIVImage() = default;

TIVImage* TIVImage::imageAdd(vx::Node* parent, const char* file, float x, float y) {
    TIVImage* image = fromFile(file);
    if (!image) return nullptr;
    image->setPosition(x, y);
    // Without a parent the image is still returned, positioned but unattached, and the caller has
    // to add it.
    if (parent) parent->addChild(image, 0);
    return image;
}

TIVImage* TIVImage::imageAdd(vx::Node* parent, const char* file) {
    TIVImage* image = fromFile(file);
    // No position is set, so the image stays where initialisation left it until applyPosition is
    // called.
    if (image && parent) parent->addChild(image, 0);
    return image;
}

TIVImage* TIVImage::imageAdd(const char* file) {
    return fromFile(file);
}

TIVImage* TIVImage::imageAddWithSpriteFrame(vx::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* image = new TIVImage();
    if (!image->initWithSpriteFrame(frame)) {
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

TIVImage* TIVImage::imageAddWithSpriteFrameName(const char* name) {
    // A std::string must not be built from a null pointer, so a null name becomes an empty key;
    // the assertion text below can then print it too.
    const std::string key = name ? name : "";
    vx::SpriteFrame* frame = vx::SpriteFrameCache::instance().spriteFrameByName(key);
    TIVAssert(frame != nullptr, "jni/../../Classes/TIVImage", "imageAddWithSpriteFrameName", 49,
              "Invalid spriteFrameName: %s", key.c_str());
    // If execution continues past the assertion with no frame, the null check in this call makes
    // the result null.
    return imageAddWithSpriteFrame(frame);
}

void TIVImage::imageChange(const char* file) {
    if (!file) return;
    // A missing file is logged by the cache; the sprite keeps the image it has.
    if (vx::Texture2D* texture = vx::TextureCache::instance().addImage(file)) setTexture(texture);
}

void TIVImage::applyPosition(vx::Node* other) {
    // Copies the raw coordinates; nodes under differently placed parents will not line up on
    // screen.
    if (other) setPosition(other->getPosition());
}
void TIVImage::applyPosition(float x, float y) {
    setPosition(x, y);
}
void TIVImage::applyPositionX(float x) {
    setPositionX(x);
}
void TIVImage::applyPositionY(float y) {
    setPositionY(y);
}
void TIVImage::applyRotation(float degrees) {
    setRotation(degrees);
}
void TIVImage::applyScale(float scale) {
    setScale(scale);
}
void TIVImage::applyScaleX(float scale) {
    setScaleX(scale);
}
void TIVImage::applyScaleY(float scale) {
    setScaleY(scale);
}
void TIVImage::applyHidden(bool hidden) {
    setVisible(!hidden);
}
void TIVImage::applyAlpha(float alpha) {
    // The value wraps rather than clamps, so 256 gives 0, fully transparent, and not full opacity.
    setOpacity(TIVLowByte(alpha));
}
void TIVImage::applyTag(int tag) {
    setTag(tag);
}
void TIVImage::applyFlipX(bool flip) {
    setFlipX(flip);
}
void TIVImage::applyFlipY(bool flip) {
    setFlipY(flip);
}
void TIVImage::applyAnchorPoint(float x, float y) {
    setAnchorPoint(vx::Vec2(x, y));
}
void TIVImage::applyColor(int r, int g, int b) {
    // The casts keep the low 8 bits of each integer: 255 stays 255, 300 becomes 44 and -1 becomes
    // 255.
    setColor(vx::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}
void TIVImage::applyIgnoreAnchorePoint(bool flag) {
    setIgnoreAnchorPointForPosition(!flag);
}
void TIVImage::applyAction(vx::Action* action) {
    if (action) runAction(action);
}
void TIVImage::applyReorder(vx::Node* child, int z) {
    // Meant for a node already added to this image; it changes only the drawing order among its
    // siblings.
    if (child) reorderChild(child, z);
}
void TIVImage::addObject(vx::Node* child) {
    // Children added here share z-order 0; call applyReorder afterwards to place one in front or
    // behind.
    if (child) addChild(child, 0);
}

vx::Vec2 TIVImage::fetchPosition() {
    return getPosition();
}
float TIVImage::fetchPositionX() {
    return getPositionX();
}
float TIVImage::fetchPositionY() {
    return getPositionY();
}
float TIVImage::fetchScale() {
    return getScale();
}
float TIVImage::fetchScaleX() {
    return getScaleX();
}
float TIVImage::fetchScaleY() {
    return getScaleY();
}
float TIVImage::fetchRotation() {
    return getRotation();
}
int TIVImage::fetchTag() {
    return getTag();
}
bool TIVImage::fetchHidden() {
    return isVisible();
}
float TIVImage::fetchAlpha() {
    // Returns the stored byte, so a value that wrapped in applyAlpha reads back wrapped: 300 comes
    // back as 44.
    return float(getOpacity());
}
bool TIVImage::fetchIgnoreAnchorePoint() {
    return isIgnoreAnchorPointForPosition();
}
unsigned int TIVImage::fetchRunAction() {
    return numberOfRunningActions();
}
float TIVImage::fetchWidth() {
    // Unscaled size: an image 100 wide at scale 2 still reports 100.
    return getContentSize().width;
}
float TIVImage::fetchHeight() {
    return getContentSize().height;
}
