/*
 * Builds the girl-selection screen and turns a tap on one of four girls into the next scene. Diana
 * is a plain picture tested by the layer's own touch handlers, while the other three are menu
 * buttons with a handler each. All four routes meet in chooseGirl, which records the girl's number
 * in checkgirl1 and presents makeovertheam. Picture loading for that scene starts once this one's
 * entry transition is over and is cancelled on exit.
 */
#include "playgame.h"

#include "DesignSpace.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "HomeScreen.h"
#include "SceneFactory.h"
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVDelayTime.h"
#include "TIVImage.h"
#include "TIVJumpTo.h"
#include "TIVMemoryManagement.h"
#include "TIVMoveTo.h"
#include "TIVNavigation.h"
#include "TIVParticle.h"
#include "TIVSequence.h"
#include "TIVSound.h"
#include "demoClass.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "makeovertheam.h"

namespace {

// These numbers are put on the nodes as tags in init, read back when a girl is chosen, and end up
// in checkgirl1.
constexpr int kDiana = 1, kAnna = 2, kEliza = 3, kLucy = 4;

// Positions in this file are written in design units and pass through here, so actions and nodes
// receive already scaled values.
vx::Vec2 P(float x, float y) {
    return DesignSpace::point(x, y);
}

void clickSound() {
    if (tempsound != 1) TIVSound::playEffect("Button_Sound_4.mp3");
}

// Every girl's way in: a pause, a slide to her place, one small hop 30 units towards the middle
// (1 window unit high) and back to her place.
void runEntrance(vx::Node* node, const vx::Vec2& place, const vx::Vec2& hop) {
    // The steps run one after another, so a girl is at rest 0.4 + 0.3 + 0.3 + 0.3 = 1.3 s after
    // the start. The last move is needed because the hop lands on its own point, not on her place.
    if (!node) return;
    node->runAction(TIVSequence::applySequence(TIVDelayTime::applyDelayTime(0.4f),
                                               TIVMoveTo::applyMove(0.3f, place.x, place.y),
                                               TIVJumpTo::applyJump(0.3f, hop.x, hop.y, 1.0f, 1),
                                               TIVMoveTo::applyMove(0.3f, place.x, place.y), nullptr));
}

}  // namespace

vx::Scene* playgame::scene() {
    return SceneFactory<playgame>::scene();
}

playgame* playgame::create() {
    return SceneFactory<playgame>::create();
}

bool playgame::init() {
    if (!vx::Layer::init()) return false;
    demoClass::TIVPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();  // every time the scene is built, before anything is drawn
    setKeypadEnabled(true);
    setTouchEnabled(true);
    dianaTouched = 0;

    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY();

    bgImage = DesignSpace::addPicture(this, "bg1.jpg", P(384, 512), sx, sy, 0, "bgImage");

    backButton =
        TIVButtonImage::imageAdd("back.png", "back.png", this, vx_menu_selector(playgame::mainscreen));
    if (backButton) {
        backButton->setName("backButton");
        backButton->applyScaleX(sx);
        backButton->applyScaleY(0.8f * sy);
    }
    backMenu = TIVButton::btnAdd(this, backButton, nullptr);
    backMenu->setName("backMenu");
    backMenu->applyPosition(P(55, 850).x, P(55, 850).y);

    // Diana starts at x -220, left of the design area, and slides to 220. The tag must match
    // kDiana because the touch end passes it on as the chosen girl.
    dianaImage = DesignSpace::addPicture(this, "diana.png", P(-220, 680), sx, sy, 0, "dianaImage");
    if (dianaImage) dianaImage->applyTag(kDiana);
    runEntrance(dianaImage, P(220, 680), P(250, 680));

    // One row per button girl. The button and menu entries point at this layer's fields, so the
    // loop can fill them in for the handlers to use later.
    struct Girl {
        const char* picture;
        vx::SEL_MenuHandler handler;
        int tag;
        const char* buttonName;
        const char* menuName;
        TIVButtonImage** button;
        TIVButton** menu;
        vx::Vec2 start, place, hop;
    };
    const Girl girls[] = {
        {"anna.png", vx_menu_selector(playgame::onclickgirltwo), kAnna, "annaButton", "annaMenu", &annaButton,
         &annaMenu, P(900, 680), P(600, 680), P(580, 680)},
        {"eliza.png", vx_menu_selector(playgame::onclickgirlthree), kEliza, "elizaButton", "elizaMenu",
         &elizaButton, &elizaMenu, P(-220, 250), P(220, 250), P(250, 250)},
        {"lucy.png", vx_menu_selector(playgame::onclickgirlfour), kLucy, "lucyButton", "lucyMenu",
         &lucyButton, &lucyMenu, P(900, 250), P(600, 250), P(580, 250)},
    };
    for (const Girl& g : girls) {
        TIVButtonImage* button = TIVButtonImage::imageAdd(g.picture, g.picture, this, g.handler);
        if (button) {
            button->setName(g.buttonName);
            button->applyScaleX(sx);
            button->applyScaleY(sy);
        }
        // The menu, not the button inside it, carries the tag, the position and the entrance. The
        // click handlers therefore read the tag from the menu.
        TIVButton* menu = TIVButton::btnAdd(this, button, nullptr);
        menu->setName(g.menuName);
        menu->applyTag(g.tag);
        menu->applyPosition(g.start.x, g.start.y);
        runEntrance(menu, g.place, g.hop);
        *g.button = button;
        *g.menu = menu;
    }

    GoogleAnalytics::sendScreen("Vexorial_LevelScreen");
    demoClass::TIVPromotion_ShowHomeScreenPopup(false);
    return true;
}

