#pragma once
// The two factories every scene layer offers: the layer itself, built and autoreleased, and a new
// scene holding one. Each layer class keeps its own static create() and scene() and hands them here.
#include "engine/scene/Scene.h"

template <class LayerClass>
class SceneFactory {
  public:
    // Allocates and builds a layer; autoreleased when built, released and null when its build fails.
    static LayerClass* create() {
        auto* layer = new LayerClass();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    // A new scene with a layer from LayerClass::create() added; the scene stays empty when that fails.
    static vx::Scene* scene() {
        vx::Scene* scene = vx::Scene::create();
        if (LayerClass* layer = LayerClass::create()) scene->addChild(layer);
        return scene;
    }
};
