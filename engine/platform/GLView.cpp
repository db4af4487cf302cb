/*
 * Turns a host's touch reports into Touch objects, offers them to a front dispatcher and then a
 * scene dispatcher, and maps between view pixels and design coordinates. handleTouches keeps
 * touches_ in step with the fingers that are down and passes each batch to deliver, which decides
 * what reaches the scene. Every change of frame or design size goes through updateScale, whose
 * scale and viewport the conversions use.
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
    // Touches still down are released without any Cancelled being delivered.
    for (auto& [id, t] : touches_) t->release();
}

void GLView::setDispatchers(TouchDispatcher* touches, KeypadDispatcher* keys, TouchDispatcher* front) {
    touchDispatcher_ = touches;
    keypadDispatcher_ = keys;
    frontDispatcher_ = front;
}

void GLView::deliver(const std::vector<Touch*>& touches, TouchPhase phase) {
    // The dispatch may run game code that ends touches, changes the dispatchers or drops the view:
    // keep the touches and both dispatchers alive through it.
    RefPtr<TouchDispatcher> front = frontDispatcher_;
    RefPtr<TouchDispatcher> scene = touchDispatcher_;
    if (!front && !scene) return;
    // Balanced by the release at the end; the early return above comes before it, so the counts
    // stay even.
    for (Touch* t : touches) t->retain();
    std::vector<Touch*> left;
    if (front && phase == TouchPhase::Began) {
        const std::vector<Touch*> passed = front->dispatch(touches, phase);
        for (Touch* t : touches) {
            // One that game code ended during the dispatch is no longer down: the scene would hear
            // it begin and never end.
            auto down = touches_.find(t->getId());
            // The pointer is compared as well as the id, because game code may have ended this
            // touch and begun another under the same id.
            if (down == touches_.end() || down->second != t) continue;
            if (std::find(passed.begin(), passed.end(), t) == passed.end())
                frontOwned_.insert(t);
            else
                left.push_back(t);
        }
    } else {
        // The result is ignored: which touches the front keeps was settled when they began.
        if (front) front->dispatch(touches, phase);
        // What the front took when it began stays its own to the end, even if its delegate (or the
        // front itself) has gone since.
        for (Touch* t : touches)
            if (!frontOwned_.count(t)) left.push_back(t);
    }
    if (scene && !left.empty()) scene->dispatch(left, phase);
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

// Take a 400x300 design in a 1000x600 frame: the scales are 2.5 and 2. ShowAll uses 2 for both,
// giving an 800x600 viewport at (100, 0). NoBorder uses 2.5, giving 1000x750 at (0, -75), cut off
// above and below. Other policies keep both scales and fill the frame.
void GLView::updateScale() {
    float fw = frameSize_.width, fh = frameSize_.height;
    float dw = designSize_.width, dh = designSize_.height;
    // Until both sizes are known a scale of 1 keeps the conversions from dividing by zero.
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

// Under NoBorder only part of the design fits: in the example at updateScale, 1000 / 2.5 by 600 /
// 2.5, or 400x240, with its origin at (0, 30).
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

// With ShowAll in that example, view point (300, 100) becomes yUp 500, then (100, 250) in the
// design. convertDesignToView undoes exactly these steps, so the two must change together.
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

void GLView::handleTouches(TouchPhase phase, std::span<const TouchReport> reports, TouchUnits units) {
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    const bool inView = units == TouchUnits::ViewPixels;
    std::vector<Touch*> batch;
    for (const TouchReport& r : reports) {
        const Vec2 view = inView ? r.at : convertDesignToView(r.at);
        const Vec2 design = inView ? convertViewToDesign(r.at) : r.at;
        auto down = touches_.find(r.id);
        if (phase == TouchPhase::Began) {
            if (down != touches_.end()) continue;  // already down: a repeated report
            auto* t = new Touch();
            t->setTouchInfo(r.id, view, design);
            // The map takes over the reference that new created.
            touches_[r.id] = t;
            batch.push_back(t);
            continue;
        }
        // A move or end for an id that is not down is dropped.
        if (down == touches_.end()) continue;
        down->second->moveTo(view, design);
        batch.push_back(down->second);
        // Erasing before delivery means game code that cancels all touches during the dispatch
        // does not finish this one twice.
        if (finishing) touches_.erase(down);  // the map's reference moves to `batch`
    }
    if (batch.empty()) return;
    deliver(batch, phase);
    if (!finishing) return;
    for (Touch* t : batch) {
        // Forgotten before the release, or a later Touch allocated at the same address would be
        // taken for the front's.
        frontOwned_.erase(t);
        t->release();
    }
}

void GLView::cancelAllTouches() {
    // Collected into a list first, because handleTouches erases from touches_ as it goes.
    std::vector<TouchReport> down;
    for (auto& [id, t] : touches_) down.push_back({id, t->getLocationInView()});
    if (!down.empty()) handleTouches(TouchPhase::Cancelled, down);
}

void GLView::handleBackKey() {
    // The RefPtr keeps the dispatcher alive if a key handler replaces it; with none set the key is
    // ignored.
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchBackKey();
}

void GLView::handleMenuKey() {
    if (RefPtr<KeypadDispatcher> keys = keypadDispatcher_) keys->dispatchMenuKey();
}

}  // namespace vx
