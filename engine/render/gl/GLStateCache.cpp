/*
 * Passes GL state changes on only when they differ from the last value set through this cache.
 * Each setter keeps a copy of its value and a known flag, and returns early when the flag is up
 * and the copy matches. The copies hold only while nothing else changes the same state directly;
 * after that, invalidate() or resetToDefaults() must run before the setters are relied on again.
 */
#include "engine/render/gl/GLStateCache.h"

namespace vx {

// The copied values stay; only the flags drop, so the next call of each setter reaches GL even
// with an equal value.
void GLStateCache::invalidate() {
    known_ = false;
    programKnown_ = textureKnown_ = fboKnown_ = bufferKnown_ = false;
    blendKnown_ = maskKnown_ = viewportKnown_ = false;
}

void GLStateCache::resetToDefaults() {
    invalidate();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Nothing is known after invalidate(), so these setters all reach GL. The viewport is not set
    // here and stays unknown until the first viewport() call.
    useProgram(0);
    bindTexture(0);
    blendFunc(BlendFunc::alphaBlend());
    colorMask(ColorMask::all());
    bindFramebuffer(0);
    bindArrayBuffer(0);
    known_ = true;
}

void GLStateCache::useProgram(GLuint program) {
    if (programKnown_ && program_ == program) return;
    glUseProgram(program);
    program_ = program;
    programKnown_ = true;
}

void GLStateCache::bindTexture(GLuint texture) {
    if (textureKnown_ && texture_ == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    texture_ = texture;
    textureKnown_ = true;
}

void GLStateCache::blendFunc(BlendFunc blend) {
    if (blendKnown_ && blend_ == blend) return;
    // Writing the source as it is needs no blending at all; GL drivers do not all see that in
    // factors one and zero.
    const bool blending = blend != BlendFunc::opaque();
    if (!blendKnown_ || blending != blending_) {
        if (blending)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blending_ = blending;
    }
    // No factors are sent here, yet blend_ becomes opaque, so going back to the earlier blend
    // counts as a change and sends its factors again.
    if (!blending) {
        blend_ = blend;
        blendKnown_ = true;
        return;
    }
    // Straight-alpha "over" writes srcA + dstA (1 - srcA) into the alpha channel, so a target
    // painted with half-transparent sprites is not left more transparent than what it shows.
    if (blend == BlendFunc::alphaBlend())
        glBlendFuncSeparate(blend.src, blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(blend.src, blend.dst);
    blend_ = blend;
    blendKnown_ = true;
}

void GLStateCache::colorMask(ColorMask mask) {
    if (maskKnown_ && mask_ == mask) return;
    glColorMask(mask.r, mask.g, mask.b, mask.a);
    mask_ = mask;
    maskKnown_ = true;
}

void GLStateCache::bindFramebuffer(GLuint fbo) {
    if (fboKnown_ && fbo_ == fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    fbo_ = fbo;
    fboKnown_ = true;
}

void GLStateCache::viewport(int x, int y, int w, int h) {
    if (viewportKnown_ && vp_[0] == x && vp_[1] == y && vp_[2] == w && vp_[3] == h) return;
    glViewport(x, y, w, h);
    vp_[0] = x;
    vp_[1] = y;
    vp_[2] = w;
    vp_[3] = h;
    viewportKnown_ = true;
}

void GLStateCache::bindArrayBuffer(GLuint buffer) {
    if (bufferKnown_ && arrayBuffer_ == buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    arrayBuffer_ = buffer;
    bufferKnown_ = true;
}

}  // namespace vx
