#pragma once
// Twists the picture around `position` (node space): a vertex r cells away from it turns by
// r * amplitude * amplitudeRate / 10 * cos(pi / 2 + 2 pi twirls t) radians, so the twist swells
// and unwinds `twirls` times and is undone at both ends.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Twirl : public Grid3DAction {
  public:
    static Twirl* create(float d, GridSize gridSize, const Vec2& position, unsigned twirls, float amplitude);
    void update(float t) override;
    Twirl* clone() const override;
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }

  protected:
    Twirl(float d, GridSize gridSize, const Vec2& position, unsigned twirls, float amplitude)
        : Grid3DAction(d, gridSize), position_(position), twirls_(twirls), amplitude_(amplitude) {}
    Vec2 position_;
    unsigned twirls_;
    float amplitude_;
};

}  // namespace vx
