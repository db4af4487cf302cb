#include "engine/render/gl/GLRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/RectPacker.h"
#include "engine/render/AtlasMapping.h"
#include "engine/render/TextureAtlas.h"

namespace vx {

namespace {

// Generations are unique across renderers and contexts, so a texture name made by a context that
// is gone is never mistaken for a live one.
uint32_t g_generation = 0;

// Field of view of the 3D projection: 60 degrees vertically, the usual choice for 2D engines, so
// the eye sits at height / (2 tan 30°) above the plane.
constexpr float kEyeDistanceDivisor = 1.1547f;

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

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(GLContext* context) {
    if (!context || !context->makeCurrent()) {
        logError("GL renderer: no current context");
        return nullptr;
    }
    std::unique_ptr<GLRenderer> r(new GLRenderer());
    r->context_ = context;
    r->generation_ = ++g_generation;
    if (!r->buildGpuObjects()) {
        logError("GL renderer: shaders could not be built");
        return nullptr;
    }
    return r;
}

GLRenderer::~GLRenderer() {
    if (&Renderer::current() == this) Renderer::setCurrent(nullptr);
    // Textures outlive us: give their GL names back and leave them ready for another renderer.
    for (auto& [tex, bytes] : resident_) {
        GLuint name = tex->gpu().name;
        glDeleteTextures(1, &name);
        tex->gpu() = Texture2D::Gpu{};
    }
    for (auto& [tex, fbo] : fbos_) glDeleteFramebuffers(1, &fbo);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameTexture_) glDeleteTextures(1, &frameTexture_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    textured_.destroy();
    colored_.destroy();
}

bool GLRenderer::buildGpuObjects() {
    if (!textured_.build("textured", shaders::kVertex, shaders::kTexturedFragment)) return false;
    if (!colored_.build("colored", shaders::kVertex, shaders::kColoredFragment)) return false;
    glGenBuffers(1, &vbo_);
    state_.resetToDefaults();
    state_.bindArrayBuffer(vbo_);
    glEnableVertexAttribArray(GLProgram::kPosition);
    glEnableVertexAttribArray(GLProgram::kTexCoord);
    glEnableVertexAttribArray(GLProgram::kColor);
    return true;
}

void GLRenderer::forgetGpuObjects() {
    // The context that owned these is gone: no GL calls, just drop the names.
    textured_.forget();
    colored_.forget();
    vbo_ = 0;
    for (auto& [tex, bytes] : resident_) tex->gpu() = Texture2D::Gpu{};
    resident_.clear();
    fbos_.clear();
    gpuBytes_ = 0;
    frameFbo_ = frameTexture_ = 0;
    frameWidth_ = frameHeight_ = 0;
    drawnTargets_.clear();
    lastPasses_.clear();
    versions_.clear();
    targets_.clear();
    batch_.clear();
    batches_.clear();
    batchStart_ = 0;
    batchOpen_ = false;
    frameOpen_ = false;
    state_.invalidate();
}

void GLRenderer::contextRecreated() {
    forgetGpuObjects();
    generation_ = ++g_generation;
    if (context_) context_->makeCurrent();
    if (!buildGpuObjects()) logError("GL renderer: shaders could not be rebuilt after a context loss");
    mask_ = ColorMask::all();
    logInfo("GL context recreated: state reset, shaders reloaded, textures rebuilt on use");
}

// ---------------------------------------------------------------------------------------------
// Frames and targets

void GLRenderer::beginFrame(Size viewPixels, Size worldSize) {
    if (!targets_.empty()) {
        logWarn("GL renderer: %zu render target pass(es) left open at frame start",
                targets_.size() - (frameOpen_ ? 1 : 0));
        flush();
        targets_.clear();
    }
    stats_ = FrameStats{};
    mask_ = ColorMask::all();
    const int w = std::max(1, int(viewPixels.width + 0.5f));
    const int h = std::max(1, int(viewPixels.height + 0.5f));
    const bool placed = windowWidth_ > 0 && windowHeight_ > 0;
    const int windowW = placed ? windowWidth_ : w;
    const int windowH = placed ? windowHeight_ : h;
    Target frame;
    frame.area = Rect(0, 0, worldSize.width, worldSize.height);
    frame.width = w;
    frame.height = h;
    frame.x = placed ? placeX_ : 0;
    if (context_ && context_->hasDefaultFramebuffer()) {
        frame.fbo = 0;
        frame.flipY = false;
        frame.y = placed ? placeY_ : 0;
    } else {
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
        frame.fbo = frameFbo_;
        frame.flipY = true;
        frame.y = placed ? windowH - placeY_ - h : 0;  // rows run top down in our FBO
    }
    frameWidth_ = windowW;
    frameHeight_ = windowH;
    frameFlipped_ = frame.flipY;
    targets_.push_back(frame);
    frameOpen_ = true;
    bindTarget(frame);
    if (placed) {
        state_.colorMask(ColorMask::all());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);  // the bars; scissoring is off, so the whole window
    }
}

void GLRenderer::setWindowPlacement(int x, int y, int windowWidth, int windowHeight) {
    placeX_ = x;
    placeY_ = y;
    windowWidth_ = std::max(0, windowWidth);
    windowHeight_ = std::max(0, windowHeight);
    // The window may have a new size: some drivers (Mesa's software rasteriser among them) only
    // look again when glViewport is called, so the next frame calls it even if nothing changed.
    state_.invalidate();
}

void GLRenderer::endFrame() {
    flush();
    // A window's swap submits the frame; a surfaceless context (the headless driver, a desktop
    // JVM) has none, so nothing did, and Mesa's threaded llvmpipe kept binning frame after frame
    // into one scene, holding every vertex buffer re-specified per batch and every re-uploaded
    // texture's storage until a read-back forced it out: 1.7 GB for one whole game instead of
    // 0.28 GB. Submitting each frame here, and letting no more than one wait for the GPU (the
    // context's swap), is what a window's swap would have done.
    if (frameOpen_ && !(context_ && context_->hasDefaultFramebuffer())) {
        glFlush();
        if (context_) context_->swapBuffers();
    }
    if (frameOpen_) {
        if (targets_.size() > 1) logWarn("GL renderer: render target pass left open at frame end");
        targets_.clear();
    }
    frameOpen_ = false;
    syncTargets();
    stats_.textureBytes = gpuBytes_;
    stats_.textures = unsigned(resident_.size()) + (frameTexture_ ? 1u : 0u);
    lastStats_ = stats_;
}

void GLRenderer::bindTarget(const Target& t) {
    state_.bindFramebuffer(t.fbo);
    state_.viewport(t.x, t.y, t.width, t.height);
    const float w = t.area.size.width > 0 ? t.area.size.width : 1.0f;
    const float h = t.area.size.height > 0 ? t.area.size.height : 1.0f;
    const float cx = t.area.midX(), cy = t.area.midY();
    const float sx = 2.0f / w;
    const float sy = (t.flipY ? -2.0f : 2.0f) / h;
    const float eye = h / kEyeDistanceDivisor;
    std::fill(std::begin(projection_), std::end(projection_), 0.0f);
    projection_[0] = sx;
    projection_[5] = sy;
    projection_[11] = -1.0f / eye;
    projection_[12] = -cx * sx;
    projection_[13] = -cy * sy;
    projection_[15] = 1.0f;
    ++projectionVersion_;
}

void GLRenderer::clear(Color4F color) {
    if (!targets_.empty() && targets_.back().held && !targets_.back().cleared && batch_.empty()) {
        Target& t = targets_.back();  // begins a held pass: made when the pass is
        t.cleared = true;
        t.clearColor = color;
        t.clearMask = mask_;
        noteDrawnWhole();
        return;
    }
    flush();
    if (targets_.empty() || targets_.back().width == 0) return;
    state_.colorMask(mask_);
    glClearColor(color.r, color.g, color.b, color.a);
    // A placed frame clears its own rectangle, not the bars around it.
    const Target& t = targets_.back();
    const bool confined = !t.texture && windowWidth_ > 0;
    if (confined) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.x, t.y, t.width, t.height);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    if (confined) glDisable(GL_SCISSOR_TEST);
    if (t.texture) wrote(t.texture->gpu().name);
    noteDrawnWhole();
}

