#pragma once
// A list of sprite frames shown one after another, each for getDelayPerUnit() seconds, `loops`
// times (1 by default). The game's frames are whole image files (addSpriteFrameWithFileName).
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace vx {

class SpriteFrame;

class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    // A frame showing the whole image; a file that cannot be loaded adds nothing (the texture cache
    // logs it).
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrame(SpriteFrame* frame);  // retained; null ignored

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    size_t frameCount() const { return frames_.size(); }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Whether Animate puts the sprite's frame from before the animation back when it stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // One pass over the frames, in seconds.
    float getDuration() const { return float(frames_.size()) * delayPerUnit_; }

  private:
    Animation() = default;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace vx
