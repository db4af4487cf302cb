/*
 * Carries out recorded drawing through OpenGL ES 2. A frame starts with beginFrame, which picks
 * the window or the device's own framebuffer and binds it; binding sets the viewport and computes
 * the projection, which draw uploads to a program when that program is next used. Most bindings go
 * through state_, so GL calls that change them behind its back must be matched there. Scissoring
 * is off between calls, and clear and drawBatches restore that. Texture names belong to one
 * context, and the generation number changes when that context is replaced.
 */
#include "engine/render/gl/GLDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"

namespace vx {

namespace {

// Generations are unique across devices and contexts, so a texture name made by a context that
// is gone is never mistaken for a live one.
uint32_t g_generation = 0;

// Swaps rows from the outside in. With an odd height the middle row stays: 5 rows swap 0 with 4
// and 1 with 3.
void flipRowsInPlace(Image& img) {
    const size_t stride = size_t(img.width) * 4;
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < img.height / 2; ++y) {
        uint8_t* a = img.rgba.data() + size_t(y) * stride;
        uint8_t* b = img.rgba.data() + size_t(img.height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Sets the texture bound at the moment. ES 2 needs clamping and a filter without mipmaps to sample
// sizes that are not powers of two, and GL's default minifying filter expects mipmaps.
void linearClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// The context is borrowed, not owned. When building fails, the half-made device is destroyed on
// return, and its destructor deletes what was made so far.
std::unique_ptr<GLDevice> GLDevice::create(GLContext* context) {
    if (!context || !context->makeCurrent()) {
        logError("GL renderer: no current context");
        return nullptr;
    }
    std::unique_ptr<GLDevice> d(new GLDevice());
    d->context_ = context;
    d->generation_ = ++g_generation;
    if (!d->buildGpuObjects()) {
        logError("GL renderer: shaders could not be built");
        return nullptr;
    }
    return d;
}

// Makes GL calls, so the owning context must be current. Names that are still 0 were not created,
// or were dropped after a context loss.
GLDevice::~GLDevice() {
    for (auto& [texture, fbo] : fbos_) glDeleteFramebuffers(1, &fbo);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameTexture_) glDeleteTextures(1, &frameTexture_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    textured_.destroy();
    colored_.destroy();
}

bool GLDevice::buildGpuObjects() {
    if (!textured_.build("textured", shaders::kVertex, shaders::kTexturedFragment)) return false;
    if (!colored_.build("colored", shaders::kVertex, shaders::kColoredFragment)) return false;
    glGenBuffers(1, &vbo_);
    state_.resetToDefaults();
    state_.bindArrayBuffer(vbo_);
    // The arrays stay enabled from here on, so draw just has to set their pointers.
    glEnableVertexAttribArray(GLProgram::kPosition);
    glEnableVertexAttribArray(GLProgram::kTexCoord);
    glEnableVertexAttribArray(GLProgram::kColor);
    return true;
}

// Restores the device's own objects but not the callers' textures; those are recognised as stale
// by the new generation. A replacement context must be given to setContext first. False means the
// programs did not build.
bool GLDevice::contextRecreated() {
    // The context that owned these is gone: no GL calls, just drop the names.
    textured_.forget();
    colored_.forget();
    vbo_ = 0;
    fbos_.clear();
    frameFbo_ = frameTexture_ = 0;
    frameWidth_ = frameHeight_ = 0;
    state_.invalidate();
    generation_ = ++g_generation;
    if (context_) context_->makeCurrent();
    return buildGpuObjects();
}

// ---------------------------------------------------------------------------------------------
// Frames and targets

DeviceTarget GLDevice::beginFrame(int w, int h, const Rect& area) {
    // Without a placement the frame is the whole window. With one, w and h remain the frame's
    // size, while windowW and windowH size the framebuffer around it.
    const bool placed = windowWidth_ > 0 && windowHeight_ > 0;
    const int windowW = placed ? windowWidth_ : w;
    const int windowH = placed ? windowHeight_ : h;
    DeviceTarget frame;
    frame.window = true;
    frame.area = area;
    frame.width = w;
    frame.height = h;
    frame.x = placed ? placeX_ : 0;
    if (context_ && context_->hasDefaultFramebuffer()) {
        frame.framebuffer = 0;
        frame.flipY = false;
        frame.y = placed ? placeY_ : 0;
    } else {
        // frameWidth_ and frameHeight_ still describe the previous frame here, which is how a
        // change of size is noticed; they are updated further down.
        if (!frameFbo_ || frameWidth_ != windowW || frameHeight_ != windowH) {
            if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
            if (frameTexture_) glDeleteTextures(1, &frameTexture_);
            glGenTextures(1, &frameTexture_);
            state_.bindTexture(frameTexture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, windowW, windowH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glGenFramebuffers(1, &frameFbo_);
            state_.bindFramebuffer(frameFbo_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
        }
        frame.framebuffer = frameFbo_;
        // Mirrors the projection vertically, so the top row of the picture comes first in memory
        // and reading back needs no flip.
        frame.flipY = true;
        // placeY_ counts from the window's bottom, so it is turned round: a 720 high frame placed
        // at 30 in an 800 high window gets 800 - 30 - 720 = 50.
        frame.y = placed ? windowH - placeY_ - h : 0;  // rows run top down in our FBO
    }
    frameWidth_ = windowW;
    frameHeight_ = windowH;
    frameFlipped_ = frame.flipY;
    bindTarget(frame);
    return frame;
}

void GLDevice::clearAroundFrame(const DeviceTarget& frame) {
    if (!(frame.window && windowWidth_ > 0 && windowHeight_ > 0)) return;  // not placed: no bars
    // glClear obeys the colour mask, so one left by an earlier batch could keep channels of the
    // bars from being cleared. The frame's own rectangle is cleared too, so this has to come
    // before its drawing.
    state_.colorMask(ColorMask::all());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);  // the bars; scissoring is off, so the whole window
}

void GLDevice::setWindowPlacement(int x, int y, int windowWidth, int windowHeight) {
    placeX_ = x;
    placeY_ = y;
    // Negative sizes become 0, which counts as no placement.
    windowWidth_ = std::max(0, windowWidth);
    windowHeight_ = std::max(0, windowHeight);
    // The window may have a new size: some drivers (Mesa's software rasteriser among them) only
    // look again when glViewport is called, so the next frame calls it even if nothing changed.
    state_.invalidate();
}

void GLDevice::endFrame() {
    // A window's swap submits the frame; a surfaceless context (the headless driver, a desktop
    // JVM) has none, so nothing did, and Mesa's threaded llvmpipe kept binning frame after frame
    // into one scene, holding every vertex buffer re-specified per batch and every re-uploaded
    // texture's storage until a read-back forced it out: 1.7 GB for one whole game instead of
    // 0.28 GB. Submitting each frame here, and letting no more than one wait for the GPU (the
    // context's swap), is what a window's swap would have done.
    if (!(context_ && context_->hasDefaultFramebuffer())) {
        glFlush();
        if (context_) context_->swapBuffers();
    }
}

void GLDevice::bindTarget(const DeviceTarget& t) {
    state_.bindFramebuffer(t.framebuffer);
    state_.viewport(t.x, t.y, t.width, t.height);
    // An empty area would divide by zero below, so it is treated as 1 wide or high.
    const float w = t.area.size.width > 0 ? t.area.size.width : 1.0f;
    const float h = t.area.size.height > 0 ? t.area.size.height : 1.0f;
    const float cx = t.area.midX(), cy = t.area.midY();
    const float sx = 2.0f / w;
    const float sy = (t.flipY ? -2.0f : 2.0f) / h;
    const float eye = h / kEyeDistanceDivisor;
    std::fill(std::begin(projection_), std::end(projection_), 0.0f);
    // Column-major matrix that maps the area to -1..1. For an area from 0 to 800, sx is 0.0025 and
    // the offset -1, so x = 0 lands on -1 and x = 800 on 1.
    projection_[0] = sx;
    projection_[5] = sy;
    // Gives w = 1 - z / eye. Points at z = 0 keep their place, while a point halfway to the eye
    // has w = 0.5 and appears twice as far from the centre.
    projection_[11] = -1.0f / eye;
    projection_[12] = -cx * sx;
    projection_[13] = -cy * sy;
    projection_[15] = 1.0f;
    // Each program compares this with the version it last received. The count starts at 1 and the
    // programs at 0, so their first use uploads.
    ++projectionVersion_;
}

// A null parts clears the whole target, a list clears just its rectangles, and an empty list
// clears nothing.
void GLDevice::clear(const DeviceTarget& t, Color4F color, ColorMask mask,
                     const std::vector<PixelRect>* parts) {
    state_.colorMask(mask);
    glClearColor(color.r, color.g, color.b, color.a);
    if (parts) {
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : *parts) {
            // The rectangles are framebuffer pixels, used as given; the frame's x and y are not
            // added.
            glScissor(r.x, r.y, r.width, r.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A placed frame clears its own rectangle, not the bars around it.
    const bool confined = t.window && windowWidth_ > 0;
    if (confined) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.x, t.y, t.width, t.height);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    if (confined) glDisable(GL_SCISSOR_TEST);
}

// Uploads the vertices once and replays the batches for each part, or once without a part scissor
// when parts is empty. It returns the number of GL draws: 3 batches over 2 parts make up to 6.
unsigned GLDevice::draw(const std::vector<BatchVertex>& vertices, const std::vector<Batch>& batches,
                        const std::vector<PixelRect>& parts) {
    state_.bindArrayBuffer(vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(BatchVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(BatchVertex);
    // A pointer call records the buffer bound at that moment, so vbo_ must be bound first. The
    // last argument is then an offset into it, not an address.
    glVertexAttribPointer(GLProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
    glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    if (parts.empty()) return drawBatches(batches, nullptr);
    unsigned calls = 0;
    for (const PixelRect& r : parts) calls += drawBatches(batches, &r);
    return calls;
}

unsigned GLDevice::drawBatches(const std::vector<Batch>& batches, const PixelRect* only) {
    unsigned calls = 0;
    bool scissored = false;
    // List order is drawing order, and blending depends on it. Batches are skipped but not
    // rearranged.
    for (const Batch& b : batches) {
        if (b.hidden) continue;
        bool clip = b.clipped;
        PixelRect area{b.clipX, b.clipY, b.clipW, b.clipH};
        if (only) {
            // A clip covering x 10 to 110 within a part covering 50 to 200 leaves 50 to 110.
            area = clip ? intersection(area, *only) : *only;
            clip = true;
            // Nothing would show, and glScissor rejects a negative size with an error, leaving the
            // previous rectangle in force.
            if (area.width <= 0 || area.height <= 0) continue;
        }
        if (clip != scissored) {
            scissored = clip;
            if (scissored)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
        }
        if (scissored) glScissor(area.x, area.y, area.width, area.height);
        GLProgram& program = b.key.textured ? textured_ : colored_;
        state_.useProgram(program.id());
        // Uniforms belong to a program, so each one needs its own upload after the projection
        // changes.
        if (program.projectionVersion != projectionVersion_) {
            glUniformMatrix4fv(program.projectionLocation(), 1, GL_FALSE, projection_);
            program.projectionVersion = projectionVersion_;
        }
        if (b.key.textured) state_.bindTexture(b.key.texture);
        state_.blendFunc(b.key.blend);
        state_.colorMask(b.key.mask);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
        ++calls;
    }
    if (scissored) glDisable(GL_SCISSOR_TEST);
    return calls;
}

void GLDevice::finish() {
    glFinish();
}

// ---------------------------------------------------------------------------------------------
// Textures

uint32_t GLDevice::makeTexture(int width, int height, const uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    // Binding comes first: both the parameters and the upload act on the bound texture. A null
    // rgba reserves storage without uploading pixels.
    state_.bindTexture(name);
    linearClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

// The name stays the same, so its filter settings and any framebuffer attached to it remain in
// place.
void GLDevice::replaceTexture(uint32_t name, int width, int height, const uint8_t* rgba) {
    state_.bindTexture(name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Each part must lie inside the texture, or GL refuses that upload. Rows of 4-byte pixels fit GL's
// default row alignment at any width.
void GLDevice::writeTexture(uint32_t name, const std::vector<TexturePart>& parts) {
    state_.bindTexture(name);
    for (const TexturePart& p : parts)
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.pixels.width, p.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, p.pixels.rgba.data());
}

// With calls false just the records are dropped and GL is not touched, as is needed when the
// name's context is gone. The result tells whether the texture had a framebuffer.
bool GLDevice::deleteTexture(uint32_t name, bool calls) {
    auto fit = fbos_.find(name);
    const bool hadFramebuffer = fit != fbos_.end();
    if (hadFramebuffer) {
        if (calls) {
            // GL unbinds a deleted object by itself and may hand out its name again. Unbinding
            // through the cache first keeps it from taking a new object with that name for one
            // already bound.
            if (state_.framebuffer() == fit->second) state_.bindFramebuffer(0);
            glDeleteFramebuffers(1, &fit->second);
        }
        fbos_.erase(fit);
    }
    if (calls) {
        if (state_.texture() == name) state_.bindTexture(0);
        glDeleteTextures(1, &name);
    }
    return hadFramebuffer;
}

uint32_t GLDevice::framebufferFor(uint32_t texture, int width, int height, bool& made) {
    made = false;
    auto it = fbos_.find(texture);
    // Found: made stays false and the current binding is untouched.
    if (it != fbos_.end()) return it->second;
    made = true;  // whatever happens now, the bound framebuffer is not the target's any more
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    state_.bindFramebuffer(fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("GL renderer: render target %dx%d incomplete (0x%x)", width, height, unsigned(status));
        glDeleteFramebuffers(1, &fbo);
        // Deleting the bound framebuffer already put GL back on 0; this brings the cache into
        // line. The failure is not recorded, so the next call tries again, and callers must check
        // for 0, which is also the window's framebuffer.
        state_.bindFramebuffer(0);
        return 0;
    }
    fbos_[texture] = fbo;
    return fbo;
}

// Gives 0 for a texture without a framebuffer here, and creates nothing.
uint32_t GLDevice::framebufferOf(uint32_t texture) const {
    auto it = fbos_.find(texture);
    return it == fbos_.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------
// Reading back

void GLDevice::readPixels(uint32_t fbo, const PixelRect& area, bool flipRows, Image& out) {
    // Leaves fbo bound, so a caller that goes on drawing must bind its target again.
    state_.bindFramebuffer(fbo);
    out.width = area.width;
    out.height = area.height;
    out.rgba.resize(size_t(area.width) * size_t(area.height) * 4);  // every byte is read into
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (flipRows) flipRowsInPlace(out);
}

// False until a frame has begun, and again after the context is recreated, which resets the sizes.
bool GLDevice::lastFrame(uint32_t& framebuffer, PixelRect& area, bool& flipRows) const {
    if (frameWidth_ <= 0 || frameHeight_ <= 0) return false;
    const bool window = context_ && context_->hasDefaultFramebuffer();
    framebuffer = window ? 0 : frameFbo_;
    // 0 is a real framebuffer for a window, but means none was made when there is no window.
    if (!framebuffer && !window) return false;
    area = PixelRect{0, 0, frameWidth_, frameHeight_};
    // A window's rows are read bottom first and need turning; the device's own framebuffer already
    // holds them top first.
    flipRows = !frameFlipped_;
    return true;
}

}  // namespace vx