void GLRenderer::release(Target& t) {
    t.held = false;
    bindTarget(t);
    if (t.cleared) {
        t.cleared = false;
        state_.colorMask(t.clearMask);
        glClearColor(t.clearColor.r, t.clearColor.g, t.clearColor.b, t.clearColor.a);
        if (parts_.empty()) {
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            glEnable(GL_SCISSOR_TEST);
            for (const PixelRect& r : parts_) {
                glScissor(r.x, r.y, r.width, r.height);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        wrote(t.texture->gpu().name);
    }
}

void GLRenderer::clearPartsAsQuad(Target& t) {
    // A scissored glClear is done at once on the CPU by some drivers (llvmpipe: several
    // milliseconds, waiting on the GPU); a flat quad drawn unblended in each part is drawn with the
    // rest. The same bytes only where the clear colour is exact in 8 bits.
    const Color4F& c = t.clearColor;
    Color4B exact;
    uint8_t* out[4] = {&exact.r, &exact.g, &exact.b, &exact.a};
    const float in[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        const float v = in[i] * 255.0f;
        if (!(v >= 0 && v <= 255 && v == std::floor(v))) return;
        *out[i] = uint8_t(v);
    }
    closeBatch();
    Batch clear;
    clear.key.blend = BlendFunc::opaque();
    clear.key.mask = t.clearMask;
    clear.first = batch_.size();
    clear.count = 6;
    const Rect& a = t.area;
    const GLVertex bl{a.minX(), a.minY(), 0, 0, 0, exact}, br{a.maxX(), a.minY(), 0, 0, 0, exact};
    const GLVertex tl{a.minX(), a.maxY(), 0, 0, 0, exact}, tr{a.maxX(), a.maxY(), 0, 0, 0, exact};
    batch_.insert(batch_.end(), {bl, br, tl, br, tr, tl});
    batchStart_ = batch_.size();
    batches_.insert(batches_.begin(), clear);
    t.cleared = false;
}

void GLRenderer::wrote(GLuint name) {
    if (name) versions_[name] = ++writes_;
}

uint64_t GLRenderer::versionOf(GLuint name) const {
    auto it = versions_.find(name);
    return it == versions_.end() ? 0 : it->second;
}

GLRenderer::Redraw GLRenderer::whatToRedraw(const Target& t, std::vector<PixelRect>& parts) const {
    auto it = lastPasses_.find(t.texture);
    if (it == lastPasses_.end()) return Redraw::whole;
    const Pass& p = it->second;
    if (p.targetVersion != versionOf(t.texture->gpu().name) || !(p.area == t.area) || p.width != t.width ||
        p.height != t.height || !(p.clearColor == t.clearColor) || !(p.clearMask == t.clearMask) ||
        p.vertices.size() != batch_.size())
        return Redraw::whole;
    for (const Batch& b : batches_) {
        if (!b.key.textured) continue;
        for (const auto& [name, version] : p.sources)
            if (name == b.key.texture && version != versionOf(name)) return Redraw::whole;
    }
    // Triangle by triangle (the same vertices drawn in the same state make the same fragments,
    // however the batches fall): the pixels of those that differ, where they were and are now.
    auto sameState = [](const Batch& a, const Batch& b) {
        return a.key == b.key && a.hidden == b.hidden && a.clipped == b.clipped &&
               (!a.clipped ||
                (a.clipX == b.clipX && a.clipY == b.clipY && a.clipW == b.clipW && a.clipH == b.clipH));
    };
    parts.clear();
    size_t now = 0, before = 0;
    for (size_t v = 0; v + 3 <= batch_.size(); v += 3) {
        while (now < batches_.size() && v >= batches_[now].first + batches_[now].count) ++now;
        while (before < p.batches.size() && v >= p.batches[before].first + p.batches[before].count) ++before;
        if (now < batches_.size() && before < p.batches.size() &&
            sameState(batches_[now], p.batches[before]) &&
            std::memcmp(&batch_[v], &p.vertices[v], 3 * sizeof(GLVertex)) == 0)
            continue;
        float x0 = batch_[v].x, x1 = x0, y0 = batch_[v].y, y1 = y0;
        for (const GLVertex* tri : {&batch_[v], &p.vertices[v]})
            for (int k = 0; k < 3; ++k) {
                const GLVertex& c = tri[k];
                if (c.z != 0) return Redraw::whole;  // in perspective: its pixels are not worked out
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y);
                y1 = std::max(y1, c.y);
            }
        PixelRect box = pixelsOf(t, x0, y0, x1, y1);
        if (box.width <= 0 || box.height <= 0) continue;  // off the picture
        // Boxes that touch (or nearly) become one, until a few are left.
        for (bool merged = true; merged;) {
            merged = false;
            const PixelRect near{box.x - kPartGap, box.y - kPartGap, box.width + 2 * kPartGap,
                                 box.height + 2 * kPartGap};
            for (auto it = parts.begin(); it != parts.end(); ++it)
                if (intersection(*it, near).width > 0) {
                    box = unite(box, *it);
                    parts.erase(it);
                    merged = true;
                    break;
                }
        }
        parts.push_back(box);
        if (parts.size() > kMaxParts) {
            for (const PixelRect& r : parts) box = unite(box, r);
            parts.assign(1, box);
        }
    }
    if (parts.empty()) return Redraw::none;
    size_t pixels = 0;
    for (const PixelRect& r : parts) pixels += size_t(r.width) * size_t(r.height);
    return pixels < size_t(t.width) * size_t(t.height) ? Redraw::part : Redraw::whole;
}

PixelRect GLRenderer::pixelsOf(const Target& t, float wx0, float wy0, float wx1, float wy1) {
    const Rect& a = t.area;
    auto column = [&](float wx) { return float(t.x) + (wx - a.minX()) / a.size.width * float(t.width); };
    auto row = [&](float wy) {
        const float f = (wy - a.minY()) / a.size.height;
        return float(t.y) + (t.flipY ? 1.0f - f : f) * float(t.height);
    };
    int x0 = int(std::floor(std::min(column(wx0), column(wx1)))) - 1;
    int x1 = int(std::ceil(std::max(column(wx0), column(wx1)))) + 1;
    int y0 = int(std::floor(std::min(row(wy0), row(wy1)))) - 1;
    int y1 = int(std::ceil(std::max(row(wy0), row(wy1)))) + 1;
    x0 = std::max(x0, t.x);
    y0 = std::max(y0, t.y);
    x1 = std::min(x1, t.x + t.width);
    y1 = std::min(y1, t.y + t.height);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void GLRenderer::rememberPass(const Target& t) {
    Pass& p = lastPasses_[t.texture];
    p.area = t.area;
    p.width = t.width;
    p.height = t.height;
    p.clearColor = t.clearColor;
    p.clearMask = t.clearMask;
    p.vertices.assign(batch_.begin(), batch_.end());
    p.batches = batches_;
    p.sources.clear();
    for (const Batch& b : batches_)
        if (b.key.textured && std::none_of(p.sources.begin(), p.sources.end(),
                                           [&](const auto& s) { return s.first == b.key.texture; }))
            p.sources.emplace_back(b.key.texture, versionOf(b.key.texture));
}

void GLRenderer::noteDrawn(const Rect& box) {
    if (targets_.empty() || !targets_.back().texture) return;
    Target& t = targets_.back();
    const Rect& a = t.area;
    if (a.size.width <= 0 || a.size.height <= 0) return noteDrawnWhole();
    // Pixels whose centres the box holds, and one more round them for rounding; rows from the top,
    // as the picture's.
    const float sx = float(t.width) / a.size.width, sy = float(t.height) / a.size.height;
    const int x0 = std::max(0, int(std::floor((box.minX() - a.minX()) * sx)) - 1);
    const int x1 = std::min(t.width, int(std::ceil((box.maxX() - a.minX()) * sx)) + 1);
    const int y0 = std::max(0, int(std::floor((a.maxY() - box.maxY()) * sy)) - 1);
    const int y1 = std::min(t.height, int(std::ceil((a.maxY() - box.minY()) * sy)) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    const PixelRect drawn{x0, y0, x1 - x0, y1 - y0};
    t.drawn = unite(t.drawn, drawn);
    t.texture->widenSeeThrough(drawn);
}

void GLRenderer::noteDrawnWhole() {
    if (targets_.empty() || !targets_.back().texture) return;
    Target& t = targets_.back();
    t.drawn = PixelRect{0, 0, t.width, t.height};
    t.texture->widenSeeThrough(t.drawn);
}

void GLRenderer::beginTarget(Texture2D* target, Rect worldArea) {
    flush();
    Target t;
    t.area = worldArea;
    t.flipY = true;
    if (!target) {
        logWarn("GL renderer: beginTarget with no texture; the pass draws nothing");
    } else {
        GLuint fbo = framebufferFor(target);
        if (fbo) {
            t.texture = target;
            t.fbo = fbo;
            t.width = target->pixelsWide();
            t.height = target->pixelsHigh();
            t.held = target->isTransient();
        }
    }
    targets_.push_back(t);
    if (t.width > 0 && !t.held) bindTarget(t);
}

void GLRenderer::endTarget() {
    const size_t floor = frameOpen_ ? 1 : 0;
    if (targets_.size() <= floor) {
        logWarn("GL renderer: endTarget without beginTarget");
        return;
    }
    Target& last = targets_.back();
    if (last.held) {
        closeBatch();
        const bool cleared = last.cleared;
        const Redraw redraw = cleared ? whatToRedraw(last, parts_) : Redraw::whole;
        if (redraw == Redraw::none) {
            last.held = last.cleared = false;  // nothing to send: the picture stays as it is
            batch_.clear();
            batches_.clear();
            batchStart_ = 0;
        } else {
            if (cleared)
                rememberPass(last);
            else
                lastPasses_.erase(last.texture);
            if (redraw == Redraw::part)
                clearPartsAsQuad(last);
            else
                parts_.clear();
            release(last);
            flush();
            parts_.clear();
            if (cleared) lastPasses_[last.texture].targetVersion = versionOf(last.texture->gpu().name);
        }
    }
    flush();
    Target done = targets_.back();
    targets_.pop_back();
    if (done.texture && done.drawn.width > 0) {
        auto it = std::find_if(drawnTargets_.begin(), drawnTargets_.end(),
                               [&](const DrawnTarget& d) { return d.texture.get() == done.texture; });
        if (it == drawnTargets_.end()) {
            DrawnTarget d;
            d.texture = done.texture;
            d.dirty = done.drawn;
            drawnTargets_.push_back(std::move(d));
        } else {
            it->dirty = unite(it->dirty, done.drawn);
            it->drawnThisFrame = true;
        }
    }
    if (!targets_.empty() && targets_.back().width > 0) bindTarget(targets_.back());
}

GLuint GLRenderer::pageName(Texture2D* page) {
    auto& gpu = page->gpu();
    const bool fresh = !gpu.name || gpu.generation != generation_;
    if (!fresh) return gpu.name;  // its pictures' cuts come as they are drawn (pageOf) or ahead
    // A GPU copy made again (a lost context) gets every picture's cut, read again from their
    // files where they were let go.
    std::vector<TextureAtlas::Upload> uploads = TextureAtlas::instance().takeUploads(page, true);
    newPageTexture(page);
    upload(uploads);
    return gpu.name;
}

bool GLRenderer::isNewPage(Texture2D* page) const {
    const AtlasPage& book = *page->atlasPage();
    return book.waitingUploads == book.pictures.size();
}

void GLRenderer::uploadCutOf(Texture2D* picture, Texture2D* page) {
    if (picture->atlasPlace()->cut.empty()) return;  // on the page's GPU copy, or read from its file
    sendWaitingCuts(page);
}

void GLRenderer::sendWaitingCuts(Texture2D* page) {
    // Every cut the page waits for, in one go: writing to a texture that frames still being drawn
    // read from makes the GL driver wait for them (llvmpipe finishes the frame in flight, a
    // phone's driver may copy the texture), once per call however few bytes it sends, while the
    // bytes themselves cost little (about 0.2 ms a megabyte here). Into a new page, nothing waits.
    // The cuts go into parts of the page nothing drew from yet, so no batch of this frame needs
    // flushing first.
    auto& gpu = page->gpu();
    const bool fresh = !gpu.name || gpu.generation != generation_;
    // A page whose pictures let some of their cuts go (a lost context) is rebuilt whole from their
    // files by pageName when it is drawn; only pages whose every cut waits are started here.
    if (fresh && !isNewPage(page)) return;
    std::vector<TextureAtlas::Upload> uploads = TextureAtlas::instance().takeUploads(page, false);
    if (uploads.empty()) return;
    if (fresh)
        newPageTexture(page);
    else
        state_.bindTexture(gpu.name);
    upload(uploads);
    // The cuts are on the GPU now: their decoded copies, often megabytes, go back to the system.
    uploads = {};
    FreedMemory::giveBackSoon();
}

void GLRenderer::newPageTexture(Texture2D* page) {
    auto& gpu = page->gpu();
    glGenTextures(1, &gpu.name);
    gpu.generation = generation_;
    gpu.owner = this;
    gpu.dirty = false;
    state_.bindTexture(gpu.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only the pictures' cuts are ever read: what lies between them needs no pixels. Drivers clear
    // the storage all the same (llvmpipe about 0.8 ms a megabyte, faulting it in): prepareAhead
    // plans with what the last page took.
    const auto start = std::chrono::steady_clock::now();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page->pixelsWide(), page->pixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (page->byteSize() >= kPageBytesToTime) pageSecondsPerByte_ = took / double(page->byteSize());
    wrote(gpu.name);
    size_t& bytes = resident_[page];
    gpuBytes_ -= bytes;
    bytes = page->byteSize();
    gpuBytes_ += bytes;
}

void GLRenderer::upload(const std::vector<TextureAtlas::Upload>& uploads) {
    // Not a write that changes what was drawn: cuts go where no draw read from yet.
    for (const TextureAtlas::Upload& u : uploads)
        glTexSubImage2D(GL_TEXTURE_2D, 0, u.x, u.y, u.pixels.width, u.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, u.pixels.rgba.data());
}

void GLRenderer::prepareAhead(double seconds) {
    if (frameOpen_ || !context_) return;
    TextureAtlas& atlas = TextureAtlas::instance();
    // The pictures loaded since the last frame are packed now rather than when one is first drawn:
    // the same set (a scene is built between frames), so the same pages. Packing may move pictures
    // the running scene draws onto a new page, which must then be sent before the next frame: it
    // waits for a frame with time left for a page of them, or until they have waited a few.
    if (!atlas.hasWaiting()) {
        packWaits_ = 0;  // packed as they were drawn, if not here
    } else if (RectPacker::current() && seconds > 0) {
        const bool fits = double(atlas.waitingBytes()) * pageSecondsPerByte_ <= seconds;
        if (fits || ++packWaits_ >= kPackWaits) {
            atlas.pack();
            packWaits_ = 0;
        }
    }
    if (seconds <= 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool worked = false;
    // Pages that took pictures the running scene draws first: the next frame wants their cuts.
    for (const bool moved : {true, false})
        for (Texture2D* page : atlas.pages()) {
            const AtlasPage& book = *page->atlasPage();
            if (book.waitingUploads == 0 || book.tookDrawnPictures != moved) continue;
            const double left =
                std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0) return;
            // A new page that would not fit what is left waits for a frame it does (or has one to itself).
            const bool fresh = !page->gpu().name || page->gpu().generation != generation_;
            if (worked && fresh && double(page->byteSize()) * pageSecondsPerByte_ > left) continue;
            sendWaitingCuts(page);
            worked = true;
        }
}

GLuint GLRenderer::textureName(Texture2D* texture) {
    if (texture->atlasPage()) return pageName(texture);
    auto& gpu = texture->gpu();
    if (gpu.name && gpu.generation == generation_ && !gpu.dirty) return gpu.name;
    if (gpu.generation != generation_) gpu.name = 0;
    // The CPU copy while there is one; else the picture read again (a file's, after a lost
    // context), only for as long as the upload takes.
    Image reread;
    const Image* picture = &texture->image();
    if (picture->empty()) {
        if (!texture->readPixels(reread)) return 0;  // logged once
        picture = &reread;
    }
    const Image& img = *picture;
    if (!gpu.name) {
        glGenTextures(1, &gpu.name);
        gpu.generation = generation_;
        gpu.owner = this;
        state_.bindTexture(gpu.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // Re-uploading a texture a pending batch samples would change what it shows.
        flush();
        state_.bindTexture(gpu.name);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 img.rgba.data());
    wrote(gpu.name);
    gpu.dirty = false;
    size_t& bytes = resident_[texture];
    gpuBytes_ -= bytes;
    bytes = img.byteSize();
    gpuBytes_ += bytes;
    // The GPU holds it now: a picture that can be read again need not stay on the CPU as well.
    texture->dropPixels();
    return gpu.name;
}

void GLRenderer::prepareTarget(Texture2D* target) {
    if (target) framebufferFor(target);  // rebinds the target being drawn into
}

GLuint GLRenderer::framebufferFor(Texture2D* texture) {
    GLuint name = textureName(texture);
    if (!name) return 0;
    auto it = fbos_.find(texture);
    if (it != fbos_.end()) return it->second;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    state_.bindFramebuffer(fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("GL renderer: render target %dx%d incomplete (0x%x)", texture->pixelsWide(),
                 texture->pixelsHigh(), unsigned(status));
        glDeleteFramebuffers(1, &fbo);
        state_.bindFramebuffer(0);
        if (!targets_.empty()) bindTarget(targets_.back());
        return 0;
    }
    fbos_[texture] = fbo;
    if (!targets_.empty()) bindTarget(targets_.back());
    return fbo;
}

// ---------------------------------------------------------------------------------------------
// Drawing

bool GLRenderer::setBatch(Texture2D* texture, BlendFunc blend) {
    BatchKey key;
    key.blend = blend;
    if (texture) {
        key.texture = textureName(texture);
        // A texture whose picture cannot be had (logged) draws nothing, not a white shape.
        if (!key.texture) return false;
        key.textured = true;
    }
    key.mask = mask_;
    if (batchOpen_ && key == batchKey_) return true;
    closeBatch();
    batchKey_ = key;
    batchOpen_ = true;
    return true;
}

void GLRenderer::closeBatch() {
    if (batchOpen_ && batch_.size() > batchStart_)
        batches_.push_back({batchKey_, batchStart_, batch_.size() - batchStart_});
    batchOpen_ = false;
    batchStart_ = batch_.size();
}

bool GLRenderer::appendQuad(Texture2D* texture, const Quad& q, BlendFunc blend) {
    if (!setBatch(texture, blend)) return false;
    auto put = [&](const Vertex& v) { batch_.push_back({v.pos.x, v.pos.y, 0.0f, v.uv.x, v.uv.y, v.color}); };
    put(q.bl);
    put(q.br);
    put(q.tl);
    put(q.br);
    put(q.tr);
    put(q.tl);
    return true;
}

bool GLRenderer::appendTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendFunc blend) {
    if (count == 0 || !setBatch(texture, blend)) return false;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        batch_.push_back({v.pos.x, v.pos.y, 0.0f, v.uv.x, v.uv.y, v.color});
    }
    return true;
}

bool GLRenderer::appendTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count,
                                   BlendFunc blend) {
    if (count == 0 || !setBatch(texture, blend)) return false;
    for (size_t i = 0; i < count; ++i) {
        const Vertex3& v = vertices[i];
        batch_.push_back({v.x, v.y, v.z, v.uv.x, v.uv.y, v.color});
    }
    return true;
}

Texture2D* GLRenderer::pageOf(Texture2D* picture) {
    if (!picture->atlasPlace()->page) TextureAtlas::instance().pack();
    Texture2D* page = picture->atlasPlace()->page.get();
    if (page) uploadCutOf(picture, page);
    return page;
}

void GLRenderer::drawQuad(Texture2D* texture, const Quad& q, BlendFunc blend) {
    noteDrawn(q.bounds());
    bool drawn = false;
    if (texture && texture->isAtlasPicture()) {
        Texture2D* page = pageOf(texture);
        if (!page) return;
        const AtlasMapping onPage(*texture);
        Quad mapped;
        const bool over = overAtFullOpacity(q, blend);
        cut_.clear();
        solid_.clear();
        const PixelRect* see = texture->seeThrough();
        if (over && see && see->width == 0 && onPage.mapQuad(q, mapped)) {
            // Every texel it reads is opaque (it lies within the picture): nothing beneath shows.
            drawn = appendQuad(page, mapped, BlendFunc::opaque());
        } else if (blend.transparentLeavesTarget() &&
                   onPage.clipQuadToCells(q, cut_, over ? &solid_ : nullptr)) {
            // A large picture: only its cells with something in, those it hides wholly unblended.
            drawn = appendTriangles(page, solid_.data(), solid_.size(), BlendFunc::opaque());
            drawn = appendTriangles(page, cut_.data(), cut_.size(), blend) || drawn;
        } else if (onPage.mapQuad(q, mapped)) {
            drawn = appendQuad(page, mapped, blend);
        } else {
            margin_.clear();
            onPage.clipQuad(q, cut_, blend.transparentLeavesTarget() ? nullptr : &margin_);
            drawn = appendTriangles(page, cut_.data(), cut_.size(), blend);
            drawn = appendTriangles(nullptr, margin_.data(), margin_.size(), blend) || drawn;
        }
    } else {
        if (texture && occludes(texture, q, blend)) hideBehind(texture, q);
        drawn = appendQuad(texture, q, blend);
    }
    if (drawn) ++stats_.quads;
}

bool GLRenderer::overAtFullOpacity(const Quad& q, BlendFunc blend) const {
    // Where every texel a quad reads is opaque, "over" at full opacity keeps nothing of the target:
    // drawn without blending, each pixel comes out the same, and the GPU need not read the target
    // (a third less fill on a software rasteriser).
    if (!(mask_ == ColorMask::all())) return false;
    if (blend != BlendFunc::alphaBlend() && blend != BlendFunc{blend::kOne, blend::kOneMinusSrcAlpha})
        return false;
    for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr})
        if (v->color.a != 255) return false;
    return true;
}

