/*
 * Shows one of up to three child nodes, chosen by the enabled and selected flags. The image
 * setters go through replaceImage, which swaps the child held in a slot, and changes of state go
 * through the overridden selected, unselected and setEnabled; both ways end in
 * updateImagesVisibility. The content size, and with it the touch area, comes from the normal
 * image alone.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace vx {

namespace {
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected) {
    return create(normal, selected, nullptr, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* m = new MenuItemSprite();
    if (!m->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    if (!normal) {
        logError("MenuItemSprite: a normal image is required");
        return false;
    }
    // Has to come before the images: it resets the enabled and selected flags, which decide the
    // picture shown as each image is set.
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The new image is added before the old one is removed, so a refused image leaves the slot as it
// was. A null image just empties the slot. A node already used in another slot has this item as
// its parent and is refused too.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        if (image->getParent()) {
            logError("MenuItemSprite: image already has a parent; not used");
            return;
        }
        addChild(image, 0, tag);
        // With anchor and position both at (0, 0) the picture's bottom left corner lies on the
        // item's origin, so the normal picture fills the touch rectangle.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // When the normal image is taken away the item keeps its last size.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
}

// A state without its own picture falls back to the normal one: a disabled item with no disabled
// image shows the normal image, even while selected. If the choice comes out null, the images that
// are present are all hidden.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    // The base call sets the flag first, because the refresh reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden images get the value as well, so a later change of state does not show a picture with
    // the old opacity.
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setOpacity(opacity);
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setColor(color);
}

}  // namespace vx
