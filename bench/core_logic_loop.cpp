// Frames per second of the logic loop: Director::mainLoop(1/60 s) on the null renderer for a scene
// of 1,000 nodes (layers of sprites and plain nodes, three levels deep) with 200 actions running
// (moves, rotations, scales and fades, repeated forever), plus a few per-frame timers.
// The figure is "items_per_second": one item is one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace vx;

class Ticker : public Node {
  public:
    static Ticker* make() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void update(float dt) override { total += dt; }
    float total = 0;
};

ActionInterval* loopFor(int i) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(40, 0)),
                                                          MoveBy::create(0.5f, Vec2(-40, 0)), nullptr));
        case 1:
            return RepeatForever::create(RotateBy::create(1.0f, 90));
        case 2:
            return RepeatForever::create(
                Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f), nullptr));
        default:
            return RepeatForever::create(
                Sequence::create(FadeTo::create(0.4f, 80), FadeTo::create(0.4f, 255), nullptr));
    }
}

// 10 layers, each with a group node (per-frame update) holding 9 sprites; leaves (sprites and
// plain nodes) are dealt round the 90 sprites until the tree holds 1,000 nodes. 200 of the
// sprites and leaves, spread evenly, run an action forever.
Scene* buildScene(Texture2D* tex, int* nodes, int* actions) {
    Scene* scene = Scene::create();
    std::vector<Node*> sprites, movable;
    int count = 1;
    for (int l = 0; l < 10; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l);
        Node* group = Ticker::make();
        group->scheduleUpdate();
        layer->addChild(group);
        count += 2;
        for (int s = 0; s < 9; ++s) {
            Sprite* sprite = Sprite::createWithTexture(tex);
            sprite->setPosition(float(40 + s * 70), float(60 + l * 90));
            group->addChild(sprite, s % 3);
            sprites.push_back(sprite);
            movable.push_back(sprite);
            ++count;
        }
    }
    for (int k = 0; count < 1000; ++k, ++count) {
        Node* leaf = (k % 2) ? static_cast<Node*>(Sprite::createWithTexture(tex)) : Node::create();
        leaf->setPosition(float(k % 7 * 4), float(k % 5 * 3));
        sprites[size_t(k) % sprites.size()]->addChild(leaf, k % 3 - 1);
        movable.push_back(leaf);
    }
    const int wanted = 200;
    for (int i = 0; i < wanted; ++i) movable[size_t(i) * movable.size() / wanted]->runAction(loopFor(i));
    *nodes = count;
    *actions = wanted;
    return scene;
}

void BM_LogicLoop(benchmark::State& state) {
    Director& d = Director::instance();
    d.reset();
    GLView* view = GLView::create();
    view->setFrameSize(768, 1024);
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    d.setOpenGLView(view);
    Renderer::setCurrent(nullptr);  // the null renderer

    Image img;
    img.width = img.height = 32;
    img.rgba.assign(32 * 32 * 4, 255);
    Texture2D* tex = Texture2D::createWithImage(img, "bench.png");
    tex->retain();

    int nodes = 0, actions = 0;
    d.runWithScene(buildScene(tex, &nodes, &actions));
    d.mainLoop(1.0f / 60.0f);  // the scene enters
    for (auto _ : state) d.mainLoop(1.0f / 60.0f);

    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["nodes"] = double(nodes);
    state.counters["actions"] = double(actions);
    state.counters["visited"] = double(Renderer::current().lastFrameStats().nodes);
    state.counters["quads"] = double(Renderer::current().lastFrameStats().quads);
    d.reset();
    tex->release();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_LogicLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
