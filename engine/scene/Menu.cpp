/*
 * Takes one touch through a small state machine: claimTouch selects an item and goes from waiting
 * to tracking, followTouch moves the selection, and finishTouch or releaseTouch goes back to
 * waiting. The ccTouch handlers wrap these steps with the state report and, for a touch that
 * begins, the firing policy. Items fire through activateItem. The policy and the invalid-state
 * handler are shared by all menus, so setting either affects menus that already exist.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Stage.h"

namespace vx {

namespace {
MenuActivation g_policy = MenuActivation::OnTouchEnded;
// The function-local static is built on first use, so a handler can be set during another file's
// static initialisation, whatever the order.
Menu::InvalidStateHandler& invalidStateHandler() {
    static Menu::InvalidStateHandler h;
    return h;
}

// Common body of the factories: runs the given init step on a new menu, deletes the menu and
// returns null if the step fails, and otherwise returns it autoreleased.
template <class Init>
Menu* make(Init&& init) {
    auto* m = new Menu();
    if (!init(m)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}
}  // namespace

void Menu::setActivationPolicy(MenuActivation policy) {
    g_policy = policy;
}

MenuActivation Menu::getActivationPolicy() {
    return g_policy;
}

void Menu::setInvalidStateHandler(InvalidStateHandler handler) {
    invalidStateHandler() = std::move(handler);
}

Menu* Menu::create() {
    return make([](Menu* m) { return m->init(); });
}

Menu* Menu::createWithItem(MenuItem* item) {
    Array* items = Array::create();
    items->addObject(item);
    return createWithArray(items);
}

Menu* Menu::createWithItems(MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    Menu* m = createWithVariableList(first, args);
    va_end(args);
    return m;
}

Menu* Menu::createWithVariableList(MenuItem* first, va_list rest) {
    Array* items = Array::create();
    // A null first item gives an empty menu without reading the list. Otherwise arguments are read
    // until a null turns up, so the caller must end the list with one.
    if (first) {
        items->addObject(first);
        while (MenuItem* i = va_arg(rest, MenuItem*)) items->addObject(i);
    }
    return createWithArray(items);
}

Menu* Menu::createWithArray(Array* items) {
    return make([&](Menu* m) { return m->initWithArray(items); });
}

bool Menu::init() {
    return initWithArray(nullptr);
}

bool Menu::initWithArray(Array* items) {
    // Calls Layer::init by name, since the virtual init() leads back here. The touch fields below
    // are written directly rather than through setters; onEnter registers with them later.
    if (!Layer::init()) return false;
    touchEnabled_ = true;
    touchMode_ = TouchMode::OneByOne;
    touchPriority_ = kMenuHandlerPriority;
    swallowsTouches_ = true;
    enabled_ = true;

    Size win = Stage::instance().winSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));

    if (items) {
        for (Ref* r : *items) {
            // Objects in the array that are not menu items are skipped without a message.
            if (auto* item = dynamic_cast<MenuItem*>(r)) addChild(item);
        }
    }
    m_pSelectedItem = nullptr;
    m_eState = MenuState::Waiting;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Stage::instance().touchDispatcher()->addTargetedDelegate(this, touchPriority_, true);
}

bool Menu::allAncestorsVisible() const {
    // The walk starts at the parent; claimTouch tests the menu's own visibility itself.
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 world = touch->getLocation();
    for (Node* child : children_) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is taken into the item's own space, so a moved, scaled or rotated item can
        // still be tested against a plain rectangle at the origin.
        Vec2 local = item->convertToNodeSpace(world);
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
    MenuItem* item = claimTouch(touch);
    if (!item) return false;
    // Under this policy the callback runs while the menu is still tracking; the end of the touch
    // then only releases.
    if (g_policy == MenuActivation::OnTouchBegan) activateItem(item);
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
    if (m_eState != MenuState::Tracking) reportInvalidState("[Menu ccTouchMoved] -- invalid state");
    followTouch(touch);
}

void Menu::ccTouchEnded(Touch* touch, Event* event) {
    if (m_eState != MenuState::Tracking) reportInvalidState("[Menu ccTouchEnded] -- invalid state");
    finishTouch(touch);
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
    if (m_eState != MenuState::Tracking) reportInvalidState("[Menu ccTouchCancelled] -- invalid state");
    releaseTouch();
}

MenuItem* Menu::claimTouch(Touch* touch) {
    // A second finger is refused here while the first is being tracked, so one menu never follows
    // two touches.
    if (m_eState != MenuState::Waiting || !visible_ || !enabled_) return nullptr;
    if (!allAncestorsVisible()) return nullptr;
    MenuItem* item = itemForTouch(touch);
    if (!item) return nullptr;
    m_pSelectedItem = item;
    m_eState = MenuState::Tracking;
    item->selected();
    return item;
}

// The selection may be null while tracking. Sliding from item A over a gap to item B unselects A,
// leaves no selection in the gap, then selects B. The old item is unselected before the new one is
// selected, so the two are not pressed together.
void Menu::followTouch(Touch* touch) {
    MenuItem* current = itemForTouch(touch);
    if (current != m_pSelectedItem) {
        if (m_pSelectedItem) m_pSelectedItem->unselected();
        m_pSelectedItem = current;
        if (m_pSelectedItem) m_pSelectedItem->selected();
    }
}

void Menu::finishTouch(Touch* touch) {
    if (g_policy == MenuActivation::OnTouchEnded) {
        // The end point counts as a last move: the item fires only if the finger ends on it,
        // even when no move was reported on the way there.
        MenuItem* under = itemForTouch(touch);
        if (under != m_pSelectedItem) {
            if (m_pSelectedItem) m_pSelectedItem->unselected();
            // The new item is stored without calling selected(), because releaseTouch unselects it
            // straight away.
            m_pSelectedItem = under;
        }
    }
    // Released before firing, so the callback finds the menu waiting and the item no longer
    // pressed.
    MenuItem* item = releaseTouch();
    if (item && g_policy == MenuActivation::OnTouchEnded) activateItem(item);
}

// The pointer stays set after the release, which lets the caller fire the item; m_eState, not the
// pointer, tells whether a touch is in progress. The next claim overwrites it.
MenuItem* Menu::releaseTouch() {
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = MenuState::Waiting;
    return m_pSelectedItem;
}

void Menu::activateItem(MenuItem* item) {
    // The item's callback may tear this menu down; keep both alive through it.
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}

void Menu::reportInvalidState(const char* message) {
    if (invalidStateHandler())
        invalidStateHandler()(this, message);
    else
        logError("%s", message);
}

// Leaving the stage in mid-touch drops the touch without firing. The menu is about to be
// unregistered, and if it stayed in tracking claimTouch would refuse every touch after it came
// back.
void Menu::onExit() {
    if (m_eState == MenuState::Tracking) {
        if (m_pSelectedItem) m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
        m_eState = MenuState::Waiting;
    }
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Cleared before the base class lets go of the child, which may destroy it. The state is left
    // as it is: in a running touch followTouch copes with an empty selection and can pick another
    // item.
    if (child && child == m_pSelectedItem) m_pSelectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

// The total starts at minus one padding because the loop adds a padding per child, one more than
// there are gaps. Two items 100 wide with padding 5 give -5 + 105 + 105 = 205, so x starts at
// -102.5 and the items stand at -52.5 and 52.5. Placing by the middle relies on children anchored
// at their middle.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float total = -padding;
    for (Node* c : children_) total += c->getContentSize().width * c->getScaleX() + padding;
    float x = -total / 2;
    for (Node* c : children_) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

// Same sum as for the horizontal row, but y starts at the top and goes down, so the first child is
// uppermost. Two items 40 high with padding 5 total 85 and stand at 22.5 and -22.5.
void Menu::alignItemsVerticallyWithPadding(float padding) {
    float total = -padding;
    for (Node* c : children_) total += c->getContentSize().height * c->getScaleY() + padding;
    float y = total / 2;
    for (Node* c : children_) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (Node* c : children_) c->setOpacity(opacity);
}

void Menu::setColor(const Color3B& color) {
    Layer::setColor(color);
    for (Node* c : children_) c->setColor(color);
}

}  // namespace vx
