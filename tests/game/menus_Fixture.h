#pragma once
// Shared set-up for the touch-menu and container tests: a scene with an observing touch layer that
// owns the buttons' callbacks, button pictures of known sizes, and small touch helpers.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/TIVButtonImage.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace menustest {

// A targeted touch layer: counts the touches it hears, claims them when told to, and collects the
// callbacks of the buttons it owns.
class Observer : public vx::Layer {
  public:
    static Observer* create(int priority, bool claims = false, bool swallows = false) {
        auto* o = new Observer();
        o->init();
        o->autorelease();
        o->claims = claims;
        o->setTouchMode(vx::TouchMode::OneByOne);
        o->setTouchPriority(priority);
        o->setSwallowsTouches(swallows);
        o->setTouchEnabled(true);
        return o;
    }
    bool ccTouchBegan(vx::Touch*, vx::Event*) override {
        ++began;
        return claims;
    }
    void onTap(vx::Ref* sender) { taps.push_back(sender); }
    void onObject(vx::Ref* object) { objects.push_back(object); }
    void onOtherObject(vx::Ref* object) { others.push_back(object); }

    bool claims = false;
    int began = 0;
    std::vector<vx::Ref*> taps;
    std::vector<vx::Ref*> objects;
    std::vector<vx::Ref*> others;
};

class MenusTest : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        makeImage("wide.png", 100, 60);
        makeImage("wide_down.png", 100, 60);
        makeImage("tall.png", 100, 1000);
        scene_ = vx::Scene::create();
        screen_ = Observer::create(0);
        scene_->addChild(screen_);
        runScene(scene_);
    }

    // A 100 x 60 button whose callback the screen collects.
    TIVButtonImage* button(const char* normal = "wide.png") {
        return TIVButtonImage::imageAdd(normal, "wide_down.png", screen_, vx_menu_selector(Observer::onTap));
    }

    // Down at (x0, y), one move to (x1, y) unless x1 is x0, up at (x1, y); one frame between steps.
    void stroke(float x0, float x1, float y) {
        touchDown(x0, y);
        frames(1);
        if (x1 != x0) {
            touchMove(x1, y);
            frames(1);
        }
        touchUp(x1, y);
        frames(1);
    }

    vx::Scene* scene_ = nullptr;
    Observer* screen_ = nullptr;
};

}  // namespace menustest
