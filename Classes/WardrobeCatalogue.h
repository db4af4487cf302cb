#pragma once
// The scene's side of every wardrobe row: a category's facts (WardrobeCategory.h) with what the
// scene does for it: the shelf button's opener, the thumbnails' handler, the delayed step of a
// choice, the program-wide counter of what the girl wears and the scene field of her garment.
#include <span>

#include "WardrobeCategory.h"
#include "engine/base/Selectors.h"

class Dressup;
class TIVImage;

class WardrobeCatalogue {
  public:
    using Point = wardrobe::Point;
    using Slot = wardrobe::Slot;

    struct Category : wardrobe::Row {
        vx::SEL_MenuHandler opener;
        vx::SEL_MenuHandler handler;
        vx::SEL_SCHEDULE step;
        int* counter;
        TIVImage* Dressup::*garment;
    };

    // Null outside 1..kWardrobeCategoryCount.
    static const Category* find(int category);
    static const Category& of(WardrobeCategory category);
    // Every category, in numbering order.
    static std::span<const Category> all();
};
