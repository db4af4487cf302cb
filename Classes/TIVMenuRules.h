#pragma once
// Pieces the touch menus share: building a menu from items and the tap-versus-drag test. Free
// functions and templates, usable whatever a menu rests on (the general menu or the engine's
// menu); TIVMenuVariant builds the variants' factories from them.
#include <cstdarg>

#include "engine/base/Array.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

// A new autoreleased menu of class M holding the array's menu items; null when it cannot be
// initialised (the half-built menu is destroyed at once).
template <class M>
M* TIVMakeMenu(vx::Array* items) {
    auto* menu = new M();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// The same from `first` and the items of an argument list up to a null (read as Item pointers, the
// type the caller passes); a null first item gives an empty menu and the list is not read.
template <class M, class Item>
M* TIVMakeMenuFromList(Item* first, va_list rest) {
    vx::Array* items = vx::Array::create();
    if (first) {
        items->addObject(first);
        while (Item* item = va_arg(rest, Item*)) items->addObject(item);
    }
    return TIVMakeMenu<M>(items);
}

// Places a new menu at (x, y) and adds it to `parent` with z-order 0; passes null through.
template <class M>
M* TIVPlaceMenu(M* menu, vx::Node* parent, float x, float y) {
    if (!menu) return nullptr;
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu, 0);
    return menu;
}

// A touch that began at x `began`, last moved to `moved` and ended at `ended` is a tap, not a drag,
// for threshold `threshold`. A touch without a move compares with whatever `moved` holds.
template <class T>
bool TIVIsTap(T began, T moved, T ended, T threshold) {
    if (moved > began) return ended - began < threshold;
    if (moved < began) return ended == began || began - ended < threshold;
    return true;
}
