#pragma once
// What the wardrobe shows for each category: its shelf button, its item thumbnails (files, tags,
// the kind of menu they sit in) and the column's page layouts. Pure data, looked up by category.
#include <string>
#include <vector>

#include "WardrobeCategory.h"

class WardrobeCatalogue {
  public:
    struct Point {
        float x, y;
    };
    // One thumbnail of a page: the entry and its design point inside the thumbnail's menu.
    struct Slot {
        int entry;
        Point at;
    };
    using Page = std::vector<Slot>;

    struct Category {
        WardrobeCategory id;
        const char* name;         // as node names write it: "tops", "handbags", ...
        const char* buttonImage;  // the shelf button
        int shelfPage;            // 1-3
        Point shelfSlot;          // the button's point inside its menu on that page
        const char* thumbnailPattern;
        int firstEntry, lastEntry;
        int missingEntry;  // an entry inside the range without a thumbnail, 0 when none
        int tagBase;       // a thumbnail's tag is tagBase + entry
        bool ownMenus;     // toolkit buttons each alone in a menu, or items in one engine menu
        Point menuPoint;   // where the thumbnail menus stand
        int menuZ;
        int usedIndex;            // the category's flag in categoryUsed
        std::vector<Page> pages;  // page 1 first; the last one is the category's last page

        bool hasThumbnail(int entry) const {
            return entry >= firstEntry && entry <= lastEntry && entry != missingEntry;
        }
        int lastPage() const { return static_cast<int>(pages.size()); }
        // The slots of page p (1-based); empty outside 1..lastPage.
        const Page& page(int p) const;
    };

    // Null outside 1-12.
    static const Category* find(int category);
    static const Category& of(WardrobeCategory category);
    // The twelve in numbering order.
    static const std::vector<Category>& all();
};
