#pragma once
// A menu item shown by up to three nodes: normal, selected (while pressed) and disabled. Each
// image is a child at the item's origin; the content size is the normal image's. Colour and
// opacity set on the item pass to its images.
#include "engine/scene/MenuItem.h"

namespace vx {

class MenuItemSprite : public MenuItem {
  public:
    // Null when the normal image is null.
    static MenuItemSprite* create(Node* normal, Node* selected);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                      SEL_MenuHandler selector);
    const char* typeName() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

  protected:
    // Shows the one image that fits the state (normal when the fitting one is missing).
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* normal_ = nullptr;  // children, owned through the tree
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace vx
