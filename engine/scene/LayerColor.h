#pragma once
// A layer filled with one colour (colour × opacity), drawn as a flat quad over its content size.
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace vx {

class LayerColor : public Layer {
  public:
    static LayerColor* create();                      // transparent black, window-sized
    static LayerColor* create(const Color4B& color);  // window-sized
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace vx
