/*
 * Builds layers in two steps, new followed by an init call, and hands them back autoreleased; a
 * failed init releases the object and returns null. The factories differ in the plain_ flag, which
 * draw reads to skip the colour drawing, and in when the size is set. The remaining methods
 * forward to inherited node operations, some of them packing floats into vectors or ignoring null
 * pointers.
 */
#include "TIVLayer.h"

#include "engine/actions/Action.h"

TIVLayer* TIVLayer::layerAdd(vx::Node* parent) {
    auto* layer = new TIVLayer();
    // Only this factory sets the flag; the colour forms keep the default false and so draw their
    // colour.
    layer->plain_ = true;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    // Without a parent the layer is merely autoreleased, so the caller must attach or retain it
    // before the pool drains.
    if (parent) parent->addChild(layer, 0);
    return layer;
}

TIVLayer* TIVLayer::layerAdd(vx::Node* parent, int r, int g, int b, int a) {
    auto* layer = new TIVLayer();
    // The casts wrap rather than clamp: 300 becomes 44 and -1 becomes 255.
    const vx::Color4B color(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                            static_cast<uint8_t>(a));
    if (!layer->initWithColor(color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    if (parent) parent->addChild(layer, 0);
    return layer;
}

TIVLayer* TIVLayer::layerAdd(vx::Node* parent, int r, int g, int b, int a, float width, float height) {
    // Sized before it is attached, so the parent never sees the window-sized layer.
    TIVLayer* layer = layerAdd(nullptr, r, g, b, a);
    if (!layer) return nullptr;
    layer->setContentSize(vx::Size(width, height));
    if (parent) parent->addChild(layer, 0);
    return layer;
}

void TIVLayer::draw(vx::Renderer& renderer, const vx::AffineTransform& nodeToWorld) {
    if (!plain_) vx::LayerColor::draw(renderer, nodeToWorld);
}

void TIVLayer::applyContentSize(float width, float height) {
    setContentSize(vx::Size(width, height));
}
void TIVLayer::applyPosition(float x, float y) {
    setPosition(x, y);
}
void TIVLayer::applyPositionX(float x) {
    setPositionX(x);
}
void TIVLayer::applyPositionY(float y) {
    setPositionY(y);
}
void TIVLayer::applyRotation(float degrees) {
    setRotation(degrees);
}
void TIVLayer::applyScale(float scale) {
    setScale(scale);
}
void TIVLayer::applyScaleX(float scale) {
    setScaleX(scale);
}
void TIVLayer::applyScaleY(float scale) {
    setScaleY(scale);
}
void TIVLayer::applyHidden(bool hidden) {
    setVisible(!hidden);
}
bool TIVLayer::checkHidden() {
    return isVisible();
}
void TIVLayer::applyTag(int tag) {
    setTag(tag);
}
void TIVLayer::applyAction(vx::Action* action) {
    // A null action is ignored, so actions already running carry on.
    if (action) runAction(action);
}
void TIVLayer::applyAnchorPoint(float x, float y) {
    setAnchorPoint(vx::Vec2(x, y));
}
void TIVLayer::applyReorder(vx::Node* child, int z) {
    if (child) reorderChild(child, z);
}

vx::Vec2 TIVLayer::fetchPosition() {
    return getPosition();
}
float TIVLayer::fetchPositionX() {
    return getPositionX();
}
float TIVLayer::fetchPositionY() {
    return getPositionY();
}
float TIVLayer::fetchScale() {
    return getScale();
}
float TIVLayer::fetchScaleX() {
    return getScaleX();
}
float TIVLayer::fetchScaleY() {
    return getScaleY();
}
float TIVLayer::fetchRotation() {
    return getRotation();
}
int TIVLayer::fetchTag() {
    return getTag();
}
unsigned int TIVLayer::fetchRunAction() {
    return numberOfRunningActions();
}
bool TIVLayer::checkTouchEnabled() {
    return isTouchEnabled();
}

// The non-const reference needs a named vector from the caller; a temporary will not bind to it.
vx::Vec2 TIVLayer::TIVconvertToNodeSpace(vx::Vec2& p) {
    return convertToNodeSpace(p);
}
