#include "engine/transitions/TransitionFade.h"

#include <cmath>

namespace vx {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    TransitionFade* t = make<TransitionFade>(duration, scene);
    if (t) t->color_ = color;
    return t;
}

void TransitionFade::render(Renderer& renderer, const AffineTransform& world, float t) {
    // First half: the out scene under a rising veil; second half: the in scene under a falling one.
    const bool firstHalf = t < 0.5f;
    drawScene(renderer, firstHalf ? out_.get() : in_.get(), world);
    const float veil = firstHalf ? t * 2 : (1 - t) * 2;
    drawColor(renderer, Color4B(color_.r, color_.g, color_.b, uint8_t(std::lround(veil * 255))), world);
}

}  // namespace vx
