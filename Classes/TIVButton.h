#pragma once
// The general button menu every scene uses: an engine menu with the toolkit's factories and
// operations. It keeps the engine menu's touch handling, which the game switches to fire an item
// the moment a finger lands on it (release only clears the pressed look). Every factory creates a
// TIVButton, so the operations are always valid on what it returns.
#include "engine/scene/Menu.h"

namespace vx {
class Action;
class Array;
class MenuItem;
}  // namespace vx

class TIVButton : public vx::Menu {
  public:
    TIVButton();
    ~TIVButton() override;

    // A menu of `item` alone (the further arguments are not used) at (x, y), added to `parent`
    // with z-order 0.
    static TIVButton* btnAdd(vx::MenuItem* item, vx::Node* parent, float x, float y, ...);
    // A menu of `item` alone added to `parent`; it keeps its initial position (the window middle).
    static TIVButton* btnAdd(vx::MenuItem* item, vx::Node* parent, ...);
    // The same, parent first.
    static TIVButton* btnAdd(vx::Node* parent, vx::MenuItem* item, ...);
    // A menu of every item in the array, attached nowhere.
    static TIVButton* btnAddWithArray(vx::Array* items);

    void applyPosition(vx::Node* other);
    void applyPosition(float x, float y);
    void applyPositionX(float x);
    void applyPositionY(float y);
    void applyRotation(float degrees);
    void applyScale(float scale);
    void applyScaleX(float scale);
    void applyScaleY(float scale);
    void applyHidden(bool hidden);  // visible = !hidden
    void applyAlpha(float alpha);   // low 8 bits of the unsigned value
    void applyTag(int tag);
    void applyAction(vx::Action* action);
    void addObject(vx::Node* child);
    void applyIgnoreAnchorePoint(bool flag);  // the engine switch becomes !flag
    void applyAnchorPoint(float x, float y);
    void applyReorder(vx::Node* child, int z);
    void applyEnabled(bool enabled);
    // Registers with / leaves touch dispatch.
    void applyTouchEnabled(bool enabled);

    float fetchPositionX();
    float fetchPositionY();
    float fetchScale();
    float fetchScaleX();
    float fetchScaleY();
    float fetchRotation();
    float fetchAlpha();
    int fetchTag();
    unsigned int fetchRunAction();
    float fetchWidth();  // the menu's content size
    float fetchHeight();
    bool fetchIgnoreAnchorePoint();
    bool fetchEnable();
    bool fetchTouchEnable();

    // A row centred on the menu's origin: item widths times their horizontal scales, `padding`
    // between neighbours.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsHorizontally();  // padding 5
    // A column centred on the origin, first child on top.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsVertically();  // padding 5

  protected:
    // The source named in this menu's invalid-state assertion lines.
    virtual const char* assertSource() const { return "jni/../../Classes/TIVButton"; }

  private:
    static TIVButton* withItem(vx::MenuItem* item);
    static void reportInvalidStatesThroughToolkit();
};
