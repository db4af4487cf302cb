/*
 * Gives an engine menu the toolkit's names for position, scale, visibility, tags and actions, with
 * static factories that build a menu from one item or an array. The first construction also
 * installs a shared handler that sends a wrong touch state to the toolkit assertion. The factories
 * return autoreleased menus, so a caller that gives no parent must add or retain the menu itself.
 * The padding methods lay the children out around the menu's origin.
 */
#include "TIVButton.h"

#include <cstring>

#include "TIVAssert.h"
#include "TIVLowByte.h"
#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/MenuItem.h"

TIVButton::TIVButton() {
    reportInvalidStatesThroughToolkit();
}
TIVButton::~TIVButton() = default;

// A touch that reaches a general menu in the wrong state goes to the toolkit assertion, naming the
// menu's own source; other menus keep the engine's one log line.
void TIVButton::reportInvalidStatesThroughToolkit() {
    // The handler belongs to vx::Menu as a whole, so the flag keeps later constructions from
    // setting it again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    vx::Menu::setInvalidStateHandler([](vx::Menu* menu, const char* message) {
        // The cast tells a general menu from an engine one; a null menu fails it too and is logged
        // plainly.
        auto* button = dynamic_cast<TIVButton*>(menu);
        if (!button) {
            vx::logError("%s", message);
            return;
        }
        // The message text is the only sign of which callback failed, so it is searched for the
        // name; one that holds neither name below is reported as ccTouchCancelled.
        const char* function = "ccTouchCancelled";
        int line = 0;
        if (std::strstr(message, "ccTouchMoved")) {
            function = "ccTouchMoved";
            line = __LINE__;
        } else if (std::strstr(message, "ccTouchEnded")) {
            function = "ccTouchEnded";
            line = __LINE__;
        } else {
            line = __LINE__;
        }
        // The false condition forces the report, and "%s" keeps percent signs in the message from
        // being read as formats.
        TIVAssert(false, button->assertSource(), function, line, "%s", message);
    });
}

TIVButton* TIVButton::withItem(vx::MenuItem* item) {
    auto* items = vx::Array::create();
    items->addObject(item);
    auto* menu = new TIVButton();
    // On failure the reference made by new is released here; on success autorelease defers that
    // release, which gives a parent time to retain the menu.
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// Without a parent the menu is still positioned and returned, only not attached.
TIVButton* TIVButton::btnAdd(vx::MenuItem* item, vx::Node* parent, float x, float y, ...) {
    TIVButton* menu = withItem(item);
    if (!menu) return nullptr;
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu, 0);
    return menu;
}

// Sets no position, so the menu stays where its init placed it.
TIVButton* TIVButton::btnAdd(vx::MenuItem* item, vx::Node* parent, ...) {
    TIVButton* menu = withItem(item);
    if (menu && parent) parent->addChild(menu, 0);
    return menu;
}

TIVButton* TIVButton::btnAdd(vx::Node* parent, vx::MenuItem* item, ...) {
    TIVButton* menu = withItem(item);
    if (menu && parent) parent->addChild(menu, 0);
    return menu;
}

TIVButton* TIVButton::btnAddWithArray(vx::Array* items) {
    auto* menu = new TIVButton();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

void TIVButton::applyPosition(vx::Node* other) {
    if (other) setPosition(other->getPosition());
}
void TIVButton::applyPosition(float x, float y) {
    setPosition(x, y);
}
void TIVButton::applyPositionX(float x) {
    setPositionX(x);
}
void TIVButton::applyPositionY(float y) {
    setPositionY(y);
}
void TIVButton::applyRotation(float degrees) {
    setRotation(degrees);
}
void TIVButton::applyScale(float scale) {
    setScale(scale);
}
void TIVButton::applyScaleX(float scale) {
    setScaleX(scale);
}
void TIVButton::applyScaleY(float scale) {
    setScaleY(scale);
}
void TIVButton::applyHidden(bool hidden) {
    setVisible(!hidden);
}
// fetchAlpha gives the engine's opacity back as a float, not as a fraction from 0 to 1.
void TIVButton::applyAlpha(float alpha) {
    setOpacity(TIVLowByte(alpha));
}
void TIVButton::applyTag(int tag) {
    setTag(tag);
}
void TIVButton::applyAction(vx::Action* action) {
    if (action) runAction(action);
}
void TIVButton::addObject(vx::Node* child) {
    if (child) addChild(child);
}
void TIVButton::applyIgnoreAnchorePoint(bool flag) {
    setIgnoreAnchorPointForPosition(!flag);
}
void TIVButton::applyAnchorPoint(float x, float y) {
    setAnchorPoint(vx::Vec2(x, y));
}
void TIVButton::applyReorder(vx::Node* child, int z) {
    if (child) reorderChild(child, z);
}
void TIVButton::applyEnabled(bool enabled) {
    setEnabled(enabled);
}
void TIVButton::applyTouchEnabled(bool enabled) {
    setTouchEnabled(enabled);
}

float TIVButton::fetchPositionX() {
    return getPositionX();
}
float TIVButton::fetchPositionY() {
    return getPositionY();
}
float TIVButton::fetchScale() {
    return getScale();
}
float TIVButton::fetchScaleX() {
    return getScaleX();
}
float TIVButton::fetchScaleY() {
    return getScaleY();
}
float TIVButton::fetchRotation() {
    return getRotation();
}
float TIVButton::fetchAlpha() {
    return float(getOpacity());
}
int TIVButton::fetchTag() {
    return getTag();
}
unsigned int TIVButton::fetchRunAction() {
    return numberOfRunningActions();
}
float TIVButton::fetchWidth() {
    return getContentSize().width;
}
float TIVButton::fetchHeight() {
    return getContentSize().height;
}
bool TIVButton::fetchIgnoreAnchorePoint() {
    return isIgnoreAnchorPointForPosition();
}
bool TIVButton::fetchEnable() {
    return isEnabled();
}
bool TIVButton::fetchTouchEnable() {
    return isTouchEnabled();
}

// Sums the scaled widths and gaps, then walks right from minus half the total. Widths 100 and 50
// with padding 10 total 160, so the walk starts at -80 and the centres land at -30 and 55.
void TIVButton::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        total += children[i]->getContentSize().width * children[i]->getScaleX();
        // The last child adds no gap, or the row would sit half a padding off centre.
        if (i + 1 < children.size()) total += padding;
    }
    float x = -total / 2.0f;
    for (vx::Node* child : children) {
        const float width = child->getContentSize().width * child->getScaleX();
        // The middle of the child's span is used, which fits a child anchored at its centre; any
        // earlier y is overwritten with 0.
        child->setPosition(x + width / 2.0f, 0);
        x += width + padding;
    }
}

// The gap of 5 is in the menu's own space, so the menu's scale enlarges or shrinks it.
void TIVButton::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(5);
}

// Works downward from the top because y grows upward, so the first child ends up highest. Heights
// 40 and 20 with padding 10 total 70: the walk starts at 35 and the centres land at 15 and -25.
void TIVButton::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        total += children[i]->getContentSize().height * children[i]->getScaleY();
        if (i + 1 < children.size()) total += padding;
    }
    float y = total / 2.0f;
    for (vx::Node* child : children) {
        const float height = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - height / 2.0f);
        y -= height + padding;
    }
}

void TIVButton::alignItemsVertically() {
    alignItemsVerticallyWithPadding(5);
}
