/*
 * Builds a two-button message box as a layer centred on the window and sends both buttons through
 * one shared exit. create wraps init, which stores the target and callbacks, builds the
 * background, panel, buttons and texts, and starts the entrance actions. A tap reaches
 * button1Callback or button2Callback, which passes its stored callback to choose. There chosen_
 * lets one choice through, and the callback and cleanUpCallback are queued as a sequence, so the
 * removal comes last.
 */
#include "AlertView.h"

#include <string>
#include <vector>

#include "TIVArray.h"
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

const char* const kFont = "angrybirdsregular";

// A null text becomes an empty string, so the alert still gets its label node. Only the message
// passes a box; the title and button texts keep the 0 x 0 default.
vx::Label* label(const char* text, float size, vx::Size box = vx::Size(0, 0)) {
    return vx::Label::create(text ? text : "", kFont, size, box, vx::TextAlignment::Center);
}

// A missing node counts as 0 x 0, so the layout sums in init work even when a button picture
// failed to load.
vx::Size sizeOf(const vx::Node* node) {
    return node ? node->getContentSize() : vx::Size(0, 0);
}

}  // namespace

AlertView::~AlertView() = default;

AlertView* AlertView::create(const char* title, const char* message, const char* first, const char* second,
                             vx::Ref* target, vx::SEL_CallFuncO one, vx::SEL_CallFuncO two) {
    // The new alert starts with one reference held here. Failure gives it up at once; success
    // hands it to the autorelease pool, so the caller must add the alert to a parent before the
    // pool drains.
    auto* alert = new AlertView();
    if (!alert->init(title, message, first, second, target, one, two)) {
        alert->release();
        return nullptr;
    }
    alert->autorelease();
    return alert;
}

