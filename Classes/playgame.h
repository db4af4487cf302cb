#pragma once
// The girl selection: diana, anna, eliza and lucy jump into place from both sides; choosing one
// stores her number in checkgirl1 and opens the salon. Diana is a plain picture chosen through the
// layer's own touches (a touch that begins on her, wherever it ends); the other three are buttons
// that fire as the finger comes down. The back button and the back key return to the home screen.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace vx {
class Ref;
class Scene;
}  // namespace vx
class TIVButton;
class TIVButtonImage;
class TIVImage;

class playgame : public vx::Layer {
  public:
    static vx::Scene* scene();
    static playgame* create();
    bool init() override;
    // The salon's pictures are decoded while the player chooses, and dropped when she leaves.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesCancelled(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void keyBackClicked() override;

    // Button handlers.
    void mainscreen(vx::Ref* sender);
    void onclickgirltwo(vx::Ref* sender);
    void onclickgirlthree(vx::Ref* sender);
    void onclickgirlfour(vx::Ref* sender);

    // The host-driven layer scale pair (no flow calls them).
    void ScaleMyView_Init();
    void ScaleMyView();

    TIVImage* bgImage = nullptr;
    TIVButtonImage* backButton = nullptr;
    TIVButton* backMenu = nullptr;
    TIVImage* dianaImage = nullptr;  // tag 1
    TIVButtonImage* annaButton = nullptr;
    TIVButton* annaMenu = nullptr;  // tag 2
    TIVButtonImage* elizaButton = nullptr;
    TIVButton* elizaMenu = nullptr;  // tag 3
    TIVButtonImage* lucyButton = nullptr;
    TIVButton* lucyMenu = nullptr;  // tag 4
    int dianaTouched = 0;           // 1 while a touch that began on diana has not ended
    vx::Point touchPoint;           // the last touch, in window coordinates

  private:
    bool storeTouch(const std::vector<vx::Touch*>& touches);
    void chooseGirl(int girl, const vx::Vec2& burstAt);
};
