#pragma once
// The wardrobe's categories, one row of plain constant data each: the shelf button, the thumbnails
// and their column pages, the garment picture on the girl and where the sparkle and the stars go.
// The scene adds its behaviours to each row (WardrobeCatalogue); the asset generator draws the
// files the rows name, at their points and sizes. Both read this header, so it needs nothing but
// the standard library.
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

// The numbering the scene keeps in `currentCategory`.
enum WardrobeCategory : int {
    CategoryBottom = 1,
    CategoryBracelet = 2,
    CategoryEarrings = 3,
    CategoryGloves = 4,
    CategoryHairBand = 5,
    CategoryTop = 6,
    CategoryHair = 7,
    CategoryNecklace = 8,
    CategoryHandbag = 9,
    CategoryShoes = 10,
    CategorySocks = 11,
    CategoryDress = 12,
};

namespace wardrobe {

// Design points and picture sizes.
struct Point {
    float x, y;
};
struct Size {
    int w, h;
};

// One thumbnail of a column page: the entry and its point inside the thumbnail's menu.
struct Slot {
    int entry;
    Point at;
};

// A page of the thumbnail column, top of the column down.
struct Page {
    static constexpr int kMaxSlots = 6;
    int count = 0;
    Slot slots[kMaxSlots] = {};
    constexpr std::span<const Slot> shown() const { return {slots, static_cast<size_t>(count)}; }
};

// `ys.size()` consecutive entries from `first`, one per y, all at x.
constexpr Page column(int first, float x, std::initializer_list<float> ys) {
    Page page;
    for (float y : ys) page.slots[page.count++] = {first++, {x, y}};
    return page;
}
constexpr Page slots(std::initializer_list<Slot> list) {
    Page page;
    for (const Slot& s : list) page.slots[page.count++] = s;
    return page;
}

// Far outside the window: parked nodes stay out of reach without being hidden.
constexpr float kParked = 2000;

// Every category's picture series runs from entry 1 to at most this.
constexpr int kMaxEntry = 20;

// Shelf buttons are all one picture size.
constexpr Size kButtonSize = {120, 96};

struct Row {
    WardrobeCategory id;
    const char* name;  // as node names write it: "tops", "handbags", ...

    // The shelf button: its picture, shelf page (1-3) and point inside its menu there, where the
    // shelf parks it, and its menu's z-order.
    const char* buttonImage;
    int shelfPage;
    Point shelfSlot;
    Point buttonParked = {kParked, kParked};
    int buttonMenuZ = 20;

    // The thumbnails: the file pattern, the entries with one, the tag of entry n (tagBase + n), the
    // menus they sit in (toolkit buttons each alone in a menu, or items in one engine menu for the
    // category), where those menus stand and their z-order, the tile's picture size, and the pages.
    const char* thumbnailPattern;
    int firstEntry;
    int lastEntry;
    int missingEntry = 0;  // an entry inside the range without a thumbnail, 0 when none
    int tagBase = 100;
    bool ownMenus = true;
    Point menuPoint = {-30, -30};
    int menuZ = 20;
    Size tileSize;
    int pageCount;
    Page pages[5];

    // The garment picture on the girl: its field's name, its file pattern (entries 1-lastEntry),
    // the entry the build shows (for tops, bottoms and dresses the default garment), its design
    // point, its z-order and whether the build shows it.
    const char* garmentField;
    const char* garmentPattern;
    int builtEntry;
    Point garmentAt;
    int garmentZ;
    bool shownAtBuild;

    // Choosing an item: the category's flag in `categoryUsed`, where the sparkle flies, whether the
    // delayed step runs on the next frame (else 0.1 s later), and where its stars burst.
    int usedIndex;
    Point sparkleTarget;
    bool stepNextFrame;
    int burstCount;
    Point bursts[2];

