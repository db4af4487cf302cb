#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing);
// otherwise it touches like the general menu: the item fires the moment the finger comes down.
#include <cstdarg>

#include "TIVButton.h"

class TIVArray;
class TIVButtonImage;

class TIVMenuPanel : public TIVButton {
  public:
    ~TIVMenuPanel() override;

    static TIVMenuPanel* create();  // an empty menu
    // A menu of the items up to a null.
    static TIVMenuPanel* create(TIVButtonImage* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static TIVMenuPanel* createWithItems(TIVButtonImage* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static TIVMenuPanel* createWithArray(TIVArray* items);
    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0.
    static TIVMenuPanel* btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...);

    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVMenuPanel"; }
};
