#pragma once
// A MenuItemSprite whose images are sprites made from files. An empty file name means no image
// for that state; a named file that cannot be loaded makes the factory return null (logged).
#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace vx {

class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SEL_MenuHandler selector);
    bool init() override;
    virtual bool initWithNormalImage(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector);
    const char* typeName() const override { return "MenuItemImage"; }

    // Replace an image from a file (the sprite frame forms are on MenuItemSprite).
    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);
    void setDisabledImageFile(const std::string& file);
};

}  // namespace vx