bool GLRenderer::occludes(Texture2D* texture, const Quad& q, BlendFunc blend) const {
    // Only where the picture's alpha, and so the quad's, is 255 does it hide the target wholly, and
    // only under a blend that then keeps nothing of what was there.
    if (!isCulling() || !texture->seeThrough() || !(mask_ == ColorMask::all()) || targets_.empty())
        return false;
    if (!(blend == BlendFunc::alphaBlend() || blend == BlendFunc::opaque())) return false;
    for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr})
        if (v->color.a != 255 || (v->uv.x != 0 && v->uv.x != 1) || (v->uv.y != 0 && v->uv.y != 1))
            return false;
    // Axis-aligned, the whole picture, over the whole target.
    if (q.bl.pos.x != q.tl.pos.x || q.br.pos.x != q.tr.pos.x || q.bl.pos.y != q.br.pos.y ||
        q.tl.pos.y != q.tr.pos.y)
        return false;
    if (q.bl.uv.x == q.br.uv.x || q.bl.uv.y == q.tl.uv.y || q.bl.uv.x != q.tl.uv.x || q.bl.uv.y != q.br.uv.y)
        return false;
    const Rect& a = targets_.back().area;
    const Rect box = q.bounds();
    return box.minX() <= a.minX() && box.maxX() >= a.maxX() && box.minY() <= a.minY() &&
           box.maxY() >= a.maxY();
}

