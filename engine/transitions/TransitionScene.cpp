/*
 * Runs the life of a transition: initWithDuration takes both scenes, onEnter records their looks
 * and starts the clock, update advances it, and visit passes the progress to render. When time is
 * up, finish restores the looks and asks the Director for the in scene; onExit and cleanup then
 * read handedOver_ to decide whether the in scene lives on. The drawing helpers serve the
 * subclasses and keep two window-sized pictures between frames.
 */
#include "engine/transitions/TransitionScene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace vx {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return make<TransitionScene>(duration, scene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        logWarn("Transition: no incoming scene");
        return false;
    }
    Scene* running = Director::instance().getRunningScene();
    if (scene == running) {
        logWarn("Transition: the incoming scene is the running scene");
        return false;
    }
    if (!Scene::init()) return false;
    // A NaN, infinite or negative duration becomes 0, which the first update finishes.
    duration_ = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    in_ = scene;
    // With nothing running yet, an empty scene stands in for the outgoing one.
    out_ = running ? running : Scene::create();
    return true;
}

float TransitionScene::progress() const {
    // Also guards the division below: a transition of length 0 reports 0 until it finishes, then
    // 1.
    if (finished_ || duration_ <= 0) return finished_ ? 1.0f : 0.0f;
    return float(std::clamp(elapsed_ / double(duration_), 0.0, 1.0));
}

TransitionScene::Look TransitionScene::lookOf(const Scene* s) {
    Look l;
    l.position = s->getPosition();
    l.anchor = s->getAnchorPoint();
    l.scaleX = s->getScaleX();
    l.scaleY = s->getScaleY();
    l.rotation = s->getRotation();
    l.visible = s->isVisible();
    return l;
}

void TransitionScene::restore(Scene* s, const Look& l) {
    s->setPosition(l.position);
    s->setAnchorPoint(l.anchor);
    s->setScaleX(l.scaleX);
    s->setScaleY(l.scaleY);
    s->setRotation(l.rotation);
    s->setVisible(l.visible);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (auto* touches = Director::instance().getTouchDispatcher()) touches->setDispatchEvents(false);
    // Taken before the in scene's onEnter and start() run, so whatever those change in a look is
    // undone at the end.
    inLook_ = lookOf(in_.get());
    outLook_ = lookOf(out_.get());
    if (out_->isRunning()) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    started_ = true;
    elapsed_ = 0;
    start();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_ || !started_) return;
    // A negative dt counts as 0, so the clock cannot run back.
    elapsed_ += double(std::max(0.0f, dt));
    if (duration_ <= 0 || elapsed_ >= double(duration_)) finish();
}

