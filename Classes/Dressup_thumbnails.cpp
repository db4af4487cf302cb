// The wardrobe's shelf and column: category buttons, item thumbnails, the openers, the column's
// page steps, the shelf's pages and the touch-began handler that serves the four arrows.
#include <string>

#include "Dressup.h"
#include "GameGlobals.h"
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVRepeatForever.h"
#include "TIVRotateBy.h"
#include "TIVSequence.h"
#include "TIVSound.h"
#include "WardrobeCatalogue.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace {

using Catalogue = WardrobeCatalogue;

using wardrobe::kParked;

// Gives one name to each entry of a category: entryName("thumbnails", cat.name, 3) yields
// "thumbnails.", the category's name and then "[3]".
std::string entryName(const char* field, const char* category, int entry) {
    return std::string(field) + "." + category + "[" + std::to_string(entry) + "]";
}

}  // namespace

// --- Building

void Dressup::buildCategoryButtons() {
    for (WardrobeCategory c : wardrobe::kShelfButtonOrder) {
        const Catalogue::Category& cat = Catalogue::of(c);
        TIVButtonImage* button = TIVButtonImage::imageAdd(cat.buttonImage, cat.buttonImage, this, cat.opener);
        // A button that could not be made leaves its place in categoryButtons unfilled, which is
        // why the loops over that array test for null.
        if (!button) continue;
        button->setName(std::string("categoryButtons.") + cat.name);
        button->applyScaleX(sx_);
        button->applyScaleY(sy_);
        categoryButtons[c] = button;
        TIVButton* menu = TIVButton::btnAdd(this, button, nullptr);
        if (!menu) continue;
        menu->setName(std::string("categoryMenus.") + cat.name);
        categoryMenus[c] = menu;
        menu->setPosition(design(-10, -10));
        reorderChild(menu, cat.buttonMenuZ);
        // Only the categories of shelf page 1 start in their slots. The others wait at their own
        // parked points until showShelfPage places them.
        if (cat.shelfPage == 1)
            placeDesign(button, cat.shelfSlot.x, cat.shelfSlot.y);
        else
            placeDesign(button, cat.buttonParked.x, cat.buttonParked.y);
        // The category open from the start wiggles from the start.
        if (c == currentCategory) wiggle(button);
    }
}

// Builds every thumbnail once, up front; paging later only moves them. A category with ownMenus
// gets one menu per thumbnail, kept in thumbnailMenus, while any other shares a single menu, kept
// in itemMenus. Both kinds end up in thumbnails[c][n], so the rest of the class need not tell them
// apart.
void Dressup::buildThumbnails() {
    for (const Catalogue::Category& cat : Catalogue::all()) {
        const WardrobeCategory c = cat.id;
        vx::Menu* shared = nullptr;
        if (!cat.ownMenus) {
            shared = vx::Menu::create();
            shared->setName(std::string("thumbnailMenus.") + cat.name);
            shared->setPosition(design(cat.menuPoint.x, cat.menuPoint.y));
            addChild(shared, cat.menuZ);
            itemMenus[c] = shared;
        }
        for (int n = cat.firstEntry; n <= cat.lastEntry; ++n) {
            // Skipped entries keep their number: the index n stays the catalogue's entry, and
            // thumbnails simply has a gap there.
            if (!cat.hasThumbnail(n)) continue;
            const std::string name = wardrobe::entryFile(cat.thumbnailPattern, n);
            const char* file = name.c_str();
            vx::MenuItemImage* item = nullptr;
            if (cat.ownMenus) {
                TIVButtonImage* button = TIVButtonImage::imageAdd(file, file, this, cat.handler);
                if (!button) continue;
                button->applyScaleX(sx_);
                button->applyScaleY(sy_);
                // The tag carries the entry to the tap handler, and chooseItem subtracts the same
                // base to get it back. With a base of 100, entry 7 would be tagged 107 and read as
                // 107 - 100 = 7.
                button->applyTag(cat.tagBase + n);
                TIVButton* menu = TIVButton::btnAdd(this, button, nullptr);
                if (menu) {
                    menu->setName(entryName("thumbnailMenus", cat.name, n));
                    menu->setPosition(design(cat.menuPoint.x, cat.menuPoint.y));
                    reorderChild(menu, cat.menuZ);
                    thumbnailMenus[c][n] = menu;
                }
                item = button;
            } else {
                item = vx::MenuItemImage::create(file, file, this, cat.handler);
                if (!item) continue;
                item->setTag(cat.tagBase + n);
                item->setScaleX(sx_);
                item->setScaleY(sy_);
                shared->addChild(item);
            }
            item->setName(entryName("thumbnails", cat.name, n));
            // Everything starts parked, so nothing shows in the column until showPage places a
            // page.
            placeDesign(item, kParked, kParked);
            thumbnails[c][n] = item;
        }
    }
}

