// The wardrobe's build, its level button and back key, and the completion check.
#include "Dressup.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LookPhoto.h"
#include "SceneFactory.h"
#include "TIVImage.h"
#include "TIVMemoryManagement.h"
#include "TIVParticle.h"
#include "TIVRepeatForever.h"
#include "TIVScaleTo.h"
#include "TIVSequence.h"
#include "TIVTimer.h"
#include "WardrobeCatalogue.h"
#include "demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "playgame.h"

namespace {

constexpr auto addPicture = &DesignSpace::addPicture;
constexpr auto addParticle = &DesignSpace::addParticle;

// Body pictures by checkgirl1 (1 diana, 2 anna, 3 eliza, 4 lucy).
const char* const kBodyImages[4] = {"Body-3.png", "Body-2.png", "Body-4.png", "Body-1.png"};
// The build's pictures besides the rows' (which pictureFiles() lists with them).
const char* const kBackground = "dressupback.jpg";
const char* const kSideShelf = "Side_Shelfnew.png";
const char* const kBottomShelf = "Bottom_Shelf.png";
const char* const kLevelButton = "menu1.png";
// x and y are design points. (2000, 2000) lies outside the 768 x 1024 space, so both "previous"
// arrows are built out of sight, which suits a shelf and a column that open on page 1.
struct Arrow {
    const char* file;
    float x, y;
    const char* name;
};
// In the order of Dressup's fields nextArrow, prevArrow, pagePrevArrow, pageNextArrow.
const Arrow kArrows[] = {
    {"next.png", 700, 160, "nextArrow"},
    {"pre.png", 2000, 2000, "prevArrow"},
    {"makeover_subprev.png", 2000, 2000, "pagePrevArrow"},
    {"makeover_subnext.png", 600, 250, "pageNextArrow"},
};

}  // namespace

// --- Creation

vx::Scene* Dressup::scene() {
    return SceneFactory<Dressup>::scene();
}

Dressup* Dressup::create() {
    return SceneFactory<Dressup>::create();
}

Dressup::~Dressup() = default;

// Repeats by hand the walk that init() makes through the build steps. A picture added to the build
// but not here still loads, only without having been decoded ahead, so keep the two in step.
std::vector<std::string> Dressup::pictureFiles() {
    // In the order the build loads them, so the first decoded are the first needed.
    std::vector<std::string> files = {kBackground, kSideShelf};
    // checkgirl1 counts from 1 and the table from 0: 1 picks kBodyImages[0], "Body-3.png". Any
    // other value leaves the body out, under the same guard as in buildGirl().
    if (checkgirl1 >= 1 && checkgirl1 <= 4) files.push_back(kBodyImages[checkgirl1 - 1]);
    for (const wardrobe::GirlLayer& layer : wardrobe::kGirlLayers) {
        if (layer.face) {
            files.push_back(layer.face);
            continue;
        }
        const WardrobeCatalogue::Category& cat = WardrobeCatalogue::of(layer.garment);
        // Only the garment she is built with is listed; the other entries' pictures are first
        // asked for by changeGarment() when one is chosen.
        files.push_back(wardrobe::entryFile(cat.garmentPattern, cat.builtEntry));
    }
    for (WardrobeCategory c : wardrobe::kShelfButtonOrder)
        files.push_back(WardrobeCatalogue::of(c).buttonImage);
    files.push_back(kBottomShelf);
    // Both ends of the entry range are included, and entry numbers without a thumbnail are skipped
    // so that no missing file is requested.
    for (const WardrobeCatalogue::Category& cat : WardrobeCatalogue::all())
        for (int n = cat.firstEntry; n <= cat.lastEntry; ++n)
            if (cat.hasThumbnail(n)) files.push_back(wardrobe::entryFile(cat.thumbnailPattern, n));
    files.push_back(kLevelButton);
    for (const Arrow& a : kArrows) files.push_back(a.file);
    return files;
}