void TransitionScene::finish() {
    // From here progress() gives 1 and further updates return early. The looks are restored before
    // the handover, so the in scene goes on as it stood at the start.
    finished_ = true;
    unscheduleUpdate();
    restore(in_.get(), inLook_);
    restore(out_.get(), outLook_);
    // Only the running transition hands over. One that another transition has taken as its out
    // scene (a change asked for mid-way) keeps showing its end until that one exits it; and a
    // change already waiting in the Director wins over ours.
    Director& director = Director::instance();
    if (director.getRunningScene() == this && director.getNextScene() == nullptr) {
        // onExit and cleanup read this flag, so it is set before the call that leads to them.
        handedOver_ = true;
        director.replaceScene(in_.get());
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    // The steps below must run once: a second pass would switch touches back on and send the
    // scenes their exit calls again.
    if (exited_) return;
    exited_ = true;
    if (auto* touches = Director::instance().getTouchDispatcher()) touches->setDispatchEvents(true);
    if (!finished_) {
        // Replaced before the end: leave the scenes as they were.
        restore(in_.get(), inLook_);
        restore(out_.get(), outLook_);
    }
    if (out_->isRunning()) out_->onExit();
    if (handedOver_) {
        // The in scene was already entered in onEnter, so a handover just tells it that the
        // transition is over.
        in_->onEnterTransitionDidFinish();
    } else if (in_->isRunning()) {
        // Superseded before handing over: the in scene never becomes the running scene.
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (Director::instance().isSendCleanupToScene()) {
        out_->cleanup();
        // After a handover the in scene is the one that goes on, so it must keep its state.
        if (!handedOver_) in_->cleanup();
    }
    pictures_[0].reset();
    pictures_[1].reset();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    renderer.countNode();
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    render(renderer, world, progress());
}

void TransitionScene::render(Renderer& renderer, const AffineTransform& world, float) {
    drawScene(renderer, in_.get(), world);
}

// ---------------------------------------------------------------------------------------------

Size TransitionScene::windowSize() const {
    return Director::instance().getWinSize();
}

void TransitionScene::drawScene(Renderer& renderer, Scene* scene, const AffineTransform& world) {
    if (scene) scene->visit(renderer, world);
}

Texture2D* TransitionScene::pictureFor(int slot) {
    const Size win = windowSize();
    // Rounds up to whole pixels and keeps at least one: 333.5 becomes 334, and 0 becomes 1.
    const int w = std::max(1, int(std::ceil(win.width)));
    const int h = std::max(1, int(std::ceil(win.height)));
    RefPtr<Texture2D>& pic = pictures_[slot & 1];
    if (!pic || pic->pixelsWide() != w || pic->pixelsHigh() != h) {
        pic = Texture2D::createBlank(w, h);
        if (!pic) return nullptr;
        pic->setTransient(true);
    }
    return pic.get();
}

Texture2D* TransitionScene::snapshot(Renderer& renderer, Scene* scene, int slot) {
    Texture2D* pic = pictureFor(slot);
    if (!pic) return nullptr;
    const Size win = windowSize();
    renderer.beginTarget(pic, Rect(0, 0, win.width, win.height));
    // Clears to transparent, so the last frame's pixels are gone and places the scene leaves
    // undrawn let the layer beneath show through.
    renderer.clear(Color4F(0, 0, 0, 0));
    // Drawn with the identity because the picture stands for the window itself; the transition's
    // own transform is applied later, when the picture is drawn.
    if (scene) scene->visit(renderer, AffineTransform::identity());
    renderer.endTarget();
    return pic;
}

void TransitionScene::prepareSnapshot(Renderer& renderer, int slot) {
    if (Texture2D* pic = pictureFor(slot)) renderer.prepareTarget(pic);
}

void TransitionScene::drawPicture(Renderer& renderer, Texture2D* picture, const std::vector<Vec2>& unit,
                                  const AffineTransform& world, uint8_t opacity,
                                  const std::vector<Vec2>* unitUV) {
    if (!picture || unit.empty()) return;
    // A list of another length cannot be paired with the corners, so each corner falls back to its
    // own place.
    if (unitUV && unitUV->size() != unit.size()) unitUV = nullptr;
    const Size win = windowSize();
    std::vector<Vertex> verts;
    verts.reserve(unit.size());
    for (size_t i = 0; i < unit.size(); ++i) {
        const Vec2& p = unit[i];
        const Vec2& t = unitUV ? (*unitUV)[i] : p;
        Vertex v;
        v.pos = world.apply(Vec2(p.x * win.width, p.y * win.height));
        // The unit square has y up while the picture's v runs down: y 0.25 gives v 0.75.
        v.uv = Vec2(t.x, 1.0f - t.y);
        v.color = Color4B(255, 255, 255, opacity);
        verts.push_back(v);
    }
    renderer.drawTriangles(picture, verts.data(), verts.size(), BlendFunc::alphaBlend());
}

void TransitionScene::addRect(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
    // Both triangles run counter-clockwise when x0 < x1 and y0 < y1, and share the diagonal from
    // bottom-right to top-left.
    out.insert(out.end(), {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void TransitionScene::drawColor(Renderer& renderer, Color4B color, const AffineTransform& world) {
    const Size win = windowSize();
    Quad q;
    q.bl = Vertex{world.apply(Vec2(0, 0)), {0, 1}, color};
    q.br = Vertex{world.apply(Vec2(win.width, 0)), {1, 1}, color};
    q.tl = Vertex{world.apply(Vec2(0, win.height)), {0, 0}, color};
    q.tr = Vertex{world.apply(Vec2(win.width, win.height)), {1, 0}, color};
    // With no picture given, the corners' colour alone fills the window, and its alpha sets how
    // much of what is beneath remains.
    renderer.drawQuad(nullptr, q, BlendFunc::alphaBlend());
}

}  // namespace vx
