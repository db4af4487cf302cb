// The alert view: its layout in the panel, the labels' font and sizes, the entrance, a background
// that covers the window and takes stray touches, and buttons that call back once and remove the
// alert on the next frame. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/AlertView.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "menus_Fixture.h"

namespace {

using menustest::MenusTest;
using menustest::Observer;

// Opens an alert on the fixture's running scene with screen_ as the callback target, then steps
// frames and reads the node tree and screen_'s two callback lists. The first button reports into
// objects and the second into others, so a wrong or repeated call shows as a wrong list or size.
// Tests that touch the alert let the entrance finish first, as the panel's scale changes until
// then. Expected coordinates rest on a 768 x 1024 window and the picture sizes made in SetUp.
class Alert : public MenusTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it creates scene_ and screen_, which open() uses.
        // The touch points depend on the sizes below: a 500 x 300 body centred on (384, 512) has
        // its bottom left corner at (134, 362).
        MenusTest::SetUp();
        makeImage("alertbg.png", 768, 1024);
        makeImage("alert_body.png", 500, 300);
        for (const char* name :
             {"alert_button1.png", "alert_button1_down.png", "alert_button2.png", "alert_button2_down.png"})
            makeImage(name, 200, 80);
    }
    AlertView* open() {
        AlertView* alert = AlertView::create("Hello", "A message long enough to wrap inside the panel", "Yes",
                                             "No", screen_, vx_callfuncO_selector(Observer::onObject),
                                             vx_callfuncO_selector(Observer::onOtherObject));
        scene_->addChild(alert);
        return alert;
    }
    // Gives null both when no child has the name and when the child is of another type, so one
    // null check covers either.
    template <class T = vx::Node>
    static T* named(vx::Node* parent, const char* name) {
        return dynamic_cast<T*>(parent->getChildByName(name));
    }
};

TEST_F(Alert, LaysOutThePanelTitleMessageAndButtons) {
    AlertView* alert = open();
    EXPECT_EQ(alert->getPosition(), vx::Vec2(384, 512));
    vx::Node* panel = alert->fetchPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), vx::Size(500, 300));
    EXPECT_EQ(panel->getPosition(), vx::Vec2(0, 0));
    EXPECT_EQ(panel->getLocalZOrder(), 1001);

    struct Case {
        const char* name;
        vx::Vec2 at;
        float fontSize;
    } labels[] = {{"title", {250, 260}, 35}, {"message", {250, 170}, 30}};
    for (const Case& c : labels) {
        SCOPED_TRACE(c.name);
        auto* label = named<vx::Label>(panel, c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), c.at);
        EXPECT_EQ(label->getFontName(), "angrybirdsregular");
        EXPECT_EQ(label->getFontSize(), c.fontSize);
    }
    EXPECT_EQ(named<vx::Label>(panel, "message")->getDimensions(), vx::Size(480, 0))
        << "wrapped to the panel";

    vx::Menu* row = alert->fetchButtonMenu();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), panel);
    EXPECT_EQ(row->getPosition(), vx::Vec2(250, 56));
    auto* one = named<vx::MenuItem>(row, "button1");
    auto* two = named<vx::MenuItem>(row, "button2");
    ASSERT_TRUE(one && two);
    // Two buttons 200 wide and 7 apart have their centres (200 + 7) / 2 = 103.5 from the row's
    // middle.
    EXPECT_EQ(one->getPosition(), vx::Vec2(-103.5f, 0)) << "a row with padding 7";
    EXPECT_EQ(two->getPosition(), vx::Vec2(103.5f, 0));
    EXPECT_EQ(one->getOpacity(), 180);
    EXPECT_EQ(two->getOpacity(), 180);
    // Positions are in the button's own space. The middle of a 200 x 80 button is (100, 40), so
    // the texts sit 10 points up and 10 outwards from it.
    struct Text {
        vx::Node* button;
        const char* name;
        const char* text;
        vx::Vec2 at;
    } texts[] = {{one, "button1Label", "Yes", {90, 50}}, {two, "button2Label", "No", {110, 50}}};
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        auto* label = named<vx::Label>(t.button, t.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), t.text);
        EXPECT_EQ(label->getPosition(), t.at);
        EXPECT_EQ(label->getFontSize(), 40.0f);
    }
}