bool Dressup::init() {
    if (!vx::Layer::init()) return false;
    // Decoded on the workers while the build goes on (already under way when the salon asked).
    TIVMemoryManagement::prefetchImages(pictureFiles());
    // The scales must be set before any build step: the pictures, arrows and level button are
    // sized with them, and they start at 1.
    sx_ = DesignSpace::scaleX();
    sy_ = DesignSpace::scaleY();
    sm_ = DesignSpace::scaleMean();

    currentCategory = CategoryTop;
    itemPage = 1;
    shelfPage = 1;
    setTouchEnabled(true);
    demoClass::TIVPromotion_HideMoreButton();
    navigate = 0;
    setKeypadEnabled(true);

    buildGirl();
    buildCategoryButtons();
    bottomShelf = addPicture(this, kBottomShelf, design(385, 80), sx_, sy_, 0, "bottomShelf");
    buildThumbnails();

    // Waits outside the design space at (1200, 1200) until flySparkle() puts it at the tapped
    // place and sends it to the garment.
    sparkle = addParticle(this, "puzzleStar1.plist", design(1200, 1200), 1, 1, 100, "sparkle");  // not scaled

    hide_all_buttons();
    showPage(CategoryTop, 1);

    GoogleAnalytics::sendScreen("Vexorial_Dressup");
    demoClass::TIVPromotion_ShowHomeScreenPopup(false);

    levelButton =
        vx::MenuItemImage::create(kLevelButton, kLevelButton, this, vx_menu_selector(Dressup::method_level));
    // Without its picture there is no button, and levelMenu stays null as well; the back key then
    // remains as the way out.
    if (levelButton) {
        levelButton->setName("levelButton");
        levelButton->setScaleX(sx_);
        levelButton->setScaleY(0.8f * sy_);
        levelButton->setTag(1001);
        levelMenu = vx::Menu::createWithItem(levelButton);
    }
    if (levelMenu) {
        levelMenu->setName("levelMenu");
        levelMenu->setPosition(design(80, 850));
        addChild(levelMenu, 500);
    }
    // The arrows are still null when showPage() runs above, so their first positions come from
    // kArrows alone.
    buildArrows();
    // What the build did not take is not needed.
    TIVMemoryManagement::cancelPrefetch();

    // Cleared before the check below is scheduled, so a visit counts only the categories tapped
    // during it, although the worn counters carry over from earlier visits.
    for (bool& used : categoryUsed) used = false;
    TIVTimer::TIVSchedule(this, vx_schedule_selector(Dressup::method_zoom_in_zoom_out));
    return true;
}

void Dressup::buildGirl() {
    background = addPicture(this, kBackground, design(384, 512), sx_, sy_, 0, "background");
    sideShelf = addPicture(this, kSideShelf, design(700, 550), sx_, sy_, 0, "sideShelf");
    if (checkgirl1 >= 1 && checkgirl1 <= 4)
        girlImage = addPicture(this, kBodyImages[checkgirl1 - 1], design(384, 512), sx_, sy_, 0, "girlImage");

    // Counts the face pictures alone, since the table mixes them with garments. The table may hold
    // no more face entries than kFacePictures, the size of faceLayers.
    int face = 0;
    for (const wardrobe::GirlLayer& layer : wardrobe::kGirlLayers) {
        if (layer.face) {
            const std::string name = "faceLayers[" + std::to_string(face) + "]";
            faceLayers[face++] =
                addPicture(this, layer.face, design(layer.at.x, layer.at.y), sx_, sy_, 0, name);
            continue;
        }
        const WardrobeCatalogue::Category& cat = WardrobeCatalogue::of(layer.garment);
        const std::string file = wardrobe::entryFile(cat.garmentPattern, cat.builtEntry);
        TIVImage* picture = addPicture(this, file.c_str(), design(cat.garmentAt.x, cat.garmentAt.y), sx_, sy_,
                                       cat.garmentZ, cat.garmentField);
        // The catalogue entry holds a pointer to the member, so this fills topImage, hairImage and
        // so on without a switch, and garmentImage() reads back through the same pointer. A
        // missing file stores null, which setShown() and changeGarment() accept.
        this->*cat.garment = picture;
        if (!cat.shownAtBuild) setShown(picture, false);
    }
}

void Dressup::buildArrows() {
    vx::Sprite** const fields[] = {&nextArrow, &prevArrow, &pagePrevArrow, &pageNextArrow};
    // Checks the count only, not the order: index 2 must be pagePrevArrow in both lists, or the
    // field would get another arrow's picture and place.
    static_assert(std::size(fields) == std::size(kArrows));
    for (size_t i = 0; i < std::size(kArrows); ++i) {
        const Arrow& a = kArrows[i];
        vx::Sprite* arrow = vx::Sprite::create(a.file);
        *fields[i] = arrow;
        if (!arrow) continue;
        arrow->setName(a.name);
        arrow->setScale(sm_);
        arrow->setPosition(design(a.x, a.y));
        addChild(arrow, 100);
    }
}

