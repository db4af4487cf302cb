#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing);
// otherwise it touches like the general menu: the item fires the moment the finger comes down.
// A touch reaching it in the wrong state is reported through the toolkit assertion naming this
// class's source.
#include <cstdarg>

#include "engine/scene/Menu.h"

class MenuPanel : public vx::Menu {
  public:
    ~MenuPanel() override;

    static MenuPanel* create();  // an empty menu
    // A menu of the items up to a null.
    static MenuPanel* create(vx::MenuItem* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static MenuPanel* createWithItems(vx::MenuItem* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static MenuPanel* createWithArray(vx::Array* items);

    // The general handlers, reporting a touch in the wrong state with this class's source.
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;
};
