#pragma once
// A scene that shows the change from the running scene (out) to a new one (in) over a duration,
// then hands the new scene to the Director.
//
// Order of events: at the start the out scene gets onExitTransitionDidStart and the in scene
// onEnter; when the time is up the Director is asked to replace this transition by the in scene;
// at that switch the out scene gets onExit (and cleanup when the Director sends it), then the in
// scene onEnterTransitionDidFinish. A duration of 0 ends at the first update. Touches are not
// dispatched while a transition runs. A transition replaced before it hands over exits both of
// its scenes when it is exited itself.
//
// Time comes from the scheduler (the transition's per-frame update), so a fixed frame step replays
// a transition exactly. Subclasses draw in render(t) with t in [0, 1]; the in and out scenes'
// position, scale, rotation, anchor and visibility are restored when the transition ends, so a
// look that moves them leaves nothing behind.
//
// This base class is also a transition of its own: the in scene is shown at once and handed over
// at the end (the general progress transition uses it, having no wipe of its own).
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace vx {

class TransitionScene : public Scene {
  public:
    // Autoreleased; null when `scene` is null or is the running scene.
    static TransitionScene* create(float duration, Scene* scene);
    virtual bool initWithDuration(float duration, Scene* scene);
    const char* typeName() const override { return "TransitionScene"; }
    bool isTransition() const override { return true; }

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Progress in [0, 1].
    float progress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    // Draws the frame at progress t through `world` (this scene's world transform).
    virtual void render(Renderer& renderer, const AffineTransform& world, float t);
    // Called once at the start, after the in scene entered.
    virtual void start() {}

    template <class T>
    static T* make(float duration, Scene* scene) {
        auto* t = new T();
        if (!t->initWithDuration(duration, scene)) {
            delete t;
            return nullptr;
        }
        t->autorelease();
        return t;
    }

    // --- Drawing helpers
    Size windowSize() const;
    void drawScene(Renderer& renderer, Scene* scene, const AffineTransform& world);
    // The scene drawn into a window-sized picture (slot 0 for out, 1 for in), redrawn each call.
    Texture2D* snapshot(Renderer& renderer, Scene* scene, int slot);
    // The picture of a slot made ready to be drawn into (see Renderer::prepareTarget), without
    // drawing anything, for a later frame's snapshot.
    void prepareSnapshot(Renderer& renderer, int slot);
    // Triangles given in the unit square (x right, y up) of the window, textured by `picture`.
    // `unitUV`, when given, are the texture points of the triangles' corners (same unit square);
    // by default each corner shows the picture at its own place.
    void drawPicture(Renderer& renderer, Texture2D* picture, const std::vector<Vec2>& unitTriangles,
                     const AffineTransform& world, uint8_t opacity = 255,
                     const std::vector<Vec2>* unitUV = nullptr);
    // Two triangles covering [x0, x1] x [y0, y1] of the unit square.
    static void addRect(std::vector<Vec2>& out, float x0, float y0, float x1, float y1);
    void drawColor(Renderer& renderer, Color4B color, const AffineTransform& world);

    static float easeInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
    static float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
    static float easeIn(float t) { return t * t; }

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;

    // How the scenes stood when the transition started (restored at its end).
    struct Look {
        Vec2 position, anchor;
        float scaleX = 1, scaleY = 1, rotation = 0;
        bool visible = true;
    };
    Look inLook_, outLook_;
    static void restore(Scene* s, const Look& look);

  private:
    // The slot's window-sized picture, made when missing or of another size; null when none.
    Texture2D* pictureFor(int slot);
    static Look lookOf(const Scene* s);
    void finish();

    double elapsed_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool exited_ = false;
    bool handedOver_ = false;  // the Director was asked to show the in scene in our place
    RefPtr<Texture2D> pictures_[2];
};

}  // namespace vx
