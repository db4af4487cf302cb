#pragma once
// Turns the picture over like a book page held at its left edge. The page is wrapped round a cone
// whose apex sits below the page, at y = -h (0.3 + 1.5 s^2) with s = max(0, t - 0.25), and whose
// half-angle closes from 90 degrees to 0 as sqrt(t); the right-hand side lifts first and at t = 1
// the page has folded onto its left edge. z stays at least half a point so the page lies above
// its own node.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class PageTurn3D : public Grid3DAction {
  public:
    static PageTurn3D* create(float d, GridSize gridSize);
    void update(float t) override;
    PageTurn3D* clone() const override;

  protected:
    PageTurn3D(float d, GridSize gridSize) : Grid3DAction(d, gridSize) {}
};

}  // namespace vx
