#pragma once
// The toolkit's image button: an image menu item with a normal image, a selected image shown
// while pressed, an optional disabled image and an optional callback that receives the item.
// The menu that holds it decides when it fires (the general menu: when the finger comes down).
// Every factory creates a TIVButtonImage; each returns null when an image cannot be loaded.
#include "engine/base/Selectors.h"
#include "engine/scene/MenuItemImage.h"

namespace vx {
class Action;
}

class TIVButtonImage : public vx::MenuItemImage {
  public:
    static TIVButtonImage* imageAdd(const char* normal, const char* selected, vx::Ref* target,
                                    vx::SEL_MenuHandler selector);
    static TIVButtonImage* imageAdd(const char* normal, const char* selected);
    static TIVButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled);
    static TIVButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled,
                                    vx::Ref* target, vx::SEL_MenuHandler selector);

    // A disabled item shows its disabled image, if it has one, and never fires.
    void applyEnabled(bool enabled);
    bool fetchEnable();
    // A new sprite from the file becomes the normal / selected image (a missing file changes nothing).
    void changeNormalImage(const char* file);
    void changeSelectedImage(const char* file);

    void applyPosition(vx::Node* other);
    void applyPosition(float x, float y);
    void applyPositionX(float x);
    void applyPositionY(float y);
    void applyScale(float scale);
    void applyScaleX(float scale);
    void applyScaleY(float scale);
    void applyHidden(bool hidden);  // visible = !hidden
    void applyAlpha(float alpha);   // low 8 bits of the unsigned value
    void applyTag(int tag);
    void applyAnchorPoint(float x, float y);
    void applyColor(float r, float g, float b);  // each converted like applyAlpha
    void applyIgnoreAnchorePoint(bool flag);     // the engine switch becomes !flag
    void applyAction(vx::Action* action);
    void applyReorder(vx::Node* child, int z);
    void addObject(vx::Node* child);

    vx::Vec2 fetchPosition();
    float fetchPositionX();
    float fetchPositionY();
    float fetchScale();
    float fetchScaleX();
    float fetchScaleY();
    int fetchTag();
    bool fetchHidden();  // true while shown
    float fetchAlpha();
    bool fetchIgnoreAnchorePoint();
    unsigned int fetchRunAction();
    float fetchWidth();
    float fetchHeight();

  private:
    static TIVButtonImage* make(const char* normal, const char* selected, const char* disabled,
                                vx::Ref* target, vx::SEL_MenuHandler selector);
};
