#pragma once
// An offscreen picture to draw nodes into: begin() opens a pass on its texture, nodes visited
// until end() land in it, and its sprite child shows the result (centred on the node's position).
//
// The pass maps world (0, 0)-(width, height) onto the texture, one world unit per pixel: a render
// texture the size of the window captures the window. Colour write masks set during a pass apply
// to what is drawn in it (an alpha-only eraser stamp lowers the picture's alpha and keeps its
// colours); end() restores all channels.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace vx {

class Texture2D;

class RenderTexture : public Node {
  public:
    // Autoreleased; null for a size below one pixel.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Clears the whole picture (inside or outside a pass).
    void clear(float r, float g, float b, float a);
    // Draws a node into the open pass where it stands on screen (its parent's world transform).
    void visitNode(Node* node);
    // The same, then through `worldToPicture` (a picture of a part of the window, or at another size).
    void visitNode(Node* node, const AffineTransform& worldToPicture);
    void setColorMask(bool r, bool g, bool b, bool a);
    void end();
    bool isDrawing() const { return drawing_; }

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    int pixelsWide() const;
    int pixelsHigh() const;

    // The picture, top row first (as it looks on screen).
    Image newImage() const;
    // PNG with alpha in the writable directory (a bare name) or at a full path.
    bool saveToFile(const std::string& name) const;

  private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;  // a child
    bool drawing_ = false;
};

}  // namespace vx
