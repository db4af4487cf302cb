#include "WardrobeCatalogue.h"

#include <initializer_list>

namespace {

using Catalogue = WardrobeCatalogue;
using Page = Catalogue::Page;

// Consecutive entries from `first`, top of the column down, one per y, all at x.
Page column(int first, float x, std::initializer_list<float> ys) {
    Page page;
    int entry = first;
    for (float y : ys) page.push_back({entry++, {x, y}});
    return page;
}

// The column points most categories share.
const std::initializer_list<float> kFour = {740, 580, 460, 320};
const std::initializer_list<float> kFive = {810, 690, 570, 450, 330};
const std::initializer_list<float> kSix = {810, 710, 610, 510, 410, 310};

std::vector<Catalogue::Category> build() {
    std::vector<Catalogue::Category> c;
    c.reserve(kWardrobeCategoryCount);
    // id, name, button, shelf page and slot, thumbnail file, entries, missing entry, tag base,
    // own menus, menu point, menu z, categoryUsed index, pages.
    c.push_back({CategoryBottom,
                 "bottoms",
                 "Bottom.png",
                 2,
                 {100, 70},
                 "Bottom_Thmb_%d.png",
                 2,
                 20,
                 0,
                 100,
                 true,
                 {-20, -20},
                 20,
                 1,
                 {column(2, 720, kFive), column(7, 720, {810, 670, 540, 430, 320}), column(12, 720, kFive),
                  column(17, 720, {810, 690, 570, 450})}});
    c.push_back({CategoryBracelet,
                 "bracelets",
                 "Breslet.png",
                 2,
                 {240, 70},
                 "Brestleat_Thumb_%d.png",
                 1,
                 20,
                 4,
                 100,
                 true,
                 {-30, -30},
                 20,
                 2,
                 {Page{{1, {720, 810}}, {2, {720, 710}}, {3, {720, 610}}, {5, {720, 485}}, {6, {720, 365}}},
                  column(7, 720, kSix), column(13, 720, kSix), column(19, 720, {620, 520})}});
    c.push_back({CategoryEarrings,
                 "earrings",
                 "Earring1.png",
                 1,
                 {380, 70},
                 "makeup_panel_ear_ring (%d).png",
                 1,
                 20,
                 0,
                 100,
                 true,
                 {-30, -30},
                 0,
                 4,
                 {column(1, 740, {815, 655, 525, 405}), column(5, 740, {815, 655, 525, 395}),
                  column(9, 740, {815, 655, 525, 405}), column(13, 740, {815, 655, 525, 405}),
                  column(17, 740, {815, 655, 525, 405})}});
    c.push_back({CategoryGloves,
                 "gloves",
                 "Gloves.png",
                 1,
                 {520, 70},
                 "Gloves_Thumb_%d.png",
                 1,
                 10,
                 0,
                 1000,
                 true,
                 {-30, -30},
                 20,
                 5,
                 {column(1, 720, kSix), column(7, 720, {810, 710, 610, 510})}});
    c.push_back(
        {CategoryHairBand,
         "hairbands",
         "Hair-Band1.png",
         1,
         {660, 70},
         "makeup_panel_hair band (%d).png",
         1,
         20,
         0,
         100,
         true,
         {-30, -30},
         20,
         7,
         {column(1, 720, kSix), column(7, 720, kSix), column(13, 720, kSix), column(19, 720, {600, 500})}});
    c.push_back({CategoryTop,
                 "tops",
                 "Top.png",
                 1,
                 {100, 70},
                 "Top_Thumb_%d.png",
                 2,
                 20,
                 0,
                 100,
                 true,
                 {-30, -30},
                 20,
                 12,
                 {column(2, 720, {790, 640, 490, 350}), column(6, 720, kFive), column(11, 720, kFive),
                  column(16, 720, kFive)}});
    const std::initializer_list<float> hairYs = {810, 670, 550, 410, 280};
    c.push_back(
        {CategoryHair,
         "hair",
         "Hair.png",
         2,
         {380, 70},
         "make_panel_hair (%d).png",
         1,
         20,
         0,
         100,
         true,
         {-30, -30},
         20,
         6,
         {column(1, 720, hairYs), column(6, 720, hairYs), column(11, 720, hairYs), column(16, 720, hairYs)}});
    c.push_back({CategoryNecklace,
                 "necklaces",
                 "Nacless.png",
                 2,
                 {520, 70},
                 "makeup_panel_neckleas (%d).png",
                 1,
                 20,
                 0,
                 100,
                 false,
                 {0, 0},
                 20,
                 9,
                 {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour),
                  column(13, 720, {740, 580, 430, 290}), column(17, 720, kFour)}});
    c.push_back({CategoryHandbag,
                 "handbags",
                 "Objecty_new.png",
                 2,
                 {660, 70},
                 "Hand_Bag_%d.png",
                 1,
                 18,
                 0,
                 100,
                 false,
                 {0, 0},
                 20,
                 8,
                 {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour), column(13, 720, kFour),
                  column(17, 720, {740, 580})}});
    c.push_back({CategoryShoes,
                 "shoes",
                 "Shoes.png",
                 3,
                 {300, 70},
                 "Shoes_Thumb_%d.png",
                 1,
                 20,
                 0,
                 100,
                 false,
                 {0, 0},
                 20,
                 10,
                 {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, kFour), column(13, 720, kFour),
                  column(17, 720, kFour)}});
    c.push_back({CategorySocks,
                 "socks",
                 "Shols.png",
                 3,
                 {440, 70},
                 "Soks_Thumb_%d.png",
                 1,
                 10,
                 0,
                 100,
                 false,
                 {0, 0},
                 20,
                 11,
                 {column(1, 720, kFour), column(5, 720, kFour), column(9, 720, {740, 580})}});
    c.push_back({CategoryDress,
                 "dresses",
                 "Dress1.png",
                 1,
                 {240, 70},
                 "Dress_thumb_%d.png",
                 2,
                 18,
                 0,
                 100,
                 false,
                 {0, 0},
                 20,
                 3,
                 {column(2, 720, {740, 600, 460, 330}), column(6, 720, kFour), column(10, 720, kFour),
                  column(14, 720, kFour), column(18, 720, {740})}});
    return c;
}

}  // namespace

const WardrobeCatalogue::Page& WardrobeCatalogue::Category::page(int p) const {
    static const Page kNone;
    return p >= 1 && p <= lastPage() ? pages[static_cast<size_t>(p - 1)] : kNone;
}

const std::vector<WardrobeCatalogue::Category>& WardrobeCatalogue::all() {
    static const std::vector<Category> categories = build();
    return categories;
}

const WardrobeCatalogue::Category* WardrobeCatalogue::find(int category) {
    if (category < 1 || category > kWardrobeCategoryCount) return nullptr;
    return &all()[static_cast<size_t>(category - 1)];
}

const WardrobeCatalogue::Category& WardrobeCatalogue::of(WardrobeCategory category) {
    return *find(category);
}