    constexpr bool hasThumbnail(int entry) const {
        return entry >= firstEntry && entry <= lastEntry && entry != missingEntry;
    }
    constexpr int lastPage() const { return pageCount; }
    // The slots of page p (1-based); empty outside 1..lastPage.
    constexpr std::span<const Slot> page(int p) const {
        return p >= 1 && p <= pageCount ? pages[p - 1].shown() : std::span<const Slot>();
    }
};

// The column points most categories share.
constexpr std::initializer_list<float> kFour = {740, 580, 460, 320};
constexpr std::initializer_list<float> kFive = {810, 690, 570, 450, 330};
constexpr std::initializer_list<float> kSix = {810, 710, 610, 510, 410, 310};
constexpr std::initializer_list<float> kHair = {810, 670, 550, 410, 280};

// By WardrobeCategory value, from 1.
constexpr Row kRows[] = {
    {.id = CategoryBottom,
     .name = "bottoms",
     .buttonImage = "Bottom.png",
     .shelfPage = 2,
     .shelfSlot = {100, 70},
     .buttonMenuZ = 500,
     .thumbnailPattern = "Bottom_Thmb_%d.png",
     .firstEntry = 2,
     .lastEntry = 20,
     .menuPoint = {-20, -20},
     .tileSize = {100, 100},
     .pageCount = 4,
     .pages = {column(2, 720, kFive), column(7, 720, {810, 670, 540, 430, 320}), column(12, 720, kFive),
               column(17, 720, {810, 690, 570, 450})},
     .garmentField = "bottomImage",
     .garmentPattern = "dressup (%d).png",
     .builtEntry = 1,
     .garmentAt = {368, 388},
     .garmentZ = 0,
     .shownAtBuild = true,
     .usedIndex = 1,
     .sparkleTarget = {370, 450},
     .stepNextFrame = true,
     .burstCount = 1,
     .bursts = {{370, 450}}},
    {.id = CategoryBracelet,
     .name = "bracelets",
     .buttonImage = "Breslet.png",
     .shelfPage = 2,
     .shelfSlot = {240, 70},
     .thumbnailPattern = "Brestleat_Thumb_%d.png",
     .firstEntry = 1,
     .lastEntry = 20,
     .missingEntry = 4,
     .tileSize = {90, 90},
     .pageCount = 4,
     .pages = {slots({{1, {720, 810}}, {2, {720, 710}}, {3, {720, 610}}, {5, {720, 485}}, {6, {720, 365}}}),
               column(7, 720, kSix), column(13, 720, kSix), column(19, 720, {620, 520})},
     .garmentField = "braceletImage",
     .garmentPattern = "character_bresleat_ (%d).png",
     .builtEntry = 1,
     .garmentAt = {496, 555},
     .garmentZ = 5,
     .shownAtBuild = false,
     .usedIndex = 2,
     .sparkleTarget = {496, 555},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{469, 555}}},
    {.id = CategoryEarrings,
     .name = "earrings",
     .buttonImage = "Earring1.png",
     .shelfPage = 1,
     .shelfSlot = {380, 70},
     .thumbnailPattern = "makeup_panel_ear_ring (%d).png",
     .firstEntry = 1,
     .lastEntry = 20,
     .menuZ = 0,
     .tileSize = {100, 110},
     .pageCount = 5,
     .pages = {column(1, 740, {815, 655, 525, 405}), column(5, 740, {815, 655, 525, 395}),
               column(9, 740, {815, 655, 525, 405}), column(13, 740, {815, 655, 525, 405}),
               column(17, 740, {815, 655, 525, 405})},
     .garmentField = "earringsImage",
     .garmentPattern = "ear_ring (%d).png",
     .builtEntry = 1,
     .garmentAt = {353, 805},
     .garmentZ = 6,
     .shownAtBuild = false,
     .usedIndex = 4,
     .sparkleTarget = {390, 805},
     .stepNextFrame = false,
     .burstCount = 2,
     .bursts = {{390, 805}, {315, 805}}},
    {.id = CategoryGloves,
     .name = "gloves",
     .buttonImage = "Gloves.png",
     .shelfPage = 1,
     .shelfSlot = {520, 70},
     .thumbnailPattern = "Gloves_Thumb_%d.png",
     .firstEntry = 1,
     .lastEntry = 10,
     .tagBase = 1000,
     .tileSize = {90, 90},
     .pageCount = 2,
     .pages = {column(1, 720, kSix), column(7, 720, {810, 710, 610, 510})},
     .garmentField = "glovesImage",
     .garmentPattern = "hand_glover (%d).png",
     .builtEntry = 1,
     .garmentAt = {385, 587},
     .garmentZ = 0,
     .shownAtBuild = false,
     .usedIndex = 5,
     .sparkleTarget = {520, 530},
     .stepNextFrame = false,
     .burstCount = 2,
     .bursts = {{520, 530}, {250, 530}}},
    {.id = CategoryHairBand,
     .name = "hairbands",
     .buttonImage = "Hair-Band1.png",
     .shelfPage = 1,
     .shelfSlot = {660, 70},
     .thumbnailPattern = "makeup_panel_hair band (%d).png",
     .firstEntry = 1,
     .lastEntry = 20,
     .tileSize = {90, 90},
     .pageCount = 4,
     .pages = {column(1, 720, kSix), column(7, 720, kSix), column(13, 720, kSix),
               column(19, 720, {600, 500})},
     .garmentField = "hairBandImage",
     .garmentPattern = "Hair_Band (%d).png",
     .builtEntry = 8,
     .garmentAt = {356, 865},
     .garmentZ = 6,
     .shownAtBuild = false,
     .usedIndex = 7,
     .sparkleTarget = {385, 900},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{370, 900}}},
    {.id = CategoryTop,
     .name = "tops",
     .buttonImage = "Top.png",
     .shelfPage = 1,
     .shelfSlot = {100, 70},
     .thumbnailPattern = "Top_Thumb_%d.png",
     .firstEntry = 2,
     .lastEntry = 20,
     .tileSize = {100, 110},
     .pageCount = 4,
     .pages = {column(2, 720, {790, 640, 490, 350}), column(6, 720, kFive), column(11, 720, kFive),
               column(16, 720, kFive)},
     .garmentField = "topImage",
     .garmentPattern = "Top (%d).png",
     .builtEntry = 1,
     .garmentAt = {370, 650},
     .garmentZ = 0,
     .shownAtBuild = true,
     .usedIndex = 12,
     .sparkleTarget = {370, 650},
     .stepNextFrame = true,
     .burstCount = 1,
     .bursts = {{370, 650}}},
    {.id = CategoryHair,
     .name = "hair",
     .buttonImage = "Hair.png",
     .shelfPage = 2,
     .shelfSlot = {380, 70},
     .thumbnailPattern = "make_panel_hair (%d).png",
     .firstEntry = 1,
     .lastEntry = 20,
     .tileSize = {100, 110},
     .pageCount = 4,
     .pages = {column(1, 720, kHair), column(6, 720, kHair), column(11, 720, kHair), column(16, 720, kHair)},
     .garmentField = "hairImage",
     .garmentPattern = "hair (%d).png",
     .builtEntry = 1,
     .garmentAt = {345, 785},
     .garmentZ = 5,
     .shownAtBuild = true,
     .usedIndex = 6,
     .sparkleTarget = {385, 900},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{350, 900}}},
    {.id = CategoryNecklace,
     .name = "necklaces",
     .buttonImage = "Nacless.png",
     .shelfPage = 2,
     .shelfSlot = {520, 70},
     .thumbnailPattern = "makeup_panel_neckleas (%d).png",
     .firstEntry = 1,
     .lastEntry = 20,
     .ownMenus = false,
     .menuPoint = {0, 0},
     .tileSize = {86, 110},
     .pageCount = 5,
     .pages = {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour),
               column(13, 720, {740, 580, 430, 290}), column(17, 720, kFour)},
     .garmentField = "necklaceImage",
     .garmentPattern = "Nackless (%d).png",
     .builtEntry = 1,
     .garmentAt = {360, 720},
     .garmentZ = 0,
     .shownAtBuild = false,
     .usedIndex = 9,
     .sparkleTarget = {360, 720},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{360, 720}}},
    {.id = CategoryHandbag,
     .name = "handbags",
     .buttonImage = "Objecty_new.png",
     .shelfPage = 2,
     .shelfSlot = {660, 70},
     .thumbnailPattern = "Hand_Bag_%d.png",
     .firstEntry = 1,
     .lastEntry = 18,
     .ownMenus = false,
     .menuPoint = {0, 0},
     .tileSize = {86, 110},
     .pageCount = 5,
     .pages = {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour), column(13, 720, kFour),
               column(17, 720, {740, 580})},
     .garmentField = "handbagImage",
     .garmentPattern = "Hand_bagg_%d.png",
     .builtEntry = 1,
     .garmentAt = {503, 480},
     .garmentZ = 0,
     .shownAtBuild = false,
     .usedIndex = 8,
     .sparkleTarget = {503, 480},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{503, 480}}},
    {.id = CategoryShoes,
     .name = "shoes",
     .buttonImage = "Shoes.png",
     .shelfPage = 3,
     .shelfSlot = {300, 70},
     .thumbnailPattern = "Shoes_Thumb_%d.png",
     .firstEntry = 1,
     .lastEntry = 20,
     .ownMenus = false,
     .menuPoint = {0, 0},
     .tileSize = {86, 110},
     .pageCount = 5,
     .pages = {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour), column(13, 720, kFour),
               column(17, 720, kFour)},
     .garmentField = "shoesImage",
     .garmentPattern = "Shoes (%d).png",
     .builtEntry = 1,
     .garmentAt = {354, 220},
     .garmentZ = 3,
     .shownAtBuild = false,
     .usedIndex = 10,
     .sparkleTarget = {354, 220},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{350, 220}}},
    {.id = CategorySocks,
     .name = "socks",
     .buttonImage = "Shols.png",
     .shelfPage = 3,
     .shelfSlot = {440, 70},
     .buttonParked = {kParked, 20000},
     .thumbnailPattern = "Soks_Thumb_%d.png",
     .firstEntry = 1,
     .lastEntry = 10,
     .ownMenus = false,
     .menuPoint = {0, 0},
     .tileSize = {86, 110},
     .pageCount = 3,
     .pages = {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, {740, 580})},
     .garmentField = "socksImage",
     .garmentPattern = "Soks (%d).png",
     .builtEntry = 1,
     .garmentAt = {350, 240},
     .garmentZ = 0,
     .shownAtBuild = false,
     .usedIndex = 11,
     .sparkleTarget = {350, 240},
     .stepNextFrame = false,
     .burstCount = 1,
     .bursts = {{350, 240}}},
    {.id = CategoryDress,
     .name = "dresses",
     .buttonImage = "Dress1.png",
     .shelfPage = 1,
     .shelfSlot = {240, 70},
     .thumbnailPattern = "Dress_thumb_%d.png",
     .firstEntry = 2,
     .lastEntry = 18,
     .ownMenus = false,
     .menuPoint = {0, 0},
     .tileSize = {86, 110},
     .pageCount = 5,
     .pages = {column(2, 720, {740, 600, 460, 330}), column(6, 720, kFour), column(10, 720, kFour),
               column(14, 720, kFour), column(18, 720, {740})},
     .garmentField = "dressImage",
     .garmentPattern = "Dress_ipad (%d).png",
     .builtEntry = 1,
     .garmentAt = {365, 470},
     .garmentZ = 4,
     .shownAtBuild = false,
     .usedIndex = 3,
     .sparkleTarget = {396, 670},
     .stepNextFrame = true,
     .burstCount = 1,
     .bursts = {{370, 650}}},
};

