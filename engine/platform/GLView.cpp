/*
 * Maps the game's design area onto the host's frame and turns raw touch reports into tracked
 * touches. A change of frame size, design size or policy recomputes one scale pair and viewport,
 * which both point conversions then share. Touches live in a map by id: a begin adds one, a move
 * updates it, an end or cancel takes it out. The map is brought up to date before a batch goes to
 * the dispatcher, so a handler that calls back into the view sees the new state.
 */
#include "engine/platform/GLView.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace vx {

GLView* GLView::create() {
    auto* v = new GLView();
    v->autorelease();
    return v;
}

GLView::GLView() {
    updateScale();
}

GLView::~GLView() {
    // Touches still down are released without telling the game; cancelAllTouches is what delivers
    // cancels.
    for (auto& [id, t] : touches_) t->release();
}

void GLView::setDispatchers(TouchDispatcher* touches, KeypadDispatcher* keys) {
    touchDispatcher_ = touches;
    keypadDispatcher_ = keys;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A refused size leaves the previous size, policy and scale in force.
    if (width <= 0 || height <= 0) {
        logError("GLView: design resolution %gx%g ignored", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    float fw = frameSize_.width, fh = frameSize_.height;
    float dw = designSize_.width, dh = designSize_.height;
    // The frame size is not checked when set, so an empty frame ends up here. Scale 1 keeps the
    // point conversions from dividing by zero.
    if (fw <= 0 || fh <= 0 || dw <= 0 || dh <= 0) {
        scaleX_ = scaleY_ = 1;
        viewPort_ = Rect(0, 0, dw, dh);
        return;
    }
    // Frame 1200 x 600 and design 400 x 400 give scales 3 and 1.5. ExactFit keeps both, ShowAll
    // takes 1.5 for both axes, NoBorder takes 3.
    scaleX_ = fw / dw;
    scaleY_ = fh / dh;
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::NoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    float vw = dw * scaleX_, vh = dh * scaleY_;
    // Centres the scaled design area. In that example ShowAll gives 600 x 600 at (300, 0), with
    // bars left and right; NoBorder gives 1200 x 1200 at (0, -300), the negative origin being the
    // cropped part.
    viewPort_ = Rect((fw - vw) / 2, (fh - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
    // Only NoBorder hides part of the design area: 1200 x 600 at scale 3 shows 400 x 200 units,
    // whose origin is (0, 100).
    if (policy_ == ResolutionPolicy::NoBorder)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        Size v = getVisibleSize();
        return Vec2((designSize_.width - v.width) / 2, (designSize_.height - v.height) / 2);
    }
    return Vec2();
}

// Points are not clamped: under ShowAll a touch in a bar converts to a point outside the design
// area.
Vec2 GLView::convertViewToDesign(const Vec2& p) const {
    // Flip to bottom-left first, then undo the viewport.
    float yUp = frameSize_.height - p.y;
    return Vec2((p.x - viewPort_.origin.x) / scaleX_, (yUp - viewPort_.origin.y) / scaleY_);
}

Vec2 GLView::convertDesignToView(const Vec2& d) const {
    float x = d.x * scaleX_ + viewPort_.origin.x;
    float yUp = d.y * scaleY_ + viewPort_.origin.y;
    return Vec2(x, frameSize_.height - yUp);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> began;
    for (int i = 0; i < count; ++i) {
        if (touches_.count(ids[i])) continue;  // already down: a repeated report
        auto* t = new Touch();
        const Vec2 p(xs[i], ys[i]);
        t->setTouchInfo(ids[i], p, convertViewToDesign(p));
        touches_[ids[i]] = t;
        began.push_back(t);
    }
    // Without a dispatcher the touches stay in the map, so later moves and ends still match them.
    if (began.empty() || !touchDispatcher_) return;
    // The dispatch may run game code that ends touches (or the view); keep these and the
    // dispatcher alive through it.
    RefPtr<TouchDispatcher> dispatcher = touchDispatcher_;
    for (Touch* t : began) t->retain();
    dispatcher->touchesBegan(began);
    for (Touch* t : began) t->release();
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> moved;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        const Vec2 p(xs[i], ys[i]);
        it->second->moveTo(p, convertViewToDesign(p));
        moved.push_back(it->second);
    }
    if (moved.empty() || !touchDispatcher_) return;
    RefPtr<TouchDispatcher> dispatcher = touchDispatcher_;
    for (Touch* t : moved) t->retain();
    dispatcher->touchesMoved(moved);
    for (Touch* t : moved) t->release();
}

void GLView::finishTouches(int count, const int ids[], const float xs[], const float ys[], bool cancelled) {
    std::vector<Touch*> done;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        const Vec2 p(xs[i], ys[i]);
        // Moved first, so handlers read the final position.
        it->second->moveTo(p, convertViewToDesign(p));
        done.push_back(it->second);  // the map's reference moves to `done`
        // Erased before the dispatch, so a handler that cancels all touches cannot finish this one
        // twice, and its id is free again.
        touches_.erase(it);
    }
    if (done.empty()) return;
    if (RefPtr<TouchDispatcher> d = touchDispatcher_) {
        if (cancelled)
            d->touchesCancelled(done);
        else
            d->touchesEnded(done);
    }
    for (Touch* t : done) t->release();
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(count, ids, xs, ys, false);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(count, ids, xs, ys, true);
}

void GLView::cancelAllTouches() {
    std::vector<int> ids;
    std::vector<float> xs, ys;
    // Copied out first, because finishing a touch erases it from the map being walked. Each touch
    // is cancelled at its last reported position.
    for (auto& [id, t] : touches_) {
        ids.push_back(id);
        xs.push_back(t->getLocationInView().x);
        ys.push_back(t->getLocationInView().y);
    }
    if (!ids.empty()) handleTouchesCancel(int(ids.size()), ids.data(), xs.data(), ys.data());
}

void GLView::handleBackKey() {
    // The local reference keeps the dispatcher alive if a key handler replaces it.
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchBackKey();
}

void GLView::handleMenuKey() {
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchMenuKey();
}

}  // namespace vx
