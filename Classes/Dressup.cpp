// The wardrobe's build, its level button and back key, and the completion check.
#include "Dressup.h"

#include <string>

#include "DesignSpace.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "SceneFactory.h"
#include "TIVImage.h"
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

}  // namespace

// --- Creation

vx::Scene* Dressup::scene() {
    return SceneFactory<Dressup>::scene();
}

Dressup* Dressup::create() {
    return SceneFactory<Dressup>::create();
}

Dressup::~Dressup() = default;

bool Dressup::init() {
    if (!vx::Layer::init()) return false;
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
    bottomShelf = addPicture(this, "Bottom_Shelf.png", design(385, 80), sx_, sy_, 0, "bottomShelf");
    buildThumbnails();

    sparkle = addParticle(this, "puzzleStar1.plist", design(1200, 1200), 1, 1, 100, "sparkle");  // not scaled

    hide_all_buttons();
    showPage(CategoryTop, 1);

    GoogleAnalytics::sendScreen("Vexorial_Dressup");
    demoClass::TIVPromotion_ShowHomeScreenPopup(false);

    levelButton =
        vx::MenuItemImage::create("menu1.png", "menu1.png", this, vx_menu_selector(Dressup::method_level));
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
    buildArrows();

    for (bool& used : categoryUsed) used = false;
    TIVTimer::TIVSchedule(this, vx_schedule_selector(Dressup::method_zoom_in_zoom_out));
    return true;
}

void Dressup::buildGirl() {
    background = addPicture(this, "dressupback.jpg", design(384, 512), sx_, sy_, 0, "background");
    sideShelf = addPicture(this, "Side_Shelfnew.png", design(700, 550), sx_, sy_, 0, "sideShelf");
    if (checkgirl1 >= 1 && checkgirl1 <= 4)
        girlImage = addPicture(this, kBodyImages[checkgirl1 - 1], design(384, 512), sx_, sy_, 0, "girlImage");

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
        this->*cat.garment = picture;
        if (!cat.shownAtBuild) setShown(picture, false);
    }
}

void Dressup::buildArrows() {
    struct Arrow {
        vx::Sprite** field;
        const char* file;
        float x, y;
        const char* name;
    };
    const Arrow arrows[] = {
        {&nextArrow, "next.png", 700, 160, "nextArrow"},
        {&prevArrow, "pre.png", 2000, 2000, "prevArrow"},
        {&pagePrevArrow, "makeover_subprev.png", 2000, 2000, "pagePrevArrow"},
        {&pageNextArrow, "makeover_subnext.png", 600, 250, "pageNextArrow"},
    };
    for (const Arrow& a : arrows) {
        vx::Sprite* arrow = vx::Sprite::create(a.file);
        *a.field = arrow;
        if (!arrow) continue;
        arrow->setName(a.name);
        arrow->setScale(sm_);
        arrow->setPosition(design(a.x, a.y));
        addChild(arrow, 100);
    }
}

// --- Touches and keys

void Dressup::storeTouch(const std::vector<vx::Touch*>& touches) {
    if (touches.empty()) return;
    const vx::Vec2 gl = vx::Director::instance().convertToGL(touches.front()->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
}

void Dressup::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void Dressup::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

void Dressup::method_level(vx::Ref*) {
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
    for (int i = 1; i <= 12; ++i)
        if (!categoryUsed[i]) return;

    if (levelButton) {
        levelButton->runAction(TIVRepeatForever::applyRepeatForever(TIVSequence::applySequence(
            TIVScaleTo::applyScale(0.5f, 0.9f * sm_), TIVScaleTo::applyScale(0.5f, sm_), nullptr)));
    }
    if (vx::ParticleSystem* burst = addParticle(this, "PhaseCompleteParticle.plist", design(384, 512), sx_,
                                                sy_, 5000, "phaseBurst")) {
        burst->setAutoRemoveOnFinish(true);
        phaseBurst = burst;
    }
    // Once per set of completions.
    for (bool& used : categoryUsed) used = false;
}

// --- Members nothing calls

void Dressup::ScaleMyView_Init() {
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
    return DesignSpace::point(x, y);
}

void Dressup::placeDesign(vx::Node* n, float x, float y) const {
    if (n) n->setPosition(design(x, y));
}

bool Dressup::holds(const vx::Node* n, const vx::Vec2& p) {
    return n && n->boundingBox().containsPoint(p);
}

void Dressup::setShown(vx::Node* n, bool shown) {
    if (n) n->setVisible(shown);
}
