/*
 * Fills a rectangle of the layer's content size with one colour. The factories all end in the
 * three-argument initWithColor, which runs the plain layer setup and then stores colour, opacity
 * and size. draw reads these afresh on each call, so a later change of size or colour needs no
 * rebuilding.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Stage.h"

namespace vx {

LayerColor* LayerColor::create() {
    auto* l = new LayerColor();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Stage::instance().winSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init is named in full because init() is overridden here to lead back to this method,
    // and a virtual call would never end. It also sets the window size, so the wanted size has to
    // follow it.
    if (!Layer::init()) return false;
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, contentSize_.height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(contentSize_.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& m) {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // At zero opacity the quad is left out only if the blend function reports that transparent
    // pixels leave the target alone; with another blend it is still drawn.
    if (opacity_ == 0 && blend_.transparentLeavesTarget() && renderer.isCulling()) return;
    Color4B c(color_.r, color_.g, color_.b, opacity_);
    float w = contentSize_.width, h = contentSize_.height;
    Quad q;
    // Corners start at (0, 0) bottom left, while the second texture coordinate runs from 0 at the
    // top to 1 at the bottom.
    q.bl = {m.apply(Vec2(0, 0)), Vec2(0, 1), c};
    q.br = {m.apply(Vec2(w, 0)), Vec2(1, 1), c};
    q.tl = {m.apply(Vec2(0, h)), Vec2(0, 0), c};
    q.tr = {m.apply(Vec2(w, h)), Vec2(1, 0), c};
    if (renderer.culls(q.bounds())) return;
    renderer.drawQuad(nullptr, q, blend_);
}

}  // namespace vx