void GLRenderer::hideBehind(Texture2D* texture, const Quad& q) {
    closeBatch();
    const PixelRect& see = *texture->seeThrough();
    const Target& t = targets_.back();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // framebuffer pixels where what lies beneath can show
    if (see.width > 0 && see.height > 0) {
        // The see-through texels and one more round them (linear filtering mixes neighbours) in the
        // world, through the quad's own mapping of the picture; then one pixel more for rounding.
        const float w = float(texture->pixelsWide()), h = float(texture->pixelsHigh());
        const float u0 = float(see.x - 1) / w, u1 = float(see.x + see.width + 1) / w;
        const float v0 = float(see.y - 1) / h, v1 = float(see.y + see.height + 1) / h;
        const float xAt0 = q.bl.uv.x == 0 ? q.bl.pos.x : q.br.pos.x,
                    xAt1 = q.bl.uv.x == 0 ? q.br.pos.x : q.bl.pos.x;
        const float yAt0 = q.bl.uv.y == 0 ? q.bl.pos.y : q.tl.pos.y,
                    yAt1 = q.bl.uv.y == 0 ? q.tl.pos.y : q.bl.pos.y;
        const float wx0 = xAt0 + (xAt1 - xAt0) * u0, wx1 = xAt0 + (xAt1 - xAt0) * u1;
        const float wy0 = yAt0 + (yAt1 - yAt0) * v0, wy1 = yAt0 + (yAt1 - yAt0) * v1;
        const PixelRect shows = pixelsOf(t, wx0, wy0, wx1, wy1);
        x0 = shows.x;
        y0 = shows.y;
        x1 = shows.x + shows.width;
        y1 = shows.y + shows.height;
    }
    for (Batch& b : batches_) {
        if (b.hidden) continue;
        int bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
        if (b.clipped) {
            bx0 = std::max(bx0, b.clipX);
            by0 = std::max(by0, b.clipY);
            bx1 = std::min(bx1, b.clipX + b.clipW);
            by1 = std::min(by1, b.clipY + b.clipH);
        }
        if (bx1 <= bx0 || by1 <= by0) {
            b.hidden = true;
            continue;
        }
        b.clipped = true;
        b.clipX = bx0;
        b.clipY = by0;
        b.clipW = bx1 - bx0;
        b.clipH = by1 - by0;
    }
}

void GLRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendFunc blend) {
    count -= count % 3;
    if (count == 0) return;
    if (!targets_.empty() && targets_.back().texture) {
        float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
        for (size_t i = 1; i < count; ++i) {
            x0 = std::min(x0, vertices[i].pos.x);
            x1 = std::max(x1, vertices[i].pos.x);
            y0 = std::min(y0, vertices[i].pos.y);
            y1 = std::max(y1, vertices[i].pos.y);
        }
        noteDrawn(Rect(x0, y0, x1 - x0, y1 - y0));
    }
    bool drawn = false;
    if (texture && texture->isAtlasPicture()) {
        Texture2D* page = pageOf(texture);
        if (!page) return;
        cut_.clear();
        margin_.clear();
        AtlasMapping(*texture).clipTriangles(vertices, count, cut_,
                                             blend.transparentLeavesTarget() ? nullptr : &margin_);
        drawn = appendTriangles(page, cut_.data(), cut_.size(), blend);
        drawn = appendTriangles(nullptr, margin_.data(), margin_.size(), blend) || drawn;
    } else {
        drawn = appendTriangles(texture, vertices, count, blend);
    }
    if (drawn) stats_.triangles += unsigned(count / 3);
}

void GLRenderer::drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend) {
    count -= count % 3;
    if (count == 0) return;
    noteDrawnWhole();  // in perspective: its box is not worked out
    bool drawn = false;
    if (texture && texture->isAtlasPicture()) {
        Texture2D* page = pageOf(texture);
        if (!page) return;
        std::vector<Vertex3> cut, margin;
        AtlasMapping(*texture).clipTriangles(vertices, count, cut,
                                             blend.transparentLeavesTarget() ? nullptr : &margin);
        drawn = appendTriangles3D(page, cut.data(), cut.size(), blend);
        drawn = appendTriangles3D(nullptr, margin.data(), margin.size(), blend) || drawn;
    } else {
        drawn = appendTriangles3D(texture, vertices, count, blend);
    }
    if (drawn) stats_.triangles += unsigned(count / 3);
}

