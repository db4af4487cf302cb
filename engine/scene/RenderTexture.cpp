/*
 * Opens an offscreen pass on one owned texture, lets node trees draw into it, and hands the pixels
 * back as an Image or a PNG. The drawing_ flag ties the calls together: begin() sets it,
 * visitNode() refuses to draw without it, and end() clears it. Passes go through
 * Renderer::current(), so begin() and end() must run under the same renderer. The readers ask the
 * renderer for the pixels first and fall back on the texture's own.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"

namespace vx {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(width, height)) {
        logWarn("RenderTexture: cannot make a %dx%d picture", width, height);
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) return false;
    texture_ = Texture2D::createBlank(width, height);
    if (!texture_) return false;
    // The child sprite uses the same texture the passes draw into, so a finished pass shows on
    // screen with no copy or update step.
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setBlendFunc(BlendFunc::alphaBlend());
    addChild(sprite_);
    return true;
}

int RenderTexture::pixelsWide() const {
    return texture_ ? texture_->pixelsWide() : 0;
}
int RenderTexture::pixelsHigh() const {
    return texture_ ? texture_->pixelsHigh() : 0;
}

void RenderTexture::begin() {
    if (drawing_) {
        // A nested begin changes nothing: the first pass stays open, and a single end() closes it.
        logWarn("RenderTexture: begin while already drawing");
        return;
    }
    drawing_ = true;
    Renderer::current().beginTarget(texture_.get(), Rect(0, 0, float(pixelsWide()), float(pixelsHigh())));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    Renderer::current().clear(Color4F(r, g, b, a));
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (drawing_) {
        Renderer::current().clear(Color4F(r, g, b, a));
        return;
    }
    // With no pass open, the renderer's current target is not this picture, so the texture has to
    // be named.
    if (texture_) Renderer::current().clearTarget(texture_.get(), Color4F(r, g, b, a));
}

void RenderTexture::visitNode(Node* node) {
    visitNode(node, AffineTransform::identity());
}

void RenderTexture::visitNode(Node* node, const AffineTransform& worldToPicture) {
    if (!node) return;
    if (!drawing_) {
        logWarn("RenderTexture: visitNode outside begin/end");
        return;
    }
    Node* parent = node->getParent();
    const AffineTransform parentToWorld =
        parent ? parent->nodeToWorldTransform() : AffineTransform::identity();
    // The parent's transform applies first, then worldToPicture: with a parent at (100, 40) and a
    // scale of 0.5, the parent's origin lands at (50, 20) in the picture.
    node->visit(Renderer::current(), worldToPicture.concat(parentToWorld));
}

void RenderTexture::setColorMask(bool r, bool g, bool b, bool a) {
    Renderer::current().setColorMask(ColorMask{r, g, b, a});
}

void RenderTexture::end() {
    if (!drawing_) {
        logWarn("RenderTexture: end without begin");
        return;
    }
    // The mask is renderer state, not part of this picture; left as it was, it would also limit
    // what is drawn after the pass.
    Renderer::current().setColorMask(ColorMask::all());
    Renderer::current().endTarget();
    drawing_ = false;
}

Image RenderTexture::newImage() const {
    Image img;
    if (!texture_) return img;
    if (!Renderer::current().readTexture(texture_.get(), img)) texture_->readPixels(img);
    return img;
}

bool RenderTexture::saveToFile(const std::string& name) const {
    if (!texture_) return false;
    Image img;
    const bool drawn = Renderer::current().readTexture(texture_.get(), img);
    if (!drawn) texture_->readPixels(img);
    if (img.empty()) return false;
    // A leading slash marks a full path. No separator is added to a bare name, so writablePath()
    // has to end with one.
    const std::string full =
        (!name.empty() && name[0] == '/') ? name : FileSystem::instance().writablePath() + name;
    // Nothing could be read back from a GPU: the file still gets written (callers expect it), but
    // say so.
    if (!drawn) logWarn("RenderTexture: no GL renderer, \"%s\" holds a blank picture", name.c_str());
    return savePng(img, full);
}

}  // namespace vx
