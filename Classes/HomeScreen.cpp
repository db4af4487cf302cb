/*
 * Builds the title scene and answers its buttons. init() lays the pictures out in design units,
 * starts the title and play button animations, and finishes with the settings panel, whose items
 * all report to ActionOnSettingPanel() and are told apart by tag. Unfolding, folding and sharing
 * all deal with one delayed EnabledPanel() call, so each path has to mind a call that another left
 * waiting. Sound is kept in two independent sets of globals: mainsound, tempsound and soundon for
 * the scene's sound button, and sound_flag for the panel's switch. A picture that cannot be loaded
 * leaves its button null, so the handlers test the pointers.
 */
#include "HomeScreen.h"

#include "DesignSpace.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "SceneFactory.h"
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVDelayTime.h"
#include "TIVEaseBackOut.h"
#include "TIVImage.h"
#include "TIVMemoryManagement.h"
#include "TIVMoveTo.h"
#include "TIVNavigation.h"
#include "TIVParticle.h"
#include "TIVRepeat.h"
#include "TIVRepeatForever.h"
#include "TIVRotateTo.h"
#include "TIVScaleTo.h"
#include "TIVSequence.h"
#include "TIVSound.h"
#include "TIVTimer.h"
#include "demoClass.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "playgame.h"

namespace {

constexpr int kSettingTag = 1000;
constexpr int kPanelSoundTag = 1002;
constexpr int kShareTag = 1003;

const char* const kMusic = "Morvane Makeover  Bg sound.m4a";
const char* const kButtonClick = "Button_Sound_4.mp3";
const char* const kPanelClick = "other button.mp3";
const char* const kSoundOn = "soundon.png";
const char* const kSoundOff = "sound-of.png";

vx::Vec2 P(float x, float y) {
    return DesignSpace::point(x, y);
}

// The play and more buttons' click: only while sound is on and effects are not muted.
void clickSound() {
    if (mainsound == 1 && tempsound != 1) {
        TIVSound::stopAllEffects();
        TIVSound::playEffect(kButtonClick);
    }
}

// A short pulse of a parked button: up to 1.2 times the mean scale and back.
vx::FiniteTimeAction* pulse() {
    const float sm = DesignSpace::scaleMean();
    return TIVSequence::applySequence(TIVScaleTo::applyScale(0.2f, 1.2f * sm),
                                      TIVScaleTo::applyScale(0.2f, sm), nullptr);
}

// Both pictures of a panel item from one file; a file that cannot be loaded keeps the old ones.
void setItemPictures(vx::MenuItemImage* item, const char* file) {
    if (!item) return;
    if (vx::Sprite* normal = vx::Sprite::create(file)) item->setNormalImage(normal);
    if (vx::Sprite* selected = vx::Sprite::create(file)) item->setSelectedImage(selected);
}

}  // namespace

vx::Scene* HomeScreen::scene() {
    return SceneFactory<HomeScreen>::scene();
}

HomeScreen* HomeScreen::create() {
    return SceneFactory<HomeScreen>::create();
}

