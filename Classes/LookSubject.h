#pragma once
// A scene layer the camera can photograph (LookCamera): the girl as she is now, without the
// scene's buttons, columns and shelves. The camera shows over the running scene only when its
// layer is one and says it is ready.
class LookPhoto;

class LookSubject {
  public:
    virtual ~LookSubject() = default;
    // Whether the camera shows now.
    virtual bool lookReady() const = 0;
    // Draws the girl's own pictures into the open photo, in the scene's drawing order, each where
    // it stands in the window.
    virtual void drawLook(LookPhoto& photo) = 0;
};