void GLRenderer::setColorMask(ColorMask mask) {
    mask_ = mask;
}

void GLRenderer::flush() {
    closeBatch();
    if (!targets_.empty() && targets_.back().held && (targets_.back().cleared || !batches_.empty())) {
        // Something needs the pass's pixels before its end: it is sent as it goes.
        lastPasses_.erase(targets_.back().texture);
        release(targets_.back());
    }
    if (batches_.empty() || targets_.empty() || targets_.back().width == 0) {
        // Nothing recorded, or drawn outside any frame or pass, or into a broken target.
        batch_.clear();
        batches_.clear();
        batchStart_ = 0;
        return;
    }
    state_.bindArrayBuffer(vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(GLVertex)), batch_.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(GLVertex);
    glVertexAttribPointer(GLProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GLVertex, x)));
    glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GLVertex, u)));
    glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GLVertex, color)));
    if (parts_.empty()) {
        drawBatches(nullptr);
    } else {
        for (const PixelRect& r : parts_) drawBatches(&r);
    }
    if (targets_.back().texture) wrote(targets_.back().texture->gpu().name);
    batch_.clear();
    batches_.clear();
    batchStart_ = 0;
}

void GLRenderer::drawBatches(const PixelRect* only) {
    bool scissored = false;
    for (const Batch& b : batches_) {
        if (b.hidden) continue;
        bool clip = b.clipped;
        PixelRect area{b.clipX, b.clipY, b.clipW, b.clipH};
        if (only) {
            area = clip ? intersection(area, *only) : *only;
            clip = true;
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
        if (program.projectionVersion != projectionVersion_) {
            glUniformMatrix4fv(program.projectionLocation(), 1, GL_FALSE, projection_);
            program.projectionVersion = projectionVersion_;
        }
        if (b.key.textured) state_.bindTexture(b.key.texture);
        state_.blendFunc(b.key.blend);
        state_.colorMask(b.key.mask);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
        ++stats_.drawCalls;
    }
    if (scissored) glDisable(GL_SCISSOR_TEST);
}

// ---------------------------------------------------------------------------------------------
// Read-back

void GLRenderer::readTargetInto(GLuint fbo, const PixelRect& area, bool flipRows, Image& out) {
    flush();
    state_.bindFramebuffer(fbo);
    out.width = area.width;
    out.height = area.height;
    out.rgba.resize(size_t(area.width) * size_t(area.height) * 4);  // every byte is read into
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (flipRows) flipRowsInPlace(out);
    if (!targets_.empty() && targets_.back().width > 0) bindTarget(targets_.back());
}

void GLRenderer::readBack(DrawnTarget& d) {
    Texture2D* tex = d.texture.get();
    auto it = fbos_.find(tex);
    if (it != fbos_.end() && d.dirty.width > 0 && d.dirty.height > 0) {
        const int w = tex->pixelsWide(), h = tex->pixelsHigh();
        // The rows of a target's framebuffer are its picture's from the top (it is drawn flipped).
        const bool part = 2 * size_t(d.dirty.width) * size_t(d.dirty.height) < size_t(w) * size_t(h);
        bool done = false;
        if (part) {
            readTargetInto(it->second, d.dirty, false, readPart_);
            done = tex->adoptGpuPart(readPart_, d.dirty.x, d.dirty.y);
        }
        if (!done) {
            // Reading into the storage of the picture it replaces spares allocating and faulting in
            // megabytes each time.
            readTargetInto(it->second, PixelRect{0, 0, w, h}, false, readBack_);
            readBack_ = tex->adoptGpuContents(std::move(readBack_));
        }
    }
    d.dirty = PixelRect{};
    d.deferred = 0;
}

void GLRenderer::syncTargets() {
    for (auto it = drawnTargets_.begin(); it != drawnTargets_.end();) {
        DrawnTarget& d = *it;
        Texture2D* tex = d.texture.get();
        if (tex->referenceCount() <= 1 || tex->isTransient()) {  // nobody needs the copy
            it = drawnTargets_.erase(it);
            continue;
        }
        const bool drawn = d.drawnThisFrame;
        d.drawnThisFrame = false;
        if (drawn && d.drawnLastFrame && d.deferred < kDeferredReadBacks) {
            ++d.deferred;  // the stroke goes on
        } else {
            readBack(d);
        }
        d.drawnLastFrame = drawn;
        if (!drawn) {
            it = drawnTargets_.erase(it);
            continue;
        }
        ++it;
    }
    if (drawnTargets_.empty()) {
        readBack_ = Image{};  // no stroke under way: the spare storage goes
        readPart_ = Image{};
    }
}

void GLRenderer::keepDrawnTargets() {
    if (&Renderer::current() != this) return;  // another renderer's context may be current
    for (DrawnTarget& d : drawnTargets_)
        if (d.texture->referenceCount() > 1 && !d.texture->isTransient()) readBack(d);
}

void GLRenderer::finish() {
    flush();
    glFinish();
}

bool GLRenderer::readFramebuffer(Image& out) {
    if (frameWidth_ <= 0 || frameHeight_ <= 0) return false;
    GLuint fbo = (context_ && context_->hasDefaultFramebuffer()) ? 0 : frameFbo_;
    if (!fbo && !(context_ && context_->hasDefaultFramebuffer())) return false;
    readTargetInto(fbo, PixelRect{0, 0, frameWidth_, frameHeight_}, !frameFlipped_, out);
    return true;
}

bool GLRenderer::readTexture(Texture2D* texture, Image& out) {
    if (!texture) return false;
    flush();
    auto it = fbos_.find(texture);
    if (it == fbos_.end() || texture->gpu().generation != generation_ || texture->gpu().dirty) {
        // Nothing was drawn into it: the GPU copy is (or will be) exactly the texture's picture.
        return texture->readPixels(out);
    }
    readTargetInto(it->second, PixelRect{0, 0, texture->pixelsWide(), texture->pixelsHigh()}, false, out);
    // What was read is the source now; the end-of-frame copy is not needed any more.
    auto pending = std::find_if(drawnTargets_.begin(), drawnTargets_.end(),
                                [&](const DrawnTarget& d) { return d.texture.get() == texture; });
    if (pending != drawnTargets_.end() && pending->dirty.width > 0) {
        texture->adoptGpuContents(out);
        pending->dirty = PixelRect{};
        pending->deferred = 0;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Texture lifetime

void GLRenderer::releaseTexture(Texture2D* texture) {
    GLuint name = texture->gpu().name;
    // While another renderer is the current one, its context may be the current GL context: the
    // texture is only forgotten here, and its GL objects go with this renderer's context.
    const bool current = &Renderer::current() == this;
    if (current) flush();  // a pending batch may sample it
    auto fit = fbos_.find(texture);
    if (fit != fbos_.end()) {
        if (current) {
            if (state_.framebuffer() == fit->second) state_.bindFramebuffer(0);
            glDeleteFramebuffers(1, &fit->second);
        }
        fbos_.erase(fit);
        if (current && !targets_.empty() && targets_.back().width > 0) bindTarget(targets_.back());
    }
    if (current) {
        if (state_.texture() == name) state_.bindTexture(0);
        glDeleteTextures(1, &name);
    }
    versions_.erase(name);
    lastPasses_.erase(texture);
    auto rit = resident_.find(texture);
    if (rit != resident_.end()) {
        gpuBytes_ -= rit->second;
        resident_.erase(rit);
    }
    texture->gpu() = Texture2D::Gpu{};
}

}  // namespace vx
