#pragma once
// The camera: a button drawn in the Director's overlay, over the wardrobe and over the salon once
// its treatment is complete (whatever scene layer is a LookSubject and says it is ready), never
// part of a scene. A tap flashes the window white, plays a shutter, takes a photo of the girl as
// she is now (LookPhoto) and writes it as "Vexorial-look.png" in the writable directory, then
// hands the file to the host (demoClass::SaveLookPhoto), which puts it where photos go and
// answers through AndroidJNI::lookSaved or lookNotSaved. A photo that could not be written or
// kept turns the button into its failure picture and leaves one log line saying why.
//
// The button fires when the finger comes down on it, like every button of the game; it takes
// the touches that begin on it (and only those) from the scene.
#include <string>

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace vx {
class LayerColor;
class Sprite;
}  // namespace vx
class LookSubject;

class LookCamera : public vx::Node, public vx::TouchDelegate {
  public:
    // Where the button stands (its centre, design point): the left edge at mid height, where
    // neither the wardrobe nor the salon has anything to touch.
    static constexpr float kX = 90, kY = 500;
    static constexpr const char* kPicture = "camera.png";
    static constexpr const char* kFailedPicture = "camera-failed.png";
    static constexpr const char* kShutterSound = "Camera_Shutter.mp3";
    static constexpr const char* kPhotoFile = "Vexorial-look.png";
    static constexpr const char* kName = "camera";

    // Puts the camera into the Director's overlay unless it is there already; answers it.
    static LookCamera* install();
    // The camera in the overlay, or null.
    static LookCamera* installed();

    // The host's answers about the last photo handed over: where it went, or why it is not kept.
    static void photoSaved(const std::string& where);
    static void photoNotSaved(const std::string& why);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;

    // Whether the button shows (and answers touches) now, and whether it shows its failure.
    bool isShown() const;
    bool showsFailure() const;
    // The button's box in window space.
    vx::Rect buttonBox() const;
    // What a tap does: flash, shutter, photo, host. False when the photo was not written.
    bool takePhoto();

  private:
    // The running scene's subject, when it has one and no transition runs.
    static LookSubject* runningSubject();
    // Makes the button from its pictures unless it has it; false when one is missing.
    bool buildButton();
    void showFailure(bool failed);

    vx::Sprite* button_ = nullptr;  // children
    vx::Sprite* failed_ = nullptr;
    vx::LayerColor* flash_ = nullptr;
};
