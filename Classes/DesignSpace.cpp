/*
 * Converts design points to window points, builds named and scaled nodes, and applies the host's
 * view scale to a layer. The add functions take window points, so callers convert with point
 * first. Both layer functions read ScalePixels and clear IsScaleWithAnimation, but only the
 * animated one waits for that flag.
 */
#include "DesignSpace.h"

#include <cmath>
#include <cstdlib>

#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVParticle.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

namespace {

float storedLayerScale() {
    // The fraction and the sign are dropped before dividing: 79.6 and -79 both give 0.79.
    return static_cast<float>(std::abs(static_cast<int>(ScalePixels))) / 100.0f;
}

// A new node named and scaled, then added to `parent` (when given) at z; null stays null.
template <class NodeClass>
NodeClass* finish(NodeClass* node, vx::Node* parent, float sx, float sy, int z, const std::string& name) {
    if (!node) return nullptr;
    node->setName(name);
    node->setScaleX(sx);
    node->setScaleY(sy);
    if (parent) parent->addChild(node, z);
    return node;
}

}  // namespace

float DesignSpace::scaleX() {
    return vx::Director::instance().getWinSize().width / 768.0f;
}

float DesignSpace::scaleY() {
    // The factor is exactly 1/1024, so a height of 2048 gives 2.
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
    // Created without a parent, so that finish can name and scale the picture first and then add
    // it at the wanted z.
    return finish(TIVImage::imageAdd(nullptr, file, at.x, at.y), parent, sx, sy, z, name);
}

vx::ParticleSystem* DesignSpace::addParticle(vx::Node* parent, const char* file, vx::Vec2 at, float sx,
                                             float sy, int z, const std::string& name) {
    return finish(TIVParticle::particleAdd(nullptr, file, at.x, at.y), parent, sx, sy, z, name);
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
    // The width always goes to full scale; only the height follows the stored value.
    layer->runAction(vx::ScaleTo::create(0.5f, 1.0f, storedLayerScale()));
    IsScaleWithAnimation = false;
}
