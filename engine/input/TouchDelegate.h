#pragma once
// Receivers of touches. A targeted delegate sees one touch at a time and claims it by returning
// true from ccTouchBegan; it then gets that touch's moves and its end or cancel. A standard
// delegate sees the set of touches that no targeted delegate swallowed.
#include <vector>

namespace vx {

class Event;
class Touch;

class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;

    virtual bool ccTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void ccTouchMoved(Touch* touch, Event* event) {}
    virtual void ccTouchEnded(Touch* touch, Event* event) {}
    virtual void ccTouchCancelled(Touch* touch, Event* event) {}

    virtual void ccTouchesBegan(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>& touches, Event* event) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {}
};

using TargetedTouchDelegate = TouchDelegate;
using StandardTouchDelegate = TouchDelegate;

}  // namespace vx
