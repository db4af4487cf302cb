#pragma once
// The title scene: background, the title with its intro and slow breathing, a play button that
// pulses and spins, the strip at the bottom, and the settings panel in the top left corner (a gear
// that unfolds a sound switch and a share button). Play opens the girl selection. The scene's own
// sound and more buttons are built but parked outside the window, out of every finger's reach.
#include "engine/scene/Layer.h"

namespace vx {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
}  // namespace vx
class TIVButton;
class TIVButtonImage;
class TIVImage;

class HomeScreen : public vx::Layer {
  public:
    static vx::Scene* scene();
    static HomeScreen* create();
    bool init() override;
    void keyBackClicked() override;

    // Button handlers.
    void ontitalclick(vx::Ref* sender);  // nothing
    void onplayclick(vx::Ref* sender);
    void onsoundclick(vx::Ref* sender);
    void onimage1click(vx::Ref* sender);

    // The settings panel.
    void create_SettingPanel();
    void ActionOnSettingPanel(vx::Ref* sender);
    void ShowSettingPanel();
    void HideSettingPanel();
    // The timed ones take the scheduler's dt, which they do not use.
    void EnabledPanel(float dt = 0);
    void DisabledPanel();
    void More_delay(float dt = 0);
    void timertital(float dt = 0);

    // The host-driven layer scale pair (no flow calls them).
    void ScaleMyView_Init();
    void ScaleMyView();

    TIVImage* bgImage = nullptr;
    TIVImage* bottomPanel = nullptr;
    TIVButtonImage* titleButton = nullptr;
    TIVButton* titleMenu = nullptr;
    TIVButtonImage* playButton = nullptr;
    TIVButton* playMenu = nullptr;
    TIVButtonImage* soundButton = nullptr;
    TIVButton* soundMenu = nullptr;
    TIVButtonImage* moreButton = nullptr;
    TIVButton* moreMenu = nullptr;
    vx::MenuItemImage* settingItem = nullptr;     // tag 1000
    vx::MenuItemImage* panelSoundItem = nullptr;  // tag 1002
    vx::MenuItemImage* shareItem = nullptr;       // tag 1003
    vx::Menu* panelMenu = nullptr;
    int panelOpen = 0;  // 1 while unfolded
    unsigned int clickSoundId = 0;

  private:
    void unfoldPanel();
    void foldPanel();
    void switchPanelSound(vx::MenuItemImage* item);
    void sharePicture();
    void playPanelClick();
};