// Stores the first touch of the set in window coordinates; false for an empty set.
bool playgame::storeTouch(const std::vector<vx::Touch*>& touches) {
    if (touches.empty()) return false;
    touchPoint = touches.front()->getLocation();
    return true;
}

// A hit only arms the choice; the scene changes when the touch ends.
void playgame::ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (!storeTouch(touches) || !dianaImage) return;
    // Diana's box is in this layer's space; the window point is brought there first, so she is
    // hit where she is shown also while the host keeps the view squeezed for a banner.
    if (dianaImage->boundingBox().containsPoint(convertToNodeSpace(touchPoint))) dianaTouched = 1;
}

void playgame::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
}

// Only the armed flag decides here: the end point is stored but not compared with Diana's box, so
// a finger that slid off her still chooses her.
void playgame::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
    if (dianaTouched != 1) return;
    chooseGirl(dianaImage ? dianaImage->getTag() : kDiana, P(220, 680));
    dianaTouched = 0;
}

// A touch the system took away chooses nobody, and must not leave diana armed for the next one.
void playgame::ccTouchesCancelled(const std::vector<vx::Touch*>& touches, vx::Event*) {
    storeTouch(touches);
    dianaTouched = 0;
}

// The burst point is Anna's resting place, given as a constant, so it does not follow the menu
// during its entrance.
void playgame::onclickgirltwo(vx::Ref*) {
    chooseGirl(annaMenu ? annaMenu->fetchTag() : kAnna, P(600, 680));
}

void playgame::onclickgirlthree(vx::Ref*) {
    chooseGirl(elizaMenu ? elizaMenu->fetchTag() : kEliza, P(220, 270));
}

void playgame::onclickgirlfour(vx::Ref*) {
    chooseGirl(lucyMenu ? lucyMenu->fetchTag() : kLucy, P(600, 270));
}

// Waiting for the transition to finish keeps the prefetch from competing with the entry animation.
void playgame::onEnterTransitionDidFinish() {
    vx::Layer::onEnterTransitionDidFinish();
    TIVMemoryManagement::prefetchImages(makeovertheam::pictureFiles(0));
}

void playgame::onExit() {
    TIVMemoryManagement::cancelPrefetch();
    vx::Layer::onExit();
}

// checkgirl1 is set before makeovertheam::scene() is called, so the choice is already in place
// while that scene is being built. Keep this order.
void playgame::chooseGirl(int girl, const vx::Vec2& burstAt) {
    clickSound();
    checkgirl1 = girl;
    TIVParticle::particleAdd(this, "abchair.plist", burstAt.x, burstAt.y);
    TIVNavigation::presentView(makeovertheam::scene(), TransitionFade, 0.5f);
}

void playgame::mainscreen(vx::Ref*) {
    clickSound();
    TIVNavigation::presentView(HomeScreen::scene());
}

// The key goes home silently, through the director.
void playgame::keyBackClicked() {
    vx::Director::instance().replaceScene(HomeScreen::scene());
}

void playgame::ScaleMyView_Init() {
    DesignSpace::scaleLayerAtOnce(this);
}

void playgame::ScaleMyView() {
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 0.0f));
}