constexpr int kCategoryCount = static_cast<int>(std::size(kRows));

// Null outside 1..kCategoryCount.
constexpr const Row* find(int category) {
    return category >= 1 && category <= kCategoryCount ? &kRows[category - 1] : nullptr;
}

// The order in which the build makes the shelf buttons, and so draws and hit-tests them.
constexpr WardrobeCategory kShelfButtonOrder[] = {
    CategoryBracelet, CategoryDress,   CategoryEarrings, CategoryGloves,   CategoryHairBand, CategoryBottom,
    CategoryTop,      CategoryHandbag, CategoryHair,     CategoryNecklace, CategoryShoes,    CategorySocks,
};

// The girl's pictures above her body, in the order the build adds them (pictures of equal z are
// drawn in this order): every category's garment and the four face pictures.
struct GirlLayer {
    WardrobeCategory garment;  // 0 for a face picture
    const char* face;          // the face picture's file, else null
    Point at;                  // the face picture's design point
};
constexpr GirlLayer garmentLayer(WardrobeCategory category) {
    return {category, nullptr, {}};
}
constexpr GirlLayer faceLayer(const char* file, float x, float y) {
    return {WardrobeCategory{}, file, {x, y}};
}
constexpr GirlLayer kGirlLayers[] = {
    garmentLayer(CategoryDress),
    faceLayer("eye-back.png", 350, 835),
    faceLayer("Eyebrow.png", 350, 851),
    garmentLayer(CategoryGloves),
    garmentLayer(CategoryHandbag),
    garmentLayer(CategorySocks),
    garmentLayer(CategoryShoes),
    garmentLayer(CategoryBottom),
    garmentLayer(CategoryTop),
    garmentLayer(CategoryEarrings),
    faceLayer("EYE COLOUR (1).png", 350, 835),
    faceLayer("l1.png", 355, 800),
    garmentLayer(CategoryNecklace),
    garmentLayer(CategoryBracelet),
    garmentLayer(CategoryHair),
    garmentLayer(CategoryHairBand),
};
constexpr int kFacePictures = [] {
    int n = 0;
    for (const GirlLayer& layer : kGirlLayers) n += layer.face ? 1 : 0;
    return n;
}();