// --- Touches and keys

void Dressup::storeTouch(const std::vector<vx::Touch*>& touches) {
    // Only the first finger counts, and an empty list keeps the last point. The point is converted
    // to the layer's space, where the arrows are placed.
    if (touches.empty()) return;
    touchPoint = convertToNodeSpace(touches.front()->getLocation());
}

void Dressup::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void Dressup::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void Dressup::method_level(vx::Ref*) {
    // The button, touches and keys are all turned off on the way out, so a second tap or a back
    // key cannot ask for another scene change while this one is pending.
    if (levelButton) levelButton->setEnabled(false);
    // The way out sounds whatever the effect switch says.
    vx::AudioEngine::instance().stopAllEffects();
    vx::AudioEngine::instance().playEffect("other button.mp3");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    vx::Director::instance().replaceScene(playgame::scene());
}

void Dressup::keyBackClicked() {
    vx::Director::instance().replaceScene(playgame::scene());
}

// --- Completion

void Dressup::method_zoom_in_zoom_out(float) {
    // Runs each frame and gives up at the first unused category. chooseItem() sets a flag on any
    // thumbnail tap, even one that takes the item off, so twelve set flags mean every category was
    // tried, not that everything is worn. The array's other slots are not looked at.
    for (int i = 1; i <= 12; ++i)
        if (!categoryUsed[i]) return;

    if (levelButton) {
        levelButton->runAction(TIVRepeatForever::applyRepeatForever(TIVSequence::applySequence(
            TIVScaleTo::applyScale(0.5f, 0.9f * sm_), TIVScaleTo::applyScale(0.5f, sm_), nullptr)));
    }
    if (vx::ParticleSystem* burst = addParticle(this, "PhaseCompleteParticle.plist", design(384, 512), sx_,
                                                sy_, 5000, "phaseBurst")) {
        // The layer lets go of the burst once it has played out; the reference in phaseBurst keeps
        // the object valid until the next completion replaces it.
        burst->setAutoRemoveOnFinish(true);
        phaseBurst = burst;
    }
    // Once per set of completions.
    for (bool& used : categoryUsed) used = false;
}

// --- The camera's photo

void Dressup::drawLook(LookPhoto& photo) {
    // Serves only as a set to look children up in, so its own order does not matter. It may hold
    // nulls, for a girl not chosen or a missing file, and the child test below keeps those from
    // matching.
    std::vector<vx::Node*> girl(std::begin(faceLayers), std::end(faceLayers));
    girl.push_back(girlImage);
    for (int c = 1; c <= kWardrobeCategoryCount; ++c)
        girl.push_back(garmentImage(static_cast<WardrobeCategory>(c)));
    // In the layer's drawing order, as she stands in the window.
    for (vx::Node* child : getChildren())
        if (child && std::find(girl.begin(), girl.end(), child) != girl.end()) photo.draw(child);
}

// --- Members nothing calls

void Dressup::ScaleMyView_Init() {
    // ScalePixels holds the host's percentage minus one: a host value of 80 stores 79, which by
    // the rule in DesignSpace.h gives a vertical scale of 0.79.
    DesignSpace::scaleLayerAtOnce(this);
}

void Dressup::ScaleMyView() {
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 0.0f));
}

void Dressup::onclickshare(vx::Ref*) {}
void Dressup::rightmain(vx::Ref*) {}
void Dressup::upper(vx::Ref*) {}
void Dressup::hidden(vx::Ref*) {}
void Dressup::panelhair(vx::Ref*) {}
void Dressup::onoff(vx::Ref*) {}

// --- Shared helpers

vx::Vec2 Dressup::design(float x, float y) const {
    // By the formula in DesignSpace.h, a 1536 x 2048 window would put the level menu's (80, 850)
    // at (160, 1700).
    return DesignSpace::point(x, y);
}

void Dressup::placeDesign(vx::Node* n, float x, float y) const {
    if (n) n->setPosition(design(x, y));
}

// Visibility is not tested here, so a node is put out of reach by moving it away, as the arrows at
// (2000, 2000) are. A null node holds no point.
bool Dressup::holds(const vx::Node* n, const vx::Vec2& p) {
    return n && n->boundingBox().containsPoint(p);
}

// Accepting null lets the wear rules switch garments without first checking that each picture
// loaded.
void Dressup::setShown(vx::Node* n, bool shown) {
    if (n) n->setVisible(shown);
}
