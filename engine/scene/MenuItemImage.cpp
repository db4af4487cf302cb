/*
 * Turns file names into sprites and hands them to the image slots of MenuItemSprite. The factories
 * that take names all lead to the one with five arguments, passing an empty name or null for what
 * was left out. The plain create makes an item without pictures, to be filled in through the
 * setters.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace vx {

MenuItemImage* MenuItemImage::create() {
    auto* m = new MenuItemImage();
    if (!m->init()) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, "", nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    auto* m = new MenuItemImage();
    if (!m->initWithNormalImage(normal, selected, disabled, target, selector)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

// An item without images yet (images come later through the setters).
bool MenuItemImage::init() {
    // Goes straight to initWithTarget, because initWithNormalSprite refuses a null normal image.
    return initWithTarget(nullptr, nullptr);
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    // Each named picture must load; an empty name means that state has no picture of its own.
    Sprite* n = normal.empty() ? nullptr : Sprite::create(normal);
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    // The normal picture is required, while the other two may be left unnamed. With only a normal
    // name that loads, the item has one picture for all states; if a selected name is given as
    // well and fails to load, the whole item fails. The check comes before any base setup, so
    // nothing has been attached by then.
    if (normal.empty() || !n || (!selected.empty() && !s) || (!disabled.empty() && !d)) {
        logError("MenuItemImage: cannot make an item from \"%s\", \"%s\", \"%s\"", normal.c_str(),
                 selected.c_str(), disabled.c_str());
        return false;
    }
    return initWithNormalSprite(n, s, d, target, selector);
}

// If the file gives no sprite the present image stays. Otherwise the item also takes on the new
// picture's size through setNormalImage.
void MenuItemImage::setNormalImageFile(const std::string& file) {
    if (Sprite* s = Sprite::create(file)) setNormalImage(s);
}

void MenuItemImage::setSelectedImageFile(const std::string& file) {
    if (Sprite* s = Sprite::create(file)) setSelectedImage(s);
}

// On an item that is already disabled the new picture shows at once, since replacing an image
// refreshes which one is visible.
void MenuItemImage::setDisabledImageFile(const std::string& file) {
    if (Sprite* s = Sprite::create(file)) setDisabledImage(s);
}

}  // namespace vx