bool HomeScreen::init() {
    if (!vx::Layer::init()) return false;
    setKeypadEnabled(true);

    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY(), sm = DesignSpace::scaleMean();

    // mainsound is switched back on at every build of the scene, while tempsound is left alone. A
    // mute made through tempsound therefore outlives the scene, and below it alone decides whether
    // music starts.
    mainsound = 1;
    demoClass::TIVPromotion_ShowMoreButton();

    bgImage = DesignSpace::addPicture(this, "bg.png", P(384, 512), sx, sy, 0, "bgImage");

    titleButton = TIVButtonImage::imageAdd("vexorial-and-dressup.png", "vexorial-and-dressup.png", this,
                                           vx_menu_selector(HomeScreen::ontitalclick));
    if (titleButton) {
        titleButton->setName("titleButton");
        titleButton->applyScaleX(sx);
        titleButton->applyScaleY(sy);
    }
    titleMenu = TIVButton::btnAdd(this, titleButton, nullptr);
    titleMenu->setName("titleMenu");
    titleMenu->applyPosition(P(400, 700).x, P(400, 700).y);

    playButton = TIVButtonImage::imageAdd("play-button.png", "play-button.png", this,
                                          vx_menu_selector(HomeScreen::onplayclick));
    if (playButton) {
        playButton->setName("playButton");
        playButton->applyScaleX(sx);
        // 0.8 of the vertical scale is this button's resting height. The squash cycle below
        // returns to it and sharePicture() restores it, so the three must change together.
        playButton->applyScaleY(0.8f * sy);
    }
    playMenu = TIVButton::btnAdd(this, playButton, nullptr);
    playMenu->setName("playMenu");
    playMenu->applyPosition(P(384, 350).x, P(384, 350).y);

    // The title turns once, dips and comes back; it starts breathing after 1.8 s.
    if (titleButton) {
        titleButton->applyAction(TIVSequence::applySequence(TIVRotateTo::applyRotate(0.5f, 360),
                                                            TIVScaleTo::applyScale(0.5f, 0.5f * sm),
                                                            TIVScaleTo::applyScale(0.5f, sm), nullptr));
    }
    // The intro lasts 0.5 + 0.5 + 0.5 = 1.5 s, so the breathing loop begins 0.3 s after it has
    // ended. Started sooner, two scale actions would be writing the title's scale at once.
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(HomeScreen::timertital), 1.8f);

    // A 4 s cycle: squash, settle in four half-second steps (the last three a rest), one turn.
    if (playButton) {
        playButton->applyAction(TIVRepeatForever::applyRepeatForever(
            TIVSequence::applySequence(TIVScaleTo::applyScale(0.5f, 0.9f * sx, 0.7f * sy),
                                       TIVRepeat::applyRepeat(TIVScaleTo::applyScale(0.5f, sx, 0.8f * sy), 4),
                                       TIVRotateTo::applyRotate(1.5f, 360), nullptr)));
    }

    bottomPanel = DesignSpace::addPicture(this, "penal.png", P(380, 50), sx, sy, 0, "bottomPanel");

    if (mainsound == 1 && tempsound != 1) TIVSound::playMusic(kMusic, true);

    const char* soundPicture = tempsound == 0 ? kSoundOn : kSoundOff;
    soundButton = TIVButtonImage::imageAdd(soundPicture, soundPicture, this,
                                           vx_menu_selector(HomeScreen::onsoundclick));
    if (soundButton) {
        soundButton->setName("soundButton");
        soundButton->applyScale(sm);
    }
    soundMenu = TIVButton::btnAdd(this, soundButton, nullptr);
    soundMenu->setName("soundMenu");
    soundMenu->applyPosition(100000000.0f, 100000000.0f);  // window units: far out of reach

    moreButton =
        TIVButtonImage::imageAdd("more.png", "more.png", this, vx_menu_selector(HomeScreen::onimage1click));
    if (moreButton) {
        moreButton->setName("moreButton");
        moreButton->applyScale(sm);
    }
    moreMenu = TIVButton::btnAdd(this, moreButton, nullptr);
    moreMenu->setName("moreMenu");
    moreMenu->applyPosition(P(-100000, 100).x, P(-100000, 100).y);

    GoogleAnalytics::sendScreen("Vexorial_MainScreen");
    demoClass::TIVPromotion_ShowHomeScreenPopup(true);

    create_SettingPanel();
    return true;
}

// Starts the endless 10 s breathing: 5 s down to 0.8 of the mean scale and 5 s back. It runs once,
// from the timer set in init(); a second call would add another loop on the same title.
void HomeScreen::timertital(float) {
    if (!titleButton) return;
    const float sm = DesignSpace::scaleMean();
    titleButton->applyAction(TIVRepeatForever::applyRepeatForever(TIVSequence::applySequence(
        TIVScaleTo::applyScale(5.0f, 0.8f * sm), TIVScaleTo::applyScale(5.0f, sm), nullptr)));
}

void HomeScreen::ontitalclick(vx::Ref*) {}

void HomeScreen::onplayclick(vx::Ref*) {
    clickSound();
    // The same design point as the play menu's, so the burst appears on the button; move both
    // together.
    const vx::Vec2 at = P(384, 350);
    TIVParticle::particleAdd(this, "abchair.plist", at.x, at.y);
    TIVNavigation::presentView(playgame::scene(), TransitionFade, 0.5f);
}

// The parked sound button applies the game's sound switch.
void HomeScreen::onsoundclick(vx::Ref*) {
    if (!soundButton) return;
    soundButton->applyAction(pulse());
    // soundon runs against its name: 0 means the sound is on now, so this branch mutes. Muted, the
    // three globals are mainsound 0, tempsound 1, soundon 1; unmuted they are 1, 0, 0. The music
    // is turned down, not stopped, so it keeps its place.
    if (soundon == 0) {
        soundButton->changeNormalImage(kSoundOff);
        soundButton->changeSelectedImage(kSoundOff);
        mainsound = 0;
        TIVSound::applyMusicVolume(0.0f);
        tempsound = 1;
        soundon = 1;
    } else {
        TIVSound::stopAllEffects();
        // Played directly: clickSound() would stay silent here, since mainsound and tempsound
        // still hold their muted values.
        TIVSound::playEffect(kButtonClick);
        soundButton->changeNormalImage(kSoundOn);
        soundButton->changeSelectedImage(kSoundOn);
        mainsound = 1;
        tempsound = 0;
        soundon = 0;
        TIVSound::applyMusicVolume(1.0f);
    }
}

