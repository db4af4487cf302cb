#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing);
// otherwise it touches like the general menu: the item fires the moment the finger comes down.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray and
// btnAdd(parent, x, y, item, ...).
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"

class TIVMenuPanel : public TIVMenuVariant<TIVMenuPanel, TIVButton, TIVButtonImage> {
  public:
    ~TIVMenuPanel() override;

    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVMenuPanel"; }
};
