/*
 * Builds menu items from image files and puts null checks and value conversions in front of the
 * engine's setters. The four public factories only fill in the arguments they lack and all end in
 * make, which does the checking, loading and ownership handling. After that the object keeps no
 * state of its own: the apply and fetch methods work directly on the engine item. Methods that
 * take a node, action or file name do nothing when given null.
 */
#include "TIVButtonImage.h"

#include "TIVLowByte.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

TIVButtonImage* TIVButtonImage::make(const char* normal, const char* selected, const char* disabled,
                                     vx::Ref* target, vx::SEL_MenuHandler selector) {
    // The normal and selected names are required, while a null disabled name is accepted and
    // turned into an empty string before loading.
    if (!normal || !selected) {
        vx::logError("TIVButtonImage: an image file name is missing");
        return nullptr;
    }
    auto* item = new TIVButtonImage();
    if (!item->initWithNormalImage(normal, selected, disabled ? disabled : "", target, selector)) {
        // The new item still holds its creation reference here, so a failed load must release it
        // or the item would leak.
        item->release();
        return nullptr;
    }
    // The pool now owns the creation reference, so a caller must attach or retain the item to keep
    // it.
    item->autorelease();
    return item;
}

TIVButtonImage* TIVButtonImage::imageAdd(const char* normal, const char* selected, vx::Ref* target,
                                         vx::SEL_MenuHandler selector) {
    return make(normal, selected, nullptr, target, selector);
}

TIVButtonImage* TIVButtonImage::imageAdd(const char* normal, const char* selected) {
    return make(normal, selected, nullptr, nullptr, nullptr);
}

TIVButtonImage* TIVButtonImage::imageAdd(const char* normal, const char* selected, const char* disabled) {
    return make(normal, selected, disabled, nullptr, nullptr);
}

TIVButtonImage* TIVButtonImage::imageAdd(const char* normal, const char* selected, const char* disabled,
                                         vx::Ref* target, vx::SEL_MenuHandler selector) {
    return make(normal, selected, disabled, target, selector);
}

void TIVButtonImage::applyEnabled(bool enabled) {
    setEnabled(enabled);
}
bool TIVButtonImage::fetchEnable() {
    return isEnabled();
}

void TIVButtonImage::changeNormalImage(const char* file) {
    if (!file) return;
    // The sprite is created before anything is replaced, so a failed load leaves the current image
    // in place.
    if (vx::Sprite* image = vx::Sprite::create(file)) setNormalImage(image);
}

void TIVButtonImage::changeSelectedImage(const char* file) {
    if (!file) return;
    if (vx::Sprite* image = vx::Sprite::create(file)) setSelectedImage(image);
}

void TIVButtonImage::applyPosition(vx::Node* other) {
    // Coordinates are copied without converting between parents, so the two nodes coincide only if
    // their parents share a coordinate space.
    if (other) setPosition(other->getPosition());
}
void TIVButtonImage::applyPosition(float x, float y) {
    setPosition(x, y);
}
void TIVButtonImage::applyPositionX(float x) {
    setPositionX(x);
}
void TIVButtonImage::applyPositionY(float y) {
    setPositionY(y);
}
void TIVButtonImage::applyScale(float scale) {
    setScale(scale);
}
void TIVButtonImage::applyScaleX(float scale) {
    setScaleX(scale);
}
void TIVButtonImage::applyScaleY(float scale) {
    setScaleY(scale);
}
void TIVButtonImage::applyHidden(bool hidden) {
    setVisible(!hidden);
}
void TIVButtonImage::applyAlpha(float alpha) {
    // Values wrap instead of clamping: 255 stays 255, but 300 becomes 44 (300 - 256).
    setOpacity(TIVLowByte(alpha));
}
void TIVButtonImage::applyTag(int tag) {
    setTag(tag);
}
void TIVButtonImage::applyAnchorPoint(float x, float y) {
    setAnchorPoint(vx::Vec2(x, y));
}
void TIVButtonImage::applyColor(float r, float g, float b) {
    // Channels run from 0 to 255, not 0 to 1, and each wraps separately.
    setColor(vx::Color3B(TIVLowByte(r), TIVLowByte(g), TIVLowByte(b)));
}
void TIVButtonImage::applyIgnoreAnchorePoint(bool flag) {
    setIgnoreAnchorPointForPosition(!flag);
}
void TIVButtonImage::applyAction(vx::Action* action) {
    if (action) runAction(action);
}
void TIVButtonImage::applyReorder(vx::Node* child, int z) {
    if (child) reorderChild(child, z);
}
void TIVButtonImage::addObject(vx::Node* child) {
    if (child) addChild(child, 0);
}

vx::Vec2 TIVButtonImage::fetchPosition() {
    return getPosition();
}
float TIVButtonImage::fetchPositionX() {
    return getPositionX();
}
float TIVButtonImage::fetchPositionY() {
    return getPositionY();
}
float TIVButtonImage::fetchScale() {
    return getScale();
}
float TIVButtonImage::fetchScaleX() {
    return getScaleX();
}
float TIVButtonImage::fetchScaleY() {
    return getScaleY();
}
int TIVButtonImage::fetchTag() {
    return getTag();
}
bool TIVButtonImage::fetchHidden() {
    return isVisible();
}
float TIVButtonImage::fetchAlpha() {
    return float(getOpacity());
}
bool TIVButtonImage::fetchIgnoreAnchorePoint() {
    return isIgnoreAnchorPointForPosition();
}
unsigned int TIVButtonImage::fetchRunAction() {
    return numberOfRunningActions();
}
float TIVButtonImage::fetchWidth() {
    // Content size leaves out the item's own scale; multiply by fetchScaleX for the drawn width.
    return getContentSize().width;
}
float TIVButtonImage::fetchHeight() {
    return getContentSize().height;
}