void HomeScreen::onimage1click(vx::Ref*) {
    clickSound();
    if (moreButton) moreButton->applyAction(pulse());
}

void HomeScreen::keyBackClicked() {
    // Logs "Open Web View......" and "Back Key Click" around the host call; the scene stays.
    demoClass::getInstance();
}

// --- The settings panel

void HomeScreen::create_SettingPanel() {
    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY();
    // Folded place of all three items, in the menu's own coordinates. The menu itself is raised by
    // P(0, 270) below, which brings the gear to about design height 700 + 270 = 970 of 1024.
    // foldPanel() repeats this point and must agree with it.
    const vx::Vec2 home = P(90, 700);
    auto makeItem = [&](const char* file, int tag, const char* name) {
        vx::MenuItemImage* item =
            vx::MenuItemImage::create(file, file, this, vx_menu_selector(HomeScreen::ActionOnSettingPanel));
        // Returning item rather than nullptr keeps both returns of one type, which the lambda's
        // deduced return type requires.
        if (!item) return item;
        item->setName(name);
        item->setTag(tag);
        item->setScaleX(sx);
        item->setScaleY(0.8f * sy);
        item->setPosition(home);
        return item;
    };
    settingItem = makeItem("setting1.png", kSettingTag, "settingItem");
    panelSoundItem = makeItem(kSoundOn, kPanelSoundTag, "panelSoundItem");
    shareItem = makeItem("share.png", kShareTag, "shareItem");

    // The gear last, so it is drawn over the two folded items. A missing picture leaves its item out.
    vx::Array* items = vx::Array::create();
    for (vx::MenuItemImage* item : {panelSoundItem, shareItem, settingItem}) items->addObject(item);
    panelMenu = vx::Menu::createWithArray(items);
    if (!panelMenu) return;
    panelMenu->setName("panelMenu");
    panelMenu->setPosition(0, 0);
    addChild(panelMenu, 5);
    panelMenu->setPosition(P(0, 270));

    // The item is built with the on picture; sound_flag is a global that can already be 0 from an
    // earlier visit, so the picture is set from it here.
    setItemPictures(panelSoundItem, sound_flag == 1 ? kSoundOn : kSoundOff);
    // Folded, the two items lie under the gear at the same point, so they must not take its
    // touches.
    DisabledPanel();
    panelOpen = 0;
}

void HomeScreen::ActionOnSettingPanel(vx::Ref* sender) {
    auto* item = dynamic_cast<vx::MenuItemImage*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kSettingTag:
            if (panelOpen == 0)
                unfoldPanel();
            else
                foldPanel();
            break;
        case kPanelSoundTag:
            switchPanelSound(item);
            break;
        case kShareTag:
            sharePicture();
            break;
        default:
            break;
    }
}

// Stops the previous click first, so quick taps do not pile up; the id of the new one is kept for
// the next call.
void HomeScreen::playPanelClick() {
    TIVSound::stopEffect(clickSoundId);
    clickSoundId = TIVSound::playEffect(kPanelClick);
}

void HomeScreen::unfoldPanel() {
    playPanelClick();
    // Set before the slide ends, so a second tap on the gear during that second folds the panel
    // again.
    panelOpen = 1;
    DisabledPanel();
    // The two items answer touches only once they have slid out.
    TIVTimer::TIVUnschedule(this, vx_schedule_selector(HomeScreen::EnabledPanel));
    // 1.0 s is the length of the slide below. Removing a waiting call first makes the wait count
    // from this tap, even when sharePicture() had left one pending.
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(HomeScreen::EnabledPanel), 1.0f);

    if (!settingItem) return;
    const vx::Vec2 gear = settingItem->getPosition();
    vx::MenuItemImage* const items[] = {panelSoundItem, shareItem};
    // Example: with the gear at x = 90 and items 100 wide on screen, the sound item goes to 90 +
    // 115 = 205 and the share item to 90 + 230 = 320. Each step uses the item's own width, so even
    // spacing depends on equal widths.
    for (int i = 1; i <= 2; ++i) {
        vx::MenuItemImage* item = items[i - 1];
        if (!item) continue;
        // Ends a fold still under way; otherwise two moves would pull the item to different
        // places.
        item->stopAllActions();
        // A row to the right of the gear; the 15-unit gap is not design-scaled.
        const float w = item->boundingBox().size.width;
        item->runAction(
            TIVEaseBackOut::applyAction(TIVMoveTo::applyMove(1.0f, gear.x + i * (w + 15), gear.y)));
    }
}

