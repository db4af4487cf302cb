/*
 * Polls the running scene once per update and shows or hides a camera button to match, so scenes
 * never call the camera themselves. A touch on the visible button runs takePhoto, which starts the
 * flash and bounce, lets the scene's LookSubject draw into a LookPhoto, saves the file and offers
 * it to the host. The host's answer comes back through static methods that look the camera up
 * again. The failure picture is the state these paths share.
 */
#include "LookCamera.h"

#include "GameGlobals.h"
#include "LookPhoto.h"
#include "LookSubject.h"
#include "TIVSound.h"
#include "demoClass.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kFlashSeconds = 0.35f;

}  // namespace

LookCamera* LookCamera::install() {
    if (LookCamera* camera = installed()) return camera;
    auto* camera = new LookCamera();
    if (!camera->init()) {
        camera->release();
        return nullptr;
    }
    vx::Director::instance().getOverlay()->addChild(camera);
    // The overlay now holds the camera, so the reference from new is dropped; the returned pointer
    // is borrowed.
    camera->release();
    return camera;
}

LookCamera* LookCamera::installed() {
    vx::Node* overlay = vx::Director::instance().findOverlay();
    if (!overlay) return nullptr;
    for (vx::Node* child : overlay->getChildren())
        if (auto* camera = dynamic_cast<LookCamera*>(child)) return camera;
    return nullptr;
}

bool LookCamera::init() {
    if (!vx::Node::init()) return false;
    setName(kName);
    const vx::Size win = vx::Director::instance().getWinSize();
    flash_ = vx::LayerColor::create(vx::Color4B(255, 255, 255, 255), win.width, win.height);
    if (flash_) {
        flash_->setName("cameraFlash");
        flash_->setVisible(false);
        addChild(flash_, 1);
    }
    // Must start hidden: update builds the button on the change from hidden to shown.
    setVisible(false);
    return true;
}

bool LookCamera::buildButton() {
    // A set button_ marks the build as done, so a failure picture that was missing then is not
    // tried again.
    if (button_) return true;
    button_ = vx::Sprite::create(kPicture);
    if (!button_) return false;  // the sprite said which file is missing
    button_->setName("cameraButton");
    button_->setPosition(vx::Vec2(kX, kY));
    addChild(button_);
    // Optional: without this picture the button still works and showFailure does nothing.
    if ((failed_ = vx::Sprite::create(kFailedPicture))) {
        failed_->setName("cameraFailed");
        const vx::Size size = button_->getContentSize();
        // Centres it on the button: a 120 x 100 button gives (60, 50). As the button's child it
        // also follows the tap's bounce.
        failed_->setPosition(vx::Vec2(size.width / 2, size.height / 2));
        failed_->setVisible(false);
        button_->addChild(failed_);
    }
    return true;
}

void LookCamera::onEnter() {
    vx::Node::onEnter();
    vx::Director::instance().getOverlayTouchDispatcher()->addTargetedDelegate(this, 0, true);
    // Updates run while the camera is hidden too, which is how it notices a ready subject.
    scheduleUpdate();
}

void LookCamera::onExit() {
    unscheduleUpdate();
    vx::Director::instance().getOverlayTouchDispatcher()->removeDelegate(this);
    vx::Node::onExit();
}

LookSubject* LookCamera::runningSubject() {
    vx::Director& director = vx::Director::instance();
    vx::Scene* scene = director.getRunningScene();
    // Nothing to photograph while one scene gives way to another.
    if (!scene || scene->isTransition() || director.getNextScene()) return nullptr;
    for (vx::Node* child : scene->getChildren())
        if (auto* subject = dynamic_cast<LookSubject*>(child)) return subject;
    return nullptr;
}

void LookCamera::update(float) {
    LookSubject* subject = runningSubject();
    bool shown = subject && subject->lookReady();
    // The button's pictures are loaded when it first shows (a browser has them only once the
    // game's later files are in); a missing one is tried again the next time it would show.
    if (shown && !isVisible() && !buildButton()) shown = false;
    // A failure belongs to the scene it happened in.
    if (!shown && isVisible()) showFailure(false);
    if (shown != isVisible()) setVisible(shown);
}

bool LookCamera::isShown() const {
    return isVisible();
}

bool LookCamera::showsFailure() const {
    return failed_ && failed_->isVisible();
}

void LookCamera::showFailure(bool failed) {
    if (failed_) failed_->setVisible(failed);
}

vx::Rect LookCamera::buttonBox() const {
    if (!button_) return vx::Rect();
    const vx::Size size = button_->getContentSize();
    // The transform includes the current scale, so during the bounce a 100-wide button is as
    // little as 85 wide to touches.
    return button_->nodeToWorldTransform().applyToRect(vx::Rect(0, 0, size.width, size.height));
}

bool LookCamera::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    if (!isShown() || !button_ || !buttonBox().containsPoint(touch->getLocation())) return false;
    // The result is ignored: the touch is claimed even when the photo fails.
    takePhoto();
    return true;
}

bool LookCamera::takePhoto() {
    LookSubject* subject = runningSubject();
    if (!subject || !buildButton()) return false;
    if (flash_) {
        // A second tap within 0.35 s would otherwise meet the first flash's Hide midway; opacity
        // is reset because the fade lowered it.
        flash_->stopAllActions();
        flash_->setVisible(true);
        flash_->setOpacity(255);
        flash_->runAction(
            vx::Sequence::createWithTwoActions(vx::FadeOut::create(kFlashSeconds), vx::Hide::create()));
    }
    button_->stopAllActions();
    // A bounce stopped midway leaves the button shrunk, so the new one starts from full size.
    button_->setScale(1);
    button_->runAction(
        vx::Sequence::createWithTwoActions(vx::ScaleTo::create(0.06f, 0.85f), vx::ScaleTo::create(0.12f, 1)));
    if (tempsound != 1) TIVSound::playEffect(kShutterSound);

    LookPhoto photo;
    std::string why;
    if (photo.begin()) {
        subject->drawLook(photo);
        // Must come before save, which refuses a photo that is still open.
        photo.end();
        why = photo.save(kPhotoFile);
    } else {
        why = "no picture could be made";
    }
    if (!why.empty()) {
        showFailure(true);
        vx::logWarn("Camera: the photo was not saved: %s", why.c_str());
        return false;
    }
    // Cleared before the hand-over: done afterwards, it would wipe out a failure the host reports
    // during the call.
    showFailure(false);
    // The host may answer at once (photoSaved / photoNotSaved), or later.
    if (!demoClass::SaveLookPhoto(kPhotoFile))
        vx::logInfo("Camera: the photo stays in the game's data folder as %s%s (this host keeps no photos)",
                    vx::FileSystem::instance().writablePath().c_str(), kPhotoFile);
    // True means the file was written, even if the host does not keep it.
    return true;
}

void LookCamera::photoSaved(const std::string& where) {
    vx::logInfo("Camera: the photo was kept: %s", where.c_str());
    // The answer may arrive when no camera is installed, hence the lookup.
    if (LookCamera* camera = installed()) camera->showFailure(false);
}

void LookCamera::photoNotSaved(const std::string& why) {
    vx::logWarn("Camera: the photo was not kept: %s", why.c_str());
    if (LookCamera* camera = installed()) camera->showFailure(true);
}
