#pragma once
// The window the game draws into: its frame size in view pixels and the design resolution the
// scenes are laid out in. Under ExactFit the whole design area is stretched over the whole frame,
// each axis on its own (no bars, aspect not kept). ShowAll keeps the aspect with bars; NoBorder
// keeps it and crops.
//
// Hosts report touches through one entry, handleTouches: a batch of one phase, in view pixels
// (origin top-left) as a window or a phone reports them, or in design units (origin bottom-left) as
// a script names them. The view gives each point in the other units once, as it comes in, and a
// Touch carries both from then on (Touch::getLocation, the design point, is what the game uses).
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchPhase.h"

namespace vx {

class KeypadDispatcher;
class Touch;
class TouchDispatcher;

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder };

// One touch of a host's report: its id and where it is now.
struct TouchReport {
    int id = 0;
    Vec2 at;
};

// The units of a report's points.
enum class TouchUnits {
    ViewPixels,    // origin top-left, the frame's pixels: what windows and phones report
    DesignPoints,  // origin bottom-left, the design resolution's units: what scripts name
};

class GLView : public Ref {
  public:
    static GLView* create();  // autoreleased; frame and design 768 x 1024
    GLView();
    ~GLView() override;

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }  // view pixels per design unit
    float getScaleY() const { return scaleY_; }
    // The part of the frame (view pixels, origin bottom-left) the design area covers.
    const Rect& getViewPortRect() const { return viewPort_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Vec2 convertViewToDesign(const Vec2& viewPixels) const;
    Vec2 convertDesignToView(const Vec2& designPoint) const;

    // Where touches and keys go (retained): the Director hands over its dispatchers when it is
    // given the view. A view without dispatchers keeps track of touches and delivers nothing.
    //
    // `front` (optional) hears every touch first. A touch one of its delegates claims and swallows
    // when it begins is its own to the end: `touches` never hears of it. Every other touch reaches
    // `touches` exactly as it would without `front`, and `front`'s non-swallowing and standard
    // delegates still hear it (they watch touches without taking them).
    void setDispatchers(TouchDispatcher* touches, KeypadDispatcher* keys, TouchDispatcher* front = nullptr);

    // The host's touches, every touch of the batch in `phase`. A begin for an id already down is
    // ignored; moves, ends and cancels for ids not down are ignored.
    void handleTouches(TouchPhase phase, std::span<const TouchReport> touches,
                       TouchUnits units = TouchUnits::ViewPixels);
    // Cancels every touch that is down (e.g. when the application goes to the background).
    void cancelAllTouches();
    size_t activeTouchCount() const { return touches_.size(); }
    void handleBackKey();
    void handleMenuKey();

  private:
    void updateScale();

    Size frameSize_{768, 1024};
    Size designSize_{768, 1024};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewPort_{0, 0, 768, 1024};
    // Hands touches to `front_`, then what it left to `touchDispatcher_`; began also records which
    // touches `front_` took.
    void deliver(const std::vector<Touch*>& touches, TouchPhase phase);

    std::map<int, Touch*> touches_;      // retained while down
    std::set<const Touch*> frontOwned_;  // down, and swallowed by `front_` when they began
    RefPtr<TouchDispatcher> frontDispatcher_;
    RefPtr<TouchDispatcher> touchDispatcher_;
    RefPtr<KeypadDispatcher> keypadDispatcher_;
};

}  // namespace vx
