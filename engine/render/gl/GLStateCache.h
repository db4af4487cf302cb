#pragma once
// Skips redundant GL state calls. invalidate() forgets what is known (after someone else touched
// GL, or on a new context); resetToDefaults() puts GL in the state the renderer assumes and records
// it.
#include <GLES2/gl2.h>

#include <cstdint>

#include "engine/render/Renderer.h"

namespace vx {

class GLStateCache {
  public:
    void invalidate();
    void resetToDefaults();

    void useProgram(GLuint program);
    void bindTexture(GLuint texture);  // unit 0
    void blendFunc(BlendFunc blend);
    void colorMask(ColorMask mask);
    void bindFramebuffer(GLuint fbo);
    void viewport(int x, int y, int w, int h);
    void bindArrayBuffer(GLuint buffer);

    GLuint program() const { return program_; }
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return fbo_; }
    bool known() const { return known_; }

  private:
    bool known_ = false;
    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLuint fbo_ = 0;
    GLuint arrayBuffer_ = 0;
    BlendFunc blend_{};
    bool blending_ = true;  // GL_BLEND, off only for BlendFunc::opaque()
    ColorMask mask_{};
    int vp_[4] = {0, 0, 0, 0};
    bool programKnown_ = false, textureKnown_ = false, fboKnown_ = false, bufferKnown_ = false;
    bool blendKnown_ = false, maskKnown_ = false, viewportKnown_ = false;
};

}  // namespace vx