// --- Column

void Dressup::hide_all_buttons() {
    // Category numbers start at 1. All categories are parked, not just the open one, so callers
    // need not know which page was showing. This also ends the endless pulse that chooseItem
    // starts on a tapped thumbnail.
    for (int c = 1; c <= kWardrobeCategoryCount; ++c) {
        for (vx::MenuItemImage* item : thumbnails[c]) {
            if (!item) continue;
            placeDesign(item, kParked, kParked);
            item->stopAllActions();
            // A pulse stopped halfway would leave the thumbnail shrunk when its page comes back.
            item->setScaleX(sx_);
            item->setScaleY(sy_);
        }
    }
}

void Dressup::stop_all_button_action() {
    for (TIVButtonImage* button : categoryButtons) {
        if (!button) continue;
        button->stopAllActions();
        // The wiggle turns by relative angles, so a button stopped mid-swing would stay tilted and
        // its next wiggle would swing around that tilt.
        button->setRotation(0);
    }
}

// The two half-second turns of -5 and 5 degrees cancel out, so the button is level again after
// each one-second round. It runs until stop_all_button_action ends it.
void Dressup::wiggle(vx::Node* button) {
    if (!button) return;
    button->runAction(TIVRepeatForever::applyRepeatForever(TIVSequence::applySequence(
        TIVRotateBy::applyRotate(0.5f, -5), TIVRotateBy::applyRotate(0.5f, 5), nullptr)));
}

// Only places the thumbnails of the given page; it does not park those of the page before. Callers
// therefore run hide_all_buttons first, or two pages would lie over each other.
void Dressup::showPage(WardrobeCategory category, int page) {
    const Catalogue::Category* cat = Catalogue::find(category);
    if (!cat) return;
    for (const Catalogue::Slot& slot : cat->page(page))
        placeDesign(thumbnail(category, slot.entry), slot.at.x, slot.at.y);
}

// The order matters twice: hiding comes before showPage, as it would park the new page too, and
// stopping the buttons comes before wiggle, as it would end the new wiggle. Opening the category
// that is already open returns it to page 1.
void Dressup::openCategory(WardrobeCategory category) {
    if (tempsound != 1) TIVSound::playEffect("Button_Sound_4.mp3");
    hide_all_buttons();
    currentCategory = category;
    itemPage = 1;
    stop_all_button_action();
    wiggle(categoryButtons[category]);
    showPage(category, 1);
    // Page 1 of every category has a next page and no previous one. Leaving the arrows where the
    // previous category put them could leave this one unable to page forward.
    placeDesign(pagePrevArrow, kParked, kParked);
    placeDesign(pageNextArrow, 600, 250);
}

void Dressup::paneltop(vx::Ref*) {
    openCategory(CategoryTop);
}
void Dressup::panelbuttom(vx::Ref*) {
    openCategory(CategoryBottom);
}
void Dressup::paneldress(vx::Ref*) {
    openCategory(CategoryDress);
}
void Dressup::panelsoks(vx::Ref*) {
    openCategory(CategorySocks);
}
void Dressup::panelshoes(vx::Ref*) {
    openCategory(CategoryShoes);
}
void Dressup::panelnackleas(vx::Ref*) {
    openCategory(CategoryNecklace);
}
void Dressup::panelobjecty(vx::Ref*) {
    openCategory(CategoryHandbag);
}
void Dressup::panelhairband(vx::Ref*) {
    openCategory(CategoryHairBand);
}
void Dressup::panelgloves(vx::Ref*) {
    openCategory(CategoryGloves);
}
void Dressup::panelearring(vx::Ref*) {
    openCategory(CategoryEarrings);
}
void Dressup::panelbreslet(vx::Ref*) {
    openCategory(CategoryBracelet);
}
// Opens the hair category, whatever its name suggests; hair bands are opened by panelhairband.
void Dressup::panelmissband(vx::Ref*) {
    openCategory(CategoryHair);
}

