#pragma once
// The in scene comes in from a window edge, slowing as it arrives: a move-in over the out scene,
// a slide-in pushing the out scene out at the other side. The eight differ only in the edge and
// the push.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionMoveIn : public TransitionScene {
  public:
    enum class Kind { MoveInB, MoveInL, MoveInR, MoveInT, SlideInB, SlideInL, SlideInR, SlideInT };
    static TransitionMoveIn* create(float duration, Scene* scene, Kind kind);
    static constexpr const char* name(Kind kind) { return kRows[int(kind)].name; }
    const char* typeName() const override { return name(kind_); }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    struct Row {
        const char* name;
        Vec2 from;    // where the in scene starts, in window sizes
        bool pushes;  // the out scene leaves the opposite way
    };
    static constexpr Row kRows[] = {
        {"TransitionMoveInB", {0, -1}, false}, {"TransitionMoveInL", {-1, 0}, false},
        {"TransitionMoveInR", {1, 0}, false},  {"TransitionMoveInT", {0, 1}, false},
        {"TransitionSlideInB", {0, -1}, true}, {"TransitionSlideInL", {-1, 0}, true},
        {"TransitionSlideInR", {1, 0}, true},  {"TransitionSlideInT", {0, 1}, true},
    };

    Kind kind_ = Kind::MoveInL;
};

}  // namespace vx
