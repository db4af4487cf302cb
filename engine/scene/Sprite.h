#pragma once
// A textured quad. Its content size is the image's own size (or the frame's untrimmed size); the
// image is decoded even without GL, so sizes and hit boxes are real on the null renderer.
// The texture rect is in texture pixels, origin top-left; a rotated rect was packed turned 90°
// clockwise. Colour × opacity tint the quad's vertices.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace vx {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
  public:
    static Sprite* create();  // no texture: draws nothing until one is set
    // Null (and one log line) when the file is missing or corrupt.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    const char* typeName() const override { return "Sprite"; }

    // Keeps the texture rect and content size.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The texture key (the file it came from), or "" (dumps call this "image").
    virtual const std::string& imageFile() const;

    // Sets the rect and makes the content size the rect's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the rect's quad sits inside the content size (non-zero for trimmed frames).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    virtual void setDisplayFrame(SpriteFrame* frame);
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;
    // A new frame of the current texture, rect and offset (autoreleased).
    virtual SpriteFrame* displayFrame() const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The quad in the node's own space, with UVs and colour (what draw() transforms and submits).
    Quad localQuad() const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offsetPosition_;
    Vec2 unflippedOffset_;  // offset of a trimmed frame from the bottom-left of the content
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace vx
