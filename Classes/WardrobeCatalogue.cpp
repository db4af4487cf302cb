/*
 * Joins each category's constant data with the Dressup members and global counter that serve it,
 * in one table built at compile time. Lookups index that table directly by category number, so its
 * order matters, and a static_assert stops the build when the order is wrong. Callers get
 * references or pointers into the table, which lives as long as the program.
 */
#include "WardrobeCatalogue.h"

#include "Dressup.h"
#include "GameGlobals.h"

namespace {

using Category = WardrobeCatalogue::Category;

// Dereferences the result of wardrobe::find, which is null for an unknown category. Because the
// table below is constexpr, such a row stops the build instead of failing at run time.
constexpr const wardrobe::Row& row(WardrobeCategory c) {
    return *wardrobe::find(c);
}

// Row, opener, thumbnail handler, delayed step, counter, garment field; by category number.
constexpr Category kCategories[] = {
    {row(CategoryBottom), vx_menu_selector(Dressup::panelbuttom), vx_menu_selector(Dressup::pnaelbottomclick),
     vx_schedule_selector(Dressup::timerbottom), &countbottom, &Dressup::bottomImage},
    {row(CategoryBracelet), vx_menu_selector(Dressup::panelbreslet),
     vx_menu_selector(Dressup::pnaelbresleatclick), vx_schedule_selector(Dressup::partibreslet),
     &countbreslet, &Dressup::braceletImage},
    {row(CategoryEarrings), vx_menu_selector(Dressup::panelearring),
     vx_menu_selector(Dressup::pnaelearringclick), vx_schedule_selector(Dressup::partiearring), &countearring,
     &Dressup::earringsImage},
    {row(CategoryGloves), vx_menu_selector(Dressup::panelgloves), vx_menu_selector(Dressup::pnaelglovesclick),
     vx_schedule_selector(Dressup::partigloves), &countgloves, &Dressup::glovesImage},
    {row(CategoryHairBand), vx_menu_selector(Dressup::panelhairband),
     vx_menu_selector(Dressup::pnaelhairbandclick), vx_schedule_selector(Dressup::timerhairband),
     &counthairband, &Dressup::hairBandImage},
    {row(CategoryTop), vx_menu_selector(Dressup::paneltop), vx_menu_selector(Dressup::pnaeltopclick),
     vx_schedule_selector(Dressup::timerpartitop), &counttop, &Dressup::topImage},
    {row(CategoryHair), vx_menu_selector(Dressup::panelmissband), vx_menu_selector(Dressup::pnaelhairclick),
     vx_schedule_selector(Dressup::partihair), &counthair, &Dressup::hairImage},
    {row(CategoryNecklace), vx_menu_selector(Dressup::panelnackleas),
     vx_menu_selector(Dressup::pnaelneckleasclick), vx_schedule_selector(Dressup::partineckleas),
     &countneckleas, &Dressup::necklaceImage},
    {row(CategoryHandbag), vx_menu_selector(Dressup::panelobjecty),
     vx_menu_selector(Dressup::pnaelhandobjectclick), vx_schedule_selector(Dressup::partihandbag),
     &counthandbag, &Dressup::handbagImage},
    {row(CategoryShoes), vx_menu_selector(Dressup::panelshoes), vx_menu_selector(Dressup::pnaelshoesclick),
     vx_schedule_selector(Dressup::partishoes), &countshoes, &Dressup::shoesImage},
    {row(CategorySocks), vx_menu_selector(Dressup::panelsoks), vx_menu_selector(Dressup::pnaelsoksclick),
     vx_schedule_selector(Dressup::partisoks), &countsoka, &Dressup::socksImage},
    {row(CategoryDress), vx_menu_selector(Dressup::paneldress), vx_menu_selector(Dressup::pnaeldressclick),
     vx_schedule_selector(Dressup::partidress), &countdress, &Dressup::dressImage},
};
// Walks the table beside the number each row should carry, so a swapped, repeated or skipped
// category fails at the first mismatch.
constexpr bool inOrder() {
    int number = 1;
    for (const Category& c : kCategories)
        if (c.id != number++) return false;
    // Twelve matching rows leave number at 13, which is 12 + 1. A table one row short would leave
    // it at 12 and fail here.
    return number == kWardrobeCategoryCount + 1;
}
static_assert(inOrder(), "one scene row per category, by category number");

}  // namespace

// The span views the table itself without copying; category n is at index n - 1.
std::span<const Category> WardrobeCatalogue::all() {
    return kCategories;
}

const Category* WardrobeCatalogue::find(int category) {
    if (category < 1 || category > kWardrobeCategoryCount) return nullptr;
    // Numbers start at 1 and the array at 0, so category 12 reads index 11. The range test above
    // keeps 0 from becoming index -1.
    return &kCategories[category - 1];
}

// Does not test for null, so the category must be one of the named ones. The zero value that face
// layers carry in kGirlLayers has no row here.
const Category& WardrobeCatalogue::of(WardrobeCategory category) {
    return *find(category);
}
