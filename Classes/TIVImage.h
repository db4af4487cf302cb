#pragma once
// The toolkit's sprite: factories that create, place and attach a sprite in one call, and one
// operation per property. Every factory creates a TIVImage, so the operations are always valid on
// what it returns. Positions and scales are window units; the toolkit never converts them.
#include "engine/scene/Sprite.h"

namespace vx {
class Action;
class SpriteFrame;
}  // namespace vx

class TIVImage : public vx::Sprite {
  public:
    TIVImage();
    ~TIVImage() override;

    // Each returns the new sprite, autoreleased, or null (nothing attached) when the image is missing.
    static TIVImage* imageAdd(vx::Node* parent, const char* file, float x, float y);
    static TIVImage* imageAdd(vx::Node* parent, const char* file);
    static TIVImage* imageAdd(const char* file);
    static TIVImage* imageAddWithSpriteFrame(vx::SpriteFrame* frame);
    // A name missing from the sprite-frame cache is reported by the toolkit assertion; null then.
    static TIVImage* imageAddWithSpriteFrameName(const char* name);

    // Shows another image file through the texture cache; the displayed rectangle and the content
    // size stay as they were.
    void imageChange(const char* file);

    void applyPosition(vx::Node* other);
    void applyPosition(float x, float y);
    void applyPositionX(float x);
    void applyPositionY(float y);
    void applyRotation(float degrees);
    void applyScale(float scale);
    void applyScaleX(float scale);
    void applyScaleY(float scale);
    void applyHidden(bool hidden);  // visible = !hidden
    void applyAlpha(float alpha);   // low 8 bits of the unsigned value
    void applyTag(int tag);
    void applyFlipX(bool flip);
    void applyFlipY(bool flip);
    void applyAnchorPoint(float x, float y);
    void applyColor(int r, int g, int b);     // each cut to its low 8 bits
    void applyIgnoreAnchorePoint(bool flag);  // the engine switch becomes !flag
    void applyAction(vx::Action* action);
    void applyReorder(vx::Node* child, int z);
    void addObject(vx::Node* child);

    vx::Vec2 fetchPosition();
    float fetchPositionX();
    float fetchPositionY();
    float fetchScale();
    float fetchScaleX();
    float fetchScaleY();
    float fetchRotation();
    int fetchTag();
    bool fetchHidden();  // true while shown
    float fetchAlpha();
    bool fetchIgnoreAnchorePoint();  // the engine switch as is
    unsigned int fetchRunAction();
    float fetchWidth();
    float fetchHeight();
};
