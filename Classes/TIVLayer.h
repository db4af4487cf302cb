#pragma once
// The toolkit's layer: a plain window-sized layer or a colour layer, created and attached in one
// call, with one operation per property. Both forms are TIVLayer objects (a colour layer that
// draws nothing when plain), so the operations are always valid on what the factories return.
#include "engine/scene/LayerColor.h"

namespace vx {
class Action;
}

class TIVLayer : public vx::LayerColor {
  public:
    // A plain layer added to `parent` (z-order 0).
    static TIVLayer* layerAdd(vx::Node* parent);
    // A window-sized layer of colour (r, g, b) at opacity a, each cut to its low 8 bits.
    static TIVLayer* layerAdd(vx::Node* parent, int r, int g, int b, int a);
    // The same with its content size set to width x height before it is added.
    static TIVLayer* layerAdd(vx::Node* parent, int r, int g, int b, int a, float width, float height);

    const char* typeName() const override { return plain_ ? "Layer" : "LayerColor"; }
    void draw(vx::Renderer& renderer, const vx::AffineTransform& nodeToWorld) override;

    void applyContentSize(float width, float height);
    void applyPosition(float x, float y);
    void applyPositionX(float x);
    void applyPositionY(float y);
    void applyRotation(float degrees);
    void applyScale(float scale);
    void applyScaleX(float scale);
    void applyScaleY(float scale);
    void applyHidden(bool hidden);  // visible = !hidden
    bool checkHidden();             // true while shown
    void applyTag(int tag);
    void applyAction(vx::Action* action);
    void applyAnchorPoint(float x, float y);
    void applyReorder(vx::Node* child, int z);

    vx::Vec2 fetchPosition();
    float fetchPositionX();
    float fetchPositionY();
    float fetchScale();
    float fetchScaleX();
    float fetchScaleY();
    float fetchRotation();
    int fetchTag();
    unsigned int fetchRunAction();
    bool checkTouchEnabled();

    // `p` (window coordinates) in the layer's own space; `p` itself is left as it is.
    vx::Vec2 TIVconvertToNodeSpace(vx::Vec2& p);

  private:
    bool plain_ = false;
};