// The file of entry n of a pattern.
inline std::string entryFile(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

namespace check {
constexpr bool rowsInOrder() {
    for (int i = 0; i < kCategoryCount; ++i) {
        const Row& r = kRows[i];
        if (r.id != i + 1 || r.lastEntry > kMaxEntry || r.pageCount < 1 || r.pageCount > 5) return false;
        for (int p = 1; p <= r.pageCount; ++p)
            for (const Slot& s : r.page(p))
                if (!r.hasThumbnail(s.entry)) return false;
    }
    return true;
}
constexpr bool eachOnce(int (*count)(WardrobeCategory)) {
    for (int c = 1; c <= kCategoryCount; ++c)
        if (count(static_cast<WardrobeCategory>(c)) != 1) return false;
    return true;
}
constexpr int shelfButtons(WardrobeCategory c) {
    int n = 0;
    for (WardrobeCategory b : kShelfButtonOrder) n += b == c ? 1 : 0;
    return n;
}
constexpr int garments(WardrobeCategory c) {
    int n = 0;
    for (const GirlLayer& layer : kGirlLayers) n += !layer.face && layer.garment == c ? 1 : 0;
    return n;
}
static_assert(rowsInOrder(), "rows by category number, with thumbnails only for entries that have one");
static_assert(eachOnce(shelfButtons) && std::size(kShelfButtonOrder) == kCategoryCount,
              "every category's shelf button is made once");
static_assert(eachOnce(garments), "every category's garment is on the girl once");
}  // namespace check

}  // namespace wardrobe

// The short names the scene uses.
constexpr int kWardrobeCategoryCount = wardrobe::kCategoryCount;
constexpr int kWardrobeMaxEntry = wardrobe::kMaxEntry;