TEST_F(Alert, EntersWithADimmingVeilAndABouncingPanel) {
    AlertView* alert = open();
    vx::Menu* veil = alert->fetchBackgroundMenu();
    ASSERT_NE(veil, nullptr);
    // Read before a frame runs, while the fade that ends at 150 is at its start.
    EXPECT_EQ(veil->getOpacity(), 0);
    EXPECT_EQ(veil->getColor(), vx::Color3B(0, 0, 0));

    // The veil lies exactly over the window.
    vx::Node* background = veil->getChildByName("background");
    ASSERT_NE(background, nullptr);
    frames(1);
    const vx::Vec2 bottomLeft = background->convertToWorldSpace(vx::Vec2(0, 0));
    const vx::Vec2 topRight = background->convertToWorldSpace(vx::Vec2(768, 1024));
    EXPECT_EQ(bottomLeft, vx::Vec2(0, 0));
    EXPECT_EQ(topRight, vx::Vec2(768, 1024));

    // A new peak sets troughAfterPeak back to 10, above the scales expected here. Low scales seen
    // while the panel still grows are thereby forgotten, leaving the lowest one since the final
    // peak: up to 1.1, down to 0.9, then rest at 1.
    float peak = 0, troughAfterPeak = 10;
    for (int i = 0; i < 24; ++i) {
        frames(1);
        const float s = alert->fetchPanel()->getScale();
        if (s > peak) {
            peak = s;
            troughAfterPeak = 10;
        }
        troughAfterPeak = std::min(troughAfterPeak, s);
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_NEAR(troughAfterPeak, 0.9f, 1e-3f);
    EXPECT_EQ(alert->fetchPanel()->getScale(), 1.0f);
    EXPECT_EQ(veil->getOpacity(), 150);
}

TEST_F(Alert, EachButtonCallsBackOnceAndTheAlertIsGoneNextFrame) {
    // x is a button's centre in the window: 384 - 103.5 = 280.5 and 384 + 103.5 = 487.5. The
    // touches' y of 418 is the panel's bottom, 362, plus the row's 56. The centres mirror each
    // other, so 768 - x hits the other button.
    struct Case {
        const char* name;
        float x;
        bool first;
    } cases[] = {{"first", 280.5f, true}, {"second", 487.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_->objects.clear();
        screen_->others.clear();
        AlertView* alert = open();
        seconds(0.5f);
        touchDown(c.x, 418);
        EXPECT_TRUE(screen_->objects.empty() && screen_->others.empty())
            << "the call waits for the next frame";
        touchUp(c.x, 418);
        touchDown(768 - c.x, 418);  // the other button, before the alert is gone: ignored
        touchUp(768 - c.x, 418);
        touchDown(c.x, 418);
        touchUp(c.x, 418);
        // The scene lets go of the alert in the next frame; this reference keeps it alive so that
        // its parent and running state can still be read.
        alert->retain();
        frames(1);
        const auto& called = c.first ? screen_->objects : screen_->others;
        const auto& other = c.first ? screen_->others : screen_->objects;
        ASSERT_EQ(called.size(), 1u);
        EXPECT_EQ(called[0], screen_) << "the target is passed to its own callback";
        EXPECT_TRUE(other.empty());
        EXPECT_EQ(alert->getParent(), nullptr);
        EXPECT_FALSE(alert->isRunning());
        alert->release();
        frames(2);
        EXPECT_EQ(screen_->objects.size() + screen_->others.size(), 1u);
    }
}

TEST_F(Alert, TouchesBesideThePanelGoNowhere) {
    AlertView* alert = open();
    seconds(0.5f);
    const int heard = screen_->began;
    // Off the panel, which spans x 134 to 634 and y 362 to 662.
    tap(50, 50);
    tap(384, 600);  // on the panel, off the buttons
    EXPECT_EQ(screen_->began, heard) << "the veil takes them";
    EXPECT_TRUE(screen_->objects.empty() && screen_->others.empty());
    EXPECT_EQ(alert->getParent(), scene_);
}

TEST_F(Alert, MissingPicturesStillGiveAWorkingAlert) {
    for (const char* name : {"alertbg.png", "alert_body.png", "alert_button2.png"})
        writeAsset(name, "not a picture");
    log().clear();
    AlertView* alert = open();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->fetchBackgroundMenu(), nullptr);
    EXPECT_FALSE(log().records().empty());
    seconds(0.5f);
    ASSERT_NE(alert->fetchButtonMenu(), nullptr);
    EXPECT_EQ(alert->fetchButtonMenu()->getChildrenCount(), 1u);
    // The panel is an empty node at the window's middle; the lone button sits on it.
    touchDown(384, 512 + 40);
    // The finger is still down here: a press alone brings the call on the next frame. The
    // reference keeps the alert readable once the scene has dropped it.
    alert->retain();
    frames(1);
    EXPECT_EQ(screen_->objects.size(), 1u);
    EXPECT_EQ(alert->getParent(), nullptr);
    alert->release();
}

}  // namespace
