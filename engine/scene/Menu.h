#pragma once
// A layer of menu items that follows one touch at a time.
//
// Window-sized, standing at the middle of the window and ignoring its anchor for position; its
// items are placed relative to that middle. It registers as a targeted, swallowing delegate at
// priority kMenuHandlerPriority (-128), ahead of ordinary layers.
//
// Touch began is refused unless the menu is waiting, visible and enabled and all its ancestors are
// visible, and when no item is under the touch. Item lookup tries the children in child order: the
// first item that is visible and enabled and whose content rectangle (origin 0,0, in its own space)
// holds the touch. A claimed touch selects that item and the state becomes tracking. Moves move the
// selection to the item under the finger (or none). End and cancel unselect and return to waiting.
//
// When the item fires is the activation policy, one for every menu: OnTouchEnded (the default)
// activates the item the touch ends on (the end point is looked up like a last move);
// OnTouchBegan activates the item as soon as the touch claims it, and release only clears the
// pressed look. Cancel never fires.
//
// A move, end or cancel that arrives while not tracking goes to the invalid-state handler (by
// default one log line) and the handler then carries on as usual.
#include <cstdarg>
#include <functional>

#include "engine/scene/Layer.h"

namespace vx {

class Array;
class MenuItem;

enum class MenuState { Waiting = 0, Tracking = 1 };
constexpr MenuState kMenuStateWaiting = MenuState::Waiting;
constexpr MenuState kMenuStateTracking = MenuState::Tracking;
constexpr int kMenuHandlerPriority = -128;

enum class MenuActivation { OnTouchEnded, OnTouchBegan };

class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    // Items up to a null.
    static Menu* createWithItems(MenuItem* first, ...);
    // The same from an argument list (named apart: a va_list overload would catch
    // createWithItems(item, nullptr)).
    static Menu* createWithVariableList(MenuItem* first, va_list rest);
    static Menu* createWithArray(Array* items);
    bool init() override;
    virtual bool initWithArray(Array* items);
    const char* typeName() const override { return "Menu"; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    // Removing the selected item clears the selection.
    void removeChild(Node* child, bool cleanup = true) override;

    // The item under the touch, by the lookup rule above; null when none.
    MenuItem* itemForTouch(Touch* touch);

    MenuState getState() const { return m_eState; }
    MenuItem* getSelectedItem() const { return m_pSelectedItem; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);

    // Colour and opacity pass to every child.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

    static void setActivationPolicy(MenuActivation policy);
    static MenuActivation getActivationPolicy();

    using InvalidStateHandler = std::function<void(Menu* menu, const char* message)>;
    // Empty restores the default (one error log line with the message).
    static void setInvalidStateHandler(InvalidStateHandler handler);

  protected:
    // The steps the four handlers are made of, none of which checks the state, for menus that fire
    // at another moment or report a wrong state their own way.
    // Touch began up to firing: null when refused; else the item, now selected and tracked.
    MenuItem* claimTouch(Touch* touch);
    // Touch moved: the selection follows the finger to the item under it, or to none.
    void followTouch(Touch* touch);
    // Touch ended as the activation policy has it, firing included.
    void finishTouch(Touch* touch);
    // Touch cancelled: unselects and waits; returns the item that was selected, or null.
    MenuItem* releaseTouch();
    // Runs the item's callback, keeping this menu and the item alive through it.
    void activateItem(MenuItem* item);

    void setState(MenuState state) { m_eState = state; }
    void setSelectedItem(MenuItem* item) { m_pSelectedItem = item; }
    void reportInvalidState(const char* message);
    bool allAncestorsVisible() const;

    MenuState m_eState = MenuState::Waiting;
    MenuItem* m_pSelectedItem = nullptr;  // a child (kept alive by the menu; cleared on removal)
    bool enabled_ = true;
};

}  // namespace vx
