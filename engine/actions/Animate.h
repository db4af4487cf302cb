#pragma once
// Plays an Animation on a sprite: frame i shows from i * delay to (i + 1) * delay, each loop in
// turn, and the sprite keeps the last frame when it ends (unless the animation asks to restore the
// frame it had before). A target that is not a sprite is left alone (one log line).
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace vx {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
  public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }

  protected:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    int shown_ = -1;  // index of the frame last put on the sprite
};

}  // namespace vx
