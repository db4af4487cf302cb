#include "DesignSpace.h"

#include <cmath>
#include <cstdlib>

#include "GameGlobals.h"
#include "TIVImage.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace {

float storedLayerScale() {
    return static_cast<float>(std::abs(static_cast<int>(ScalePixels))) / 100.0f;
}

}  // namespace

float DesignSpace::scaleX() {
    return vx::Director::instance().getWinSize().width / 768.0f;
}

float DesignSpace::scaleY() {
    return vx::Director::instance().getWinSize().height * 0.0009765625f;
}

float DesignSpace::scaleMean() {
    return (scaleX() + scaleY()) / 2.0f;
}

vx::Vec2 DesignSpace::point(float x, float y) {
    return vx::Vec2(scaleX() * x, scaleY() * y);
}

TIVImage* DesignSpace::addPicture(vx::Node* parent, const char* file, vx::Vec2 at, float sx, float sy, int z,
                                  const std::string& name) {
    TIVImage* image = TIVImage::imageAdd(nullptr, file, at.x, at.y);
    if (!image) return nullptr;
    image->setName(name);
    image->applyScaleX(sx);
    image->applyScaleY(sy);
    if (parent) parent->addChild(image, z);
    return image;
}

void DesignSpace::scaleLayerAtOnce(vx::Node* layer) {
    if (!layer) return;
    layer->setAnchorPoint(vx::Vec2(0.5f, 0.0f));
    layer->setScaleY(storedLayerScale());
    IsScaleWithAnimation = false;
}

void DesignSpace::scaleLayerAnimated(vx::Node* layer, const vx::Vec2& anchor) {
    if (!layer || !IsScaleWithAnimation) return;
    layer->setAnchorPoint(anchor);
    layer->runAction(vx::ScaleTo::create(0.5f, 1.0f, storedLayerScale()));
    IsScaleWithAnimation = false;
}
