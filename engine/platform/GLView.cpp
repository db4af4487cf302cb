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
    for (auto& [id, t] : touches_) t->release();
}

void GLView::setDispatchers(TouchDispatcher* touches, KeypadDispatcher* keys, TouchDispatcher* front) {
    touchDispatcher_ = touches;
    keypadDispatcher_ = keys;
    frontDispatcher_ = front;
}

void GLView::deliver(const std::vector<Touch*>& touches, Phase phase) {
    // The dispatch may run game code that ends touches, changes the dispatchers or drops the view:
    // keep the touches and both dispatchers alive through it.
    RefPtr<TouchDispatcher> front = frontDispatcher_;
    RefPtr<TouchDispatcher> scene = touchDispatcher_;
    if (!front && !scene) return;
    for (Touch* t : touches) t->retain();
    std::vector<Touch*> left = touches;
    if (front) {
        switch (phase) {
            case Phase::Began: {
                const std::vector<Touch*> passed = front->touchesBegan(touches);
                left.clear();
                for (Touch* t : touches) {
                    // One that game code ended during the dispatch is no longer down: the scene
                    // would hear it begin and never end.
                    auto down = touches_.find(t->getId());
                    if (down == touches_.end() || down->second != t) continue;
                    if (std::find(passed.begin(), passed.end(), t) == passed.end())
                        frontOwned_.insert(t);
                    else
                        left.push_back(t);
                }
                break;
            }
            case Phase::Moved:
                front->touchesMoved(touches);
                break;
            case Phase::Ended:
                front->touchesEnded(touches);
                break;
            case Phase::Cancelled:
                front->touchesCancelled(touches);
                break;
        }
    }
    // What the front took when it began stays its own to the end, even if its delegate (or the
    // front itself) has gone since.
    if (phase != Phase::Began) {
        left.clear();
        for (Touch* t : touches)
            if (!frontOwned_.count(t)) left.push_back(t);
    }
    if (scene && !left.empty()) {
        switch (phase) {
            case Phase::Began:
                scene->touchesBegan(left);
                break;
            case Phase::Moved:
                scene->touchesMoved(left);
                break;
            case Phase::Ended:
                scene->touchesEnded(left);
                break;
            case Phase::Cancelled:
                scene->touchesCancelled(left);
                break;
        }
    }
    for (Touch* t : touches) t->release();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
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
    if (fw <= 0 || fh <= 0 || dw <= 0 || dh <= 0) {
        scaleX_ = scaleY_ = 1;
        viewPort_ = Rect(0, 0, dw, dh);
        return;
    }
    scaleX_ = fw / dw;
    scaleY_ = fh / dh;
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::NoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    float vw = dw * scaleX_, vh = dh * scaleY_;
    viewPort_ = Rect((fw - vw) / 2, (fh - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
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
    if (!began.empty()) deliver(began, Phase::Began);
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
    if (!moved.empty()) deliver(moved, Phase::Moved);
}

void GLView::finishTouches(int count, const int ids[], const float xs[], const float ys[], bool cancelled) {
    std::vector<Touch*> done;
    for (int i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        const Vec2 p(xs[i], ys[i]);
        it->second->moveTo(p, convertViewToDesign(p));
        done.push_back(it->second);  // the map's reference moves to `done`
        touches_.erase(it);
    }
    if (done.empty()) return;
    deliver(done, cancelled ? Phase::Cancelled : Phase::Ended);
    for (Touch* t : done) {
        frontOwned_.erase(t);
        t->release();
    }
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
    for (auto& [id, t] : touches_) {
        ids.push_back(id);
        xs.push_back(t->getLocationInView().x);
        ys.push_back(t->getLocationInView().y);
    }
    if (!ids.empty()) handleTouchesCancel(int(ids.size()), ids.data(), xs.data(), ys.data());
}

void GLView::handleBackKey() {
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchBackKey();
}

void GLView::handleMenuKey() {
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchMenuKey();
}

}  // namespace vx
