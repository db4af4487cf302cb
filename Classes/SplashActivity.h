#pragma once
// The first scene: the maker's splash picture with a play picture on it. A touch that ends on the
// play picture opens the home screen; the back key asks the host for its activity and the splash
// stays.
#include <vector>

#include "engine/scene/Layer.h"

namespace vx {
class Scene;
}
class TIVImage;

class SplashActivity : public vx::Layer {
  public:
    static vx::Scene* scene();
    static SplashActivity* create();
    bool init() override;

    void ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void keyBackClicked() override;

    // The host-driven layer scale pair (no flow calls them): about the bottom centre / the top centre.
    void ScaleMyViewTopAds();
    void ScaleMyViewBottomAds();

    vx::Size winSize;
    TIVImage* splashImage = nullptr;
    TIVImage* playImage = nullptr;  // its bounding box is the only touch target
    vx::Point touchPoint;           // the last touch, in the layer's space
    float splashScaleX = 0;
    float splashScaleY = 0;

  private:
    void storeTouch(const std::vector<vx::Touch*>& touches);
    static void openHomeScreen();
};
