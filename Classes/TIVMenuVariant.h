#pragma once
// The common body of the touch-menu variants, as a base between each variant and the menu it rests
// on (`Base`: the general menu TIVButton, or the engine's menu, possibly with TIVRecordingMenu in
// between). It adds no virtual operations: it gives the variant its factories, typed to return the
// variant itself, and the engine menu's touch steps with the toolkit's report of a wrong state,
// which its own touch handlers are made of.
//
// `Item` is the item type of create(item, ...) and createWithItems, `Items` the array type of
// createWithArray, and `Placed` the first item's type of btnAdd(parent, x, y, item, ...); a
// variant without that btnAdd passes void.
#include <cstdarg>
#include <type_traits>

#include "TIVArray.h"
#include "TIVAssert.h"
#include "TIVMenuRules.h"
#include "engine/base/SourceLine.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

template <class Derived, class Base, class Item, class Items = TIVArray, class Placed = Item>
class TIVMenuVariant : public Base {
  public:
    static Derived* create() { return TIVMakeMenu<Derived>(nullptr); }  // an empty menu

    // A menu of the items up to a null.
    static Derived* create(Item* item, ...) {
        va_list args;
        va_start(args, item);
        Derived* menu = TIVMakeMenuFromList<Derived>(item, args);
        va_end(args);
        return menu;
    }

    // The same from an argument list (from va_start, items up to a null); a null first item gives
    // an empty menu.
    static Derived* createWithItems(Item* item, va_list list) {
        return TIVMakeMenuFromList<Derived>(item, list);
    }

    // A menu of the array's items; null when it cannot be initialised.
    static Derived* createWithArray(Items* items) { return TIVMakeMenu<Derived>(items); }

    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0.
    static Derived* btnAdd(vx::Node* parent, float x, float y, Placed* item,
                           ...) requires(!std::is_void_v<Placed>) {
        va_list args;
        va_start(args, item);
        Derived* menu = TIVMakeMenuFromList<Derived, Placed>(item, args);
        va_end(args);
        return TIVPlaceMenu(menu, parent, x, y);
    }

  protected:
    // The variants' registration: single touches at priority 0, without swallowing, so every other
    // handler sees the same touch.
    void shareTouches() {
        this->touchPriority_ = 0;
        this->swallowsTouches_ = false;
        vx::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    }

    // Touch began as the general menu takes it (the engine's claim: refused unless the menu is
    // waiting, visible and enabled under visible ancestors and an item is under the touch), and
    // the claimed item fires at once.
    bool claimAndFire(vx::Touch* touch) {
        vx::MenuItem* item = this->claimTouch(touch);
        if (!item) return false;
        this->activateItem(item);
        return true;
    }

    // Touch moved as the general menu takes it, reported with the variant's source when the menu
    // is not tracking: the pressed look follows the finger; nothing fires.
    void trackMove(vx::Touch* touch, const char* source, vx::SourceLine at = vx::SourceLine::current()) {
        reportUnlessTracking(source, "ccTouchMoved", at);
        this->followTouch(touch);
    }

    // Touch ended or cancelled (`handler` names which), reported the same way, without firing: the
    // selected item lets go of its pressed look and the menu waits again. Returns that item, or
    // null, so the variant can decide whether it fires.
    vx::MenuItem* endTouch(const char* source, const char* handler,
                           vx::SourceLine at = vx::SourceLine::current()) {
        reportUnlessTracking(source, handler, at);
        return this->releaseTouch();
    }

    // The toolkit assertion for a touch reaching the menu outside the tracking state, naming the
    // variant's source and the line of its handler that called the step.
    void reportUnlessTracking(const char* source, const char* handler,
                              vx::SourceLine at = vx::SourceLine::current()) {
        TIVAssert(this->getState() == vx::kMenuStateTracking, source, handler, int(at.line()),
                  "[Menu %s] -- invalid state", handler);
    }
};