// Does nothing on the last page or without a known category. With three pages, the step from 2 to
// 3 shows page 3, puts the previous arrow at (600, 850) and parks the next arrow.
void Dressup::pageForward() {
    const Catalogue::Category* cat = Catalogue::find(currentCategory);
    if (!cat || itemPage >= cat->lastPage()) return;
    const int next = itemPage + 1;
    showPage(cat->id, next);
    placeDesign(pagePrevArrow, 600, 850);
    if (next == cat->lastPage()) placeDesign(pageNextArrow, kParked, kParked);
    itemPage = next;
}

void Dressup::pageBack() {
    const Catalogue::Category* cat = Catalogue::find(currentCategory);
    if (!cat || itemPage < 2 || itemPage > cat->lastPage()) return;
    const int previous = itemPage - 1;
    showPage(cat->id, previous);
    // The next arrow is parked only on the last page, so only leaving that page has to bring it
    // back. With three pages, going from 3 to 2 restores it, and going from 2 to 1 parks the
    // previous arrow instead. With two pages, the one step back does both.
    if (itemPage == cat->lastPage()) placeDesign(pageNextArrow, 600, 250);
    if (previous == 1) placeDesign(pagePrevArrow, kParked, kParked);
    itemPage = previous;
}

// Returns null for numbers outside the table as well as for entries without a thumbnail. The check
// matters because callers pass numbers such as chosenGloves, which chooseItem stores before it
// checks the range.
vx::MenuItemImage* Dressup::thumbnail(WardrobeCategory category, int entry) const {
    if (category < 1 || category > kWardrobeCategoryCount || entry < 0 || entry > kWardrobeMaxEntry)
        return nullptr;
    return thumbnails[category][entry];
}

// --- Shelf

void Dressup::parkCategoryButtons() {
    for (const Catalogue::Category& cat : Catalogue::all())
        placeDesign(categoryButtons[cat.id], cat.buttonParked.x, cat.buttonParked.y);
}

// Places the buttons of one page and leaves the others where they are, so parkCategoryButtons has
// to run before it.
void Dressup::showShelfPage(int page) {
    for (const Catalogue::Category& cat : Catalogue::all())
        if (cat.shelfPage == page) placeDesign(categoryButtons[cat.id], cat.shelfSlot.x, cat.shelfSlot.y);
}

// Meant for pages 1 and 2. The buttons are parked before the page is looked at, so a call on page
// 3 would empty the shelf; parking the next arrow there keeps touches from asking for it.
void Dressup::shelfForward() {
    parkCategoryButtons();
    if (shelfPage == 1) {
        placeDesign(prevArrow, 75, 145);
        showShelfPage(2);
        shelfPage = 2;
    } else if (shelfPage == 2) {
        showShelfPage(3);
        // A window point, not a design point.
        if (nextArrow) nextArrow->setPosition(kParked, kParked);
        shelfPage = 3;
    }
}

// The mirror of shelfForward, for pages 2 and 3: reaching page 1 parks the previous arrow, and
// leaving page 3 returns the next arrow to (700, 145).
void Dressup::shelfBack() {
    parkCategoryButtons();
    if (shelfPage == 2) {
        placeDesign(prevArrow, kParked, kParked);
        showShelfPage(1);
        shelfPage = 1;
    } else if (shelfPage == 3) {
        shelfPage = 2;
        showShelfPage(2);
        placeDesign(nextArrow, 700, 145);
    }
}

// Touches that no button claimed. Each arrow is tested against where it stands at that moment,
// so an earlier step may move an arrow a later test then sees elsewhere.
void Dressup::ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    storeTouch(touches);
    if (holds(pageNextArrow, touchPoint)) {
        // The column steps do not hide the old page themselves, unlike the shelf steps below,
        // which park their own buttons.
        hide_all_buttons();
        pageForward();
    }
    if (holds(pagePrevArrow, touchPoint)) {
        hide_all_buttons();
        pageBack();
    }
    if (holds(nextArrow, touchPoint)) shelfForward();
    if (holds(prevArrow, touchPoint)) shelfBack();
}