void HomeScreen::foldPanel() {
    // Without this, folding within a second of unfolding would let the waiting EnabledPanel()
    // switch the items on again underneath the gear.
    TIVTimer::TIVUnschedule(this, vx_schedule_selector(HomeScreen::EnabledPanel));
    playPanelClick();
    panelOpen = 0;
    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY();
    const vx::Vec2 home = P(90, 700);
    for (vx::MenuItemImage* item : {panelSoundItem, shareItem}) {
        if (!item) continue;
        item->stopAllActions();
        item->setScaleX(sx);
        item->setScaleY(0.8f * sy);
        item->setEnabled(false);
        item->runAction(TIVMoveTo::applyMove(1.0f, home.x, home.y));
    }
}

// The panel's own switch: only sound_flag and the engine volumes; the game's sound globals stay.
void HomeScreen::switchPanelSound(vx::MenuItemImage* item) {
    playPanelClick();
    const char* picture;
    if (sound_flag == 1) {
        sound_flag = 0;
        TIVSound::applyMusicVolume(0.0f);
        TIVSound::applyEffectsVolume(0.0f);
        picture = kSoundOff;
    } else {
        sound_flag = 1;
        TIVSound::applyMusicVolume(10.0f);  // the audio service clamps it to full volume
        TIVSound::applyEffectsVolume(10.0f);
        picture = kSoundOn;
    }
    setItemPictures(item, picture);
}

// Saves the scene as "Image_Save.png" without the play button and the panel, then opens the host's
// share sheet. Both are hidden only while the picture is drawn, so the player never sees them go.
void HomeScreen::sharePicture() {
    demoClass::TIVPromotion_HideMoreButton();
    DisabledPanel();
    // The share item stays disabled for 2 s, so repeated taps cannot start a second share;
    // More_delay() brings the host's more button back after 0.5 s.
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(HomeScreen::EnabledPanel), 2.0f);
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(HomeScreen::More_delay), 0.5f);
    TIVSound::playEffect(kPanelClick);
    TIVMemoryManagement::releaseAllImageCatch();

    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY();
    vx::RenderTexture* picture = vx::RenderTexture::create(int(768 * sx), int(1024 * sy));
    if (picture) picture->setPosition(P(384, 512));

    if (playButton) {
        // Zero scale hides the button. No frame passes before it is restored below, so the running
        // squash cycle gets no chance to write the scale in between.
        playButton->setScaleX(0);
        playButton->setScaleY(0);
    }
    HideSettingPanel();
    if (picture) {
        picture->begin();
        // Draws from the parent, so everything in the scene is in the picture and not just this
        // layer; without a parent the layer alone is drawn.
        picture->visitNode(getParent() ? getParent() : this);
        picture->end();
        // The outcome is not acted on: the share sheet opens either way.
        if (!picture->saveToFile("Image_Save.png"))
            vx::logWarn("HomeScreen: the shared picture was not saved");
    }
    vx::logDebug("Image Captured Successfully");
    ShowSettingPanel();
    if (playButton) {
        playButton->applyScaleX(sx);
        playButton->applyScaleY(0.8f * sy);
    }
    demoClass::Open_Share_Sheet();
}

void HomeScreen::ShowSettingPanel() {
    for (vx::Node* item : {static_cast<vx::Node*>(settingItem), static_cast<vx::Node*>(panelSoundItem),
                           static_cast<vx::Node*>(shareItem)})
        if (item) item->setVisible(true);
}

void HomeScreen::HideSettingPanel() {
    for (vx::Node* item : {static_cast<vx::Node*>(settingItem), static_cast<vx::Node*>(panelSoundItem),
                           static_cast<vx::Node*>(shareItem)})
        if (item) item->setVisible(false);
}

void HomeScreen::EnabledPanel(float) {
    if (panelSoundItem) panelSoundItem->setEnabled(true);
    if (shareItem) shareItem->setEnabled(true);
}

// Leaves the gear out, so the panel can be folded or unfolded at any time.
void HomeScreen::DisabledPanel() {
    if (panelSoundItem) panelSoundItem->setEnabled(false);
    if (shareItem) shareItem->setEnabled(false);
}

void HomeScreen::More_delay(float) {
    demoClass::TIVPromotion_ShowMoreButton();
}

void HomeScreen::ScaleMyView_Init() {
    DesignSpace::scaleLayerAtOnce(this);
}

void HomeScreen::ScaleMyView() {
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 0.0f));
}
