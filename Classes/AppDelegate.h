#pragma once
// The game's application object: the launch configures the engine for the 768 x 1024 design
// space and runs the splash; background and foreground lower and restore the volumes.
#include "engine/platform/Application.h"

namespace vx {
class GLView;
}

class AppDelegate : public vx::Application {
  public:
    // `view` is the GL view the host sized (retained); null makes a 768 x 1024 one at launch.
    explicit AppDelegate(vx::GLView* view = nullptr);
    ~AppDelegate() override;

    // The live application object when it is this game's, or null.
    static AppDelegate* shared();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The full-screen advert: a static call into the engine's Java activity.
    void ShowFullScreenAd();

  private:
    vx::GLView* view_ = nullptr;
};
