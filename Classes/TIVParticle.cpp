/*
 * Loads a particle system, places it and only then attaches it, so the parent never receives an
 * unplaced one. A null file name is logged, and both failures return before the parent is touched.
 */
#include "TIVParticle.h"

#include "TIVAssert.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"

vx::ParticleSystem* TIVParticle::particleAdd(vx::Node* parent, const char* file, float x, float y) {
    if (!file) {
        vx::logError("TIVParticle: no particle file given");
        return nullptr;
    }
    vx::ParticleSystem* particle = vx::ParticleSystem::create(file);
    if (!particle) return nullptr;
    particle->setPosition(x, y);
    if (parent) parent->addChild(particle, 0);
    return particle;
}

void TIVParticle::particleChange(const char*) {
    TIVAssert(false, "jni/../../Classes/TIVParticle", "particleChange", 19,
              "TIVParticle: particle change not implemented.");
}