bool AlertView::init(const char* title, const char* message, const char* first, const char* second,
                     vx::Ref* target, vx::SEL_CallFuncO one, vx::SEL_CallFuncO two) {
    if (!vx::Layer::init()) return false;
    target_ = target;
    firstCallback_ = one;
    secondCallback_ = two;
    const vx::Size win = vx::Director::instance().getWinSize();
    setTouchEnabled(true);
    setPosition(win.width / 2, win.height / 2);

    // The dimmed background: one window-sized button that does nothing. The alert's origin is the
    // window's middle, so its menu stands half a window down and left to lie exactly over the
    // window, with the button in the menu's middle; touches beside the panel land on it.
    if (TIVButtonImage* background = TIVButtonImage::imageAdd("alertbg.png", "alertbg.png", this,
                                                              vx_menu_selector(AlertView::blank))) {
        background->setName("background");
        // In a 768 x 1024 window the layer is at (384, 512), so a menu at (-384, -512) has its
        // origin at window (0, 0), and the button at (384, 512) inside it is centred again.
        backgroundMenu_ = TIVButton::btnAdd(background, this, -win.width / 2, -win.height / 2, nullptr);
        background->setPosition(win.width / 2, win.height / 2);
        backgroundMenu_->setName("backgroundMenu");
        backgroundMenu_->setColor(vx::Color3B(0, 0, 0));
        // Starts fully transparent; the fade at the end of init brings the dimming in.
        backgroundMenu_->setOpacity(0);
    }

    vx::Sprite* body = vx::Sprite::create("alert_body.png");
    // A plain node stands in when the picture is missing, because the code below uses panel_
    // without a null check. The layout then starts from a size of 0 x 0.
    panel_ = body ? static_cast<vx::Node*>(body) : vx::Node::create();
    panel_->setName("panel");
    addChild(panel_, 1001);
    const vx::Size panelSize = sizeOf(panel_);

    TIVButtonImage* button1 = TIVButtonImage::imageAdd("alert_button1.png", "alert_button1_down.png", this,
                                                       vx_menu_selector(AlertView::button1Callback));
    TIVButtonImage* button2 = TIVButtonImage::imageAdd("alert_button2.png", "alert_button2_down.png", this,
                                                       vx_menu_selector(AlertView::button2Callback));
    auto* buttons = new TIVArray();
    buttons->autorelease();
    for (TIVButtonImage* button : {button1, button2}) {
        // A button without its picture is left out, so the array may hold two, one or no items.
        if (!button) continue;
        button->setOpacity(180);
        buttons->addObject(button);
    }
    if (button1) button1->setName("button1");
    if (button2) button2->setName("button2");
    buttonMenu_ = TIVButton::btnAddWithArray(buttons);
    if (buttonMenu_) {
        buttonMenu_->setName("buttonMenu");
        buttonMenu_->alignItemsHorizontallyWithPadding(7);
        // The height is half the first button plus 16, measured from the panel's bottom edge: an
        // 80-point button puts the menu at y = 56. Without a first button it is 16.
        buttonMenu_->setPosition(panelSize.width / 2, sizeOf(button1).height / 2 + 16);
        panel_->addChild(buttonMenu_);
    }

    if (vx::Label* heading = label(title, 35)) {
        heading->setName("title");
        heading->setPosition(panelSize.width / 2, panelSize.height - 40);
        panel_->addChild(heading);
    }
    // The text box is 20 points narrower than the panel, so a 500-point panel wraps the message at
    // 480. The height of 0 sets no limit.
    if (vx::Label* text = label(message, 30, vx::Size(panelSize.width - 20, 0))) {
        text->setName("message");
        text->setPosition(panelSize.width / 2, panelSize.height - 130);
        panel_->addChild(text);
    }
    // Each text is placed from the other button's size; with buttons of one size the first sits 10
    // points left of centre, the second 10 points right, both 10 points up.
    const vx::Size size1 = sizeOf(button1), size2 = sizeOf(button2);
    if (button1) {
        if (vx::Label* text = label(first, 40)) {
            text->setName("button1Label");
            // With both buttons 200 x 80 this gives (90, 50), while the button's own centre is
            // (100, 40).
            text->setPosition(size2.width / 2 - 10, size2.height / 2 + 10);
            button1->addChild(text);
        }
    }
    if (button2) {
        if (vx::Label* text = label(second, 40)) {
            text->setName("button2Label");
            text->setPosition(size1.width / 2 + 10, size1.height / 2 + 10);
            button2->addChild(text);
        }
    }

    if (backgroundMenu_) backgroundMenu_->runAction(vx::FadeTo::create(0.1f, 150));
    // The panel pops from full size to 110%, down to 90% and back to 100% in 0.3 seconds. The
    // closing nullptr ends the argument list and must stay.
    panel_->runAction(vx::Sequence::create(vx::ScaleTo::create(0.15f, 1.1f), vx::ScaleTo::create(0.1f, 0.9f),
                                           vx::ScaleTo::create(0.05f, 1.0f), nullptr));
    return true;
}

void AlertView::choose(vx::SEL_CallFuncO callback) {
    // The menu fires on touch began, so a second finger (or the other button) could still land
    // before the alert is gone; only the first choice counts.
    if (chosen_) return;
    // Set before anything is queued, so a second tap in the same frame already finds it.
    chosen_ = true;
    if (buttonMenu_) buttonMenu_->setEnabled(false);
    std::vector<vx::FiniteTimeAction*> steps;
    // This step is optional: with no target or no callback the alert just closes. It goes in
    // before the removal, so the target is called while the alert is still in the tree.
    if (target_ && callback) steps.push_back(vx::CallFuncO::create(target_, callback, target_));
    steps.push_back(vx::CallFunc::create(this, vx_callfunc_selector(AlertView::cleanUpCallback)));
    runAction(vx::Sequence::create(steps));
}

void AlertView::button1Callback(vx::Ref*) {
    choose(firstCallback_);
}

void AlertView::button2Callback(vx::Ref*) {
    choose(secondCallback_);
}

void AlertView::cleanUpCallback() {
    // This may drop the last reference to the alert, so no member may be touched after it.
    removeFromParentAndCleanup(true);
}

void AlertView::blank(vx::Ref*) {}
