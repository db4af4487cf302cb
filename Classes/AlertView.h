#pragma once
// A modal two-choice message box drawn by the game: a dimmed background over the whole window,
// a panel with a title and a wrapped message, and two image buttons with text labels. Either
// button calls its callback on the target (with the target as argument) once and removes the
// alert on the next frame. The owner adds the alert to its scene itself.
//
// Named nodes: "background" in "backgroundMenu", "panel", "title", "message", "buttonMenu",
// "button1", "button2" and their labels "button1Label", "button2Label".
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

namespace vx {
class Menu;
class Sprite;
}  // namespace vx

class AlertView : public vx::Layer {
  public:
    ~AlertView() override;

    // `first` and `second` are the button texts, `one` and `two` their callbacks on `target`.
    static AlertView* create(const char* title, const char* message, const char* first, const char* second,
                             vx::Ref* target, vx::SEL_CallFuncO one, vx::SEL_CallFuncO two);
    bool init(const char* title, const char* message, const char* first, const char* second, vx::Ref* target,
              vx::SEL_CallFuncO one, vx::SEL_CallFuncO two);

    void button1Callback(vx::Ref* sender);
    void button2Callback(vx::Ref* sender);
    // Removes the alert from its parent, stopping its actions and timers.
    void cleanUpCallback();
    // The background button's action: nothing, so touches beside the panel go nowhere.
    void blank(vx::Ref* sender = nullptr);

    vx::Node* fetchPanel() const { return panel_; }
    vx::Menu* fetchButtonMenu() const { return buttonMenu_; }
    vx::Menu* fetchBackgroundMenu() const { return backgroundMenu_; }

  private:
    void choose(vx::SEL_CallFuncO callback);

    vx::Ref* target_ = nullptr;  // the owner; not retained (it normally holds the alert)
    vx::SEL_CallFuncO firstCallback_ = nullptr;
    vx::SEL_CallFuncO secondCallback_ = nullptr;
    vx::Node* panel_ = nullptr;
    vx::Menu* buttonMenu_ = nullptr;
    vx::Menu* backgroundMenu_ = nullptr;
    bool chosen_ = false;  // a button has fired; the alert is on its way out
};
