#include "engine/render/RenderFrontEnd.h"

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

// A colour as the bytes a target stores, when it is exact in 8 bits.
bool exactBytes(const Color4F& c, Color4B& exact) {
    uint8_t* out[4] = {&exact.r, &exact.g, &exact.b, &exact.a};
    const float in[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        const float v = in[i] * 255.0f;
        if (!(v >= 0 && v <= 255 && v == std::floor(v))) return false;
        *out[i] = uint8_t(v);
    }
    return true;
}

}  // namespace

RenderFrontEnd::RenderFrontEnd(std::unique_ptr<RenderDevice> device)
    : device_(std::move(device)), gpu_(device_->hasGpu()) {}

RenderFrontEnd::~RenderFrontEnd() {
    if (Renderer::isCurrent(this)) Renderer::setCurrent(nullptr);
    // Textures outlive us: give their device names back and leave them ready for another renderer.
    for (auto& [tex, bytes] : resident_) {
        device_->deleteTexture(tex->gpu().name, true);
        tex->gpu() = Texture2D::Gpu{};
    }
}

void RenderFrontEnd::forgetGpuObjects() {
    for (auto& [tex, bytes] : resident_) tex->gpu() = Texture2D::Gpu{};
    resident_.clear();
    gpuBytes_ = 0;
    drawnTargets_.clear();
    lastPasses_.clear();
    versions_.clear();
    targets_.clear();
    frameHeld_ = false;
    lastFrameKnown_ = false;
    lastFrameRepeated_ = false;
    batch_.clear();
    batches_.clear();
    batchStart_ = 0;
    batchOpen_ = false;
    frameOpen_ = false;
}

void RenderFrontEnd::contextRecreated() {
    if (!gpu_) return;
    // The context that owned the objects is gone: no calls into it, the names are just dropped.
    forgetGpuObjects();
    if (!device_->contextRecreated())
        logError("GL renderer: shaders could not be rebuilt after a context loss");
    mask_ = ColorMask::all();
    logInfo("GL context recreated: state reset, shaders reloaded, textures rebuilt on use");
}

// ---------------------------------------------------------------------------------------------
// Frames and targets

void RenderFrontEnd::beginFrame(Size viewPixels, Size worldSize) {
    if (!gpu_) {
        stats_ = FrameStats{};
        targets_.assign(1, Target{});
        targets_[0].at.area = Rect(0, 0, worldSize.width, worldSize.height);
        return;
    }
    if (!targets_.empty()) {
        logWarn("GL renderer: %zu render target pass(es) left open at frame start",
                targets_.size() - (frameOpen_ ? 1 : 0));
        flush();
        targets_.clear();
    }
    stats_ = FrameStats{};
    mask_ = ColorMask::all();
    frameHeld_ = false;
    const int w = std::max(1, int(viewPixels.width + 0.5f));
    const int h = std::max(1, int(viewPixels.height + 0.5f));
    Target frame;
    frame.at = device_->beginFrame(w, h, Rect(0, 0, worldSize.width, worldSize.height));
    stats_.framePixels = double(w) * double(h);
    targets_.push_back(frame);
    frameOpen_ = true;
    if (skipsRepeats_) {
        frameHeld_ = true;
        heldFrame_.at = frame.at;
        heldFrame_.cleared = false;
        heldFrame_.vertices.clear();
        heldFrame_.batches.clear();
        heldFrame_.sources.clear();
    } else {
        device_->clearAroundFrame(frame.at);
    }
}

void RenderFrontEnd::endFrame() {
    if (!gpu_) {
        lastStats_ = stats_;
        targets_.clear();
        return;
    }
    flush();
    bool repeated = false;
    if (frameOpen_ && frameHeld_) {
        for (const Batch& b : heldFrame_.batches)
            if (b.key.textured && std::none_of(heldFrame_.sources.begin(), heldFrame_.sources.end(),
                                               [&](const auto& s) { return s.first == b.key.texture; }))
                heldFrame_.sources.emplace_back(b.key.texture, versionOf(b.key.texture));
        const bool same = !redrawNext_ && lastFrameKnown_ && sameAsLastFrame();
        if (same && (!repeatsDrawnTwice_ || lastFrameRepeated_)) {
            repeated = true;  // the window shows it already: nothing is sent
            frameHeld_ = false;
        } else {
            lastFrameRepeated_ = same;
            if (!redrawNext_ && lastFrameKnown_ && changedPartsOfFrame(parts_))
                sendHeldFrameIn(parts_);
            else
                sendHeldFrame();
            parts_.clear();
            device_->endFrame();
            std::swap(lastFrame_, heldFrame_);
            lastFrameKnown_ = true;
        }
    } else if (frameOpen_) {
        device_->endFrame();
        lastFrameKnown_ = false;  // sent as it went: not known whole
        lastFrameRepeated_ = false;
    }
    redrawNext_ = false;
    if (frameOpen_) {
        if (targets_.size() > 1) logWarn("GL renderer: render target pass left open at frame end");
        targets_.clear();
    }
    frameOpen_ = false;
    syncTargets();
    stats_.textureBytes = gpuBytes_;
    stats_.textures = unsigned(resident_.size()) + device_->ownTextures();
    stats_.repeated = repeated;
    lastStats_ = stats_;
}

void RenderFrontEnd::rebind() {
    if (!targets_.empty() && targets_.back().at.width > 0) device_->bindTarget(targets_.back().at);
}

void RenderFrontEnd::clear(Color4F color) {
    if (!gpu_) return;
    if (frameHeld_ && targets_.size() == 1) {
        closeBatch();
        if (!heldFrame_.cleared && heldFrame_.batches.empty() && batch_.empty()) {
            heldFrame_.cleared = true;  // begins the held frame: made when it is sent
            heldFrame_.clearColor = color;
            heldFrame_.clearMask = mask_;
            return;
        }
        flush();
        sendHeldFrame();  // a clear over what was drawn: sent as it comes
    }
    if (!targets_.empty() && targets_.back().held && !targets_.back().cleared && batch_.empty()) {
        Target& t = targets_.back();  // begins a held pass: made when the pass is
        t.cleared = true;
        t.clearColor = color;
        t.clearMask = mask_;
        noteDrawnWhole();
        return;
    }
    flush();
    if (targets_.empty() || targets_.back().at.width == 0) return;
    const Target& t = targets_.back();
    if (t.texture) beforeWrite(t.texture->gpu().name);
    device_->clear(t.at, color, mask_, nullptr);
    if (t.texture) wrote(t.texture->gpu().name);
    noteDrawnWhole();
}

void RenderFrontEnd::clearTarget(Texture2D* target, Color4F color) {
    Renderer::clearTarget(target, color);
    if (gpu_) return;
    // Nothing drew: the picture holds the colour all the same. Filled in place, as the salon
    // clears a window-sized one often.
    target->fill(Color4B(uint8_t(color.r * 255 + 0.5f), uint8_t(color.g * 255 + 0.5f),
                         uint8_t(color.b * 255 + 0.5f), uint8_t(color.a * 255 + 0.5f)));
}

void RenderFrontEnd::release(Target& t) {
    t.held = false;
    if (t.cleared) beforeWrite(t.texture->gpu().name);
    device_->bindTarget(t.at);
    if (t.cleared) {
        t.cleared = false;
        device_->clear(t.at, t.clearColor, t.clearMask, parts_.empty() ? nullptr : &parts_);
        wrote(t.texture->gpu().name);
    }
}

void RenderFrontEnd::clearPartsAsQuad(Target& t) {
    // A scissored clear is done at once on the CPU by some drivers (llvmpipe: several
    // milliseconds, waiting on the GPU); a flat quad drawn unblended in each part is drawn with the
    // rest. The same bytes only where the clear colour is exact in 8 bits.
    Color4B exact;
    if (!exactBytes(t.clearColor, exact)) return;
    closeBatch();
    Batch clear;
    clear.key.blend = BlendFunc::opaque();
    clear.key.mask = t.clearMask;
    clear.first = batch_.size();
    clear.count = 6;
    const Rect& a = t.at.area;
    const BatchVertex bl{a.minX(), a.minY(), 0, 0, 0, exact}, br{a.maxX(), a.minY(), 0, 0, 0, exact};
    const BatchVertex tl{a.minX(), a.maxY(), 0, 0, 0, exact}, tr{a.maxX(), a.maxY(), 0, 0, 0, exact};
    batch_.insert(batch_.end(), {bl, br, tl, br, tr, tl});
    batchStart_ = batch_.size();
    batches_.insert(batches_.begin(), clear);
    t.cleared = false;
}

void RenderFrontEnd::wrote(uint32_t name) {
    if (name) versions_[name] = ++writes_;
}

uint64_t RenderFrontEnd::versionOf(uint32_t name) const {
    auto it = versions_.find(name);
    return it == versions_.end() ? 0 : it->second;
}

RenderFrontEnd::Redraw RenderFrontEnd::whatToRedraw(const Target& t, std::vector<PixelRect>& parts) const {
    auto it = lastPasses_.find(t.texture);
    if (it == lastPasses_.end()) return Redraw::whole;
    const Pass& p = it->second;
    if (p.targetVersion != versionOf(t.texture->gpu().name) || !(p.area == t.at.area) ||
        p.width != t.at.width || p.height != t.at.height || !(p.clearColor == t.clearColor) ||
        !(p.clearMask == t.clearMask) || p.vertices.size() != batch_.size())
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
            std::memcmp(&batch_[v], &p.vertices[v], 3 * sizeof(BatchVertex)) == 0)
            continue;
        float x0 = batch_[v].x, x1 = x0, y0 = batch_[v].y, y1 = y0;
        for (const BatchVertex* tri : {&batch_[v], &p.vertices[v]})
            for (int k = 0; k < 3; ++k) {
                const BatchVertex& c = tri[k];
                if (c.z != 0) return Redraw::whole;  // in perspective: its pixels are not worked out
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y);
                y1 = std::max(y1, c.y);
            }
        PixelRect box = pixelsOf(t.at, x0, y0, x1, y1);
        if (box.width <= 0 || box.height <= 0) continue;  // off the picture
        addPart(parts, box);
    }
    if (parts.empty()) return Redraw::none;
    size_t pixels = 0;
    for (const PixelRect& r : parts) pixels += size_t(r.width) * size_t(r.height);
    return pixels < size_t(t.at.width) * size_t(t.at.height) ? Redraw::part : Redraw::whole;
}

// Boxes that touch (or nearly) become one, until a few are left.
void RenderFrontEnd::addPart(std::vector<PixelRect>& parts, PixelRect box) {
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

PixelRect RenderFrontEnd::pixelsOf(const DeviceTarget& t, float wx0, float wy0, float wx1, float wy1) {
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

void RenderFrontEnd::rememberPass(const Target& t) {
    Pass& p = lastPasses_[t.texture];
    p.area = t.at.area;
    p.width = t.at.width;
    p.height = t.at.height;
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

void RenderFrontEnd::noteDrawn(const Rect& box) {
    if (targets_.empty() || !targets_.back().texture) return;
    Target& t = targets_.back();
    const Rect& a = t.at.area;
    if (a.size.width <= 0 || a.size.height <= 0) return noteDrawnWhole();
    // Pixels whose centres the box holds, and one more round them for rounding; rows from the top,
    // as the picture's.
    const float sx = float(t.at.width) / a.size.width, sy = float(t.at.height) / a.size.height;
    const int x0 = std::max(0, int(std::floor((box.minX() - a.minX()) * sx)) - 1);
    const int x1 = std::min(t.at.width, int(std::ceil((box.maxX() - a.minX()) * sx)) + 1);
    const int y0 = std::max(0, int(std::floor((a.maxY() - box.maxY()) * sy)) - 1);
    const int y1 = std::min(t.at.height, int(std::ceil((a.maxY() - box.minY()) * sy)) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    const PixelRect drawn{x0, y0, x1 - x0, y1 - y0};
    t.drawn = unite(t.drawn, drawn);
    t.texture->widenSeeThrough(drawn);
}

void RenderFrontEnd::noteDrawnWhole() {
    if (targets_.empty() || !targets_.back().texture) return;
    Target& t = targets_.back();
    t.drawn = PixelRect{0, 0, t.at.width, t.at.height};
    t.texture->widenSeeThrough(t.drawn);
}

void RenderFrontEnd::beginTarget(Texture2D* target, Rect worldArea) {
    if (!gpu_) {
        Target t;
        t.at.area = worldArea;
        targets_.push_back(t);
        return;
    }
    flush();
    Target t;
    t.at.area = worldArea;
    t.at.flipY = true;
    if (!target) {
        logWarn("GL renderer: beginTarget with no texture; the pass draws nothing");
    } else {
        const uint32_t fbo = framebufferFor(target);
        if (fbo) {
            t.texture = target;
            t.at.framebuffer = fbo;
            t.at.width = target->pixelsWide();
            t.at.height = target->pixelsHigh();
            t.held = target->isTransient();
        }
    }
    targets_.push_back(t);
    if (t.at.width > 0 && !t.held) device_->bindTarget(t.at);
}

void RenderFrontEnd::endTarget() {
    if (!gpu_) {
        if (!targets_.empty()) targets_.pop_back();
        return;
    }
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
            dropBatches();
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
    rebind();
}

// ---------------------------------------------------------------------------------------------
// Pictures onto the device

bool RenderFrontEnd::isFresh(const Texture2D* texture) const {
    return !texture->gpu().name || texture->gpu().generation != device_->generation();
}

uint32_t RenderFrontEnd::pageName(Texture2D* page) {
    if (!isFresh(page))
        return page->gpu().name;  // its pictures' cuts come as they are drawn (pageOf) or ahead
    // A GPU copy made again (a lost context) gets every picture's cut, read again from their
    // files where they were let go.
    std::vector<TexturePart> uploads = TextureAtlas::instance().takeUploads(page, true);
    newPageTexture(page);
    device_->writeTexture(page->gpu().name, uploads);
    wrote(page->gpu().name);
    return page->gpu().name;
}

bool RenderFrontEnd::isNewPage(Texture2D* page) const {
    const AtlasPage& book = *page->atlasPage();
    return book.waitingUploads == book.pictures.size();
}

void RenderFrontEnd::uploadCutOf(Texture2D* picture, Texture2D* page) {
    if (picture->atlasPlace()->cut.empty()) return;  // on the page's GPU copy, or read from its file
    sendWaitingCuts(page);
}

void RenderFrontEnd::sendWaitingCuts(Texture2D* page) {
    // Every cut the page waits for, in one go: writing to a texture that frames still being drawn
    // read from makes the GL driver wait for them (llvmpipe finishes the frame in flight, a
    // phone's driver may copy the texture), once per call however few bytes it sends, while the
    // bytes themselves cost little (about 0.2 ms a megabyte here). Into a new page, nothing waits.
    // The cuts go into parts of the page nothing drew from yet, so no batch of this frame needs
    // flushing first.
    const bool fresh = isFresh(page);
    // A page whose pictures let some of their cuts go (a lost context) is rebuilt whole from their
    // files by pageName when it is drawn; only pages whose every cut waits are started here.
    if (fresh && !isNewPage(page)) return;
    std::vector<TexturePart> uploads = TextureAtlas::instance().takeUploads(page, false);
    if (uploads.empty()) return;
    if (fresh) newPageTexture(page);
    // Not a write that changes what was drawn: cuts go where no draw read from yet. Counted as a
    // write all the same, so a place on the page that shows another picture now is not taken for
    // the one drawn there before.
    device_->writeTexture(page->gpu().name, uploads);
    wrote(page->gpu().name);
    // The cuts are on the GPU now: their decoded copies, often megabytes, go back to the system.
    uploads = {};
    FreedMemory::giveBackSoon();
}

void RenderFrontEnd::newPageTexture(Texture2D* page) {
    auto& gpu = page->gpu();
    // Only the pictures' cuts are ever read: what lies between them needs no pixels. Drivers clear
    // the storage all the same (llvmpipe about 0.8 ms a megabyte, faulting it in): prepareAhead
    // plans with what the last page took.
    const auto start = std::chrono::steady_clock::now();
    gpu.name = device_->makeTexture(page->pixelsWide(), page->pixelsHigh(), nullptr);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (page->byteSize() >= kPageBytesToTime) pageSecondsPerByte_ = took / double(page->byteSize());
    gpu.generation = device_->generation();
    gpu.owner = this;
    gpu.dirty = false;
    wrote(gpu.name);
    size_t& bytes = resident_[page];
    gpuBytes_ -= bytes;
    bytes = page->byteSize();
    gpuBytes_ += bytes;
}

void RenderFrontEnd::prepareAhead(double seconds) {
    if (!gpu_ || frameOpen_) return;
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
            if (worked && isFresh(page) && double(page->byteSize()) * pageSecondsPerByte_ > left) continue;
            sendWaitingCuts(page);
            worked = true;
        }
}

uint32_t RenderFrontEnd::textureName(Texture2D* texture) {
    if (texture->atlasPage()) return pageName(texture);
    auto& gpu = texture->gpu();
    const uint32_t generation = device_->generation();
    if (gpu.name && gpu.generation == generation && !gpu.dirty) return gpu.name;
    if (gpu.generation != generation) gpu.name = 0;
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
        gpu.name = device_->makeTexture(img.width, img.height, img.rgba.data());
        gpu.generation = generation;
        gpu.owner = this;
    } else {
        // Re-uploading a texture a pending batch samples would change what it shows.
        flush();
        beforeWrite(gpu.name);
        device_->replaceTexture(gpu.name, img.width, img.height, img.rgba.data());
    }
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

void RenderFrontEnd::prepareTarget(Texture2D* target) {
    if (gpu_ && target) framebufferFor(target);  // rebinds the target being drawn into
}

uint32_t RenderFrontEnd::framebufferFor(Texture2D* texture) {
    const uint32_t name = textureName(texture);
    if (!name) return 0;
    bool made = false;
    const uint32_t fbo = device_->framebufferFor(name, texture->pixelsWide(), texture->pixelsHigh(), made);
    if (made && !targets_.empty()) device_->bindTarget(targets_.back().at);
    return fbo;
}

// ---------------------------------------------------------------------------------------------
// Drawing

bool RenderFrontEnd::setBatch(Texture2D* texture, BlendFunc blend) {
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

void RenderFrontEnd::closeBatch() {
    if (batchOpen_ && batch_.size() > batchStart_)
        batches_.push_back({batchKey_, batchStart_, batch_.size() - batchStart_});
    batchOpen_ = false;
    batchStart_ = batch_.size();
}

bool RenderFrontEnd::appendQuad(Texture2D* texture, const Quad& q, BlendFunc blend) {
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

bool RenderFrontEnd::appendTriangles(Texture2D* texture, const Vertex* vertices, size_t count,
                                     BlendFunc blend) {
    if (count == 0 || !setBatch(texture, blend)) return false;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        batch_.push_back({v.pos.x, v.pos.y, 0.0f, v.uv.x, v.uv.y, v.color});
    }
    return true;
}

bool RenderFrontEnd::appendTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count,
                                       BlendFunc blend) {
    if (count == 0 || !setBatch(texture, blend)) return false;
    for (size_t i = 0; i < count; ++i) {
        const Vertex3& v = vertices[i];
        batch_.push_back({v.x, v.y, v.z, v.uv.x, v.uv.y, v.color});
    }
    return true;
}

Texture2D* RenderFrontEnd::pageOf(Texture2D* picture) {
    if (!picture->atlasPlace()->page) TextureAtlas::instance().pack();
    Texture2D* page = picture->atlasPlace()->page.get();
    if (page) uploadCutOf(picture, page);
    return page;
}

void RenderFrontEnd::drawQuad(Texture2D* texture, const Quad& q, BlendFunc blend) {
    if (!gpu_) {
        ++stats_.quads;
        return;
    }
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

bool RenderFrontEnd::overAtFullOpacity(const Quad& q, BlendFunc blend) const {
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

bool RenderFrontEnd::occludes(Texture2D* texture, const Quad& q, BlendFunc blend) const {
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
    const Rect& a = targets_.back().at.area;
    const Rect box = q.bounds();
    return box.minX() <= a.minX() && box.maxX() >= a.maxX() && box.minY() <= a.minY() &&
           box.maxY() >= a.maxY();
}

void RenderFrontEnd::hideBehind(Texture2D* texture, const Quad& q) {
    closeBatch();
    const PixelRect& see = *texture->seeThrough();
    const DeviceTarget& t = targets_.back().at;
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

void RenderFrontEnd::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count,
                                   BlendFunc blend) {
    if (!gpu_) {
        stats_.triangles += unsigned(count / 3);
        return;
    }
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

void RenderFrontEnd::drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count,
                                     BlendFunc blend) {
    if (!gpu_) return Renderer::drawTriangles3D(texture, vertices, count, blend);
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

void RenderFrontEnd::setColorMask(ColorMask mask) {
    mask_ = mask;
}

void RenderFrontEnd::dropBatches() {
    batch_.clear();
    batches_.clear();
    batchStart_ = 0;
}

void RenderFrontEnd::flush() {
    closeBatch();
    if (!targets_.empty() && targets_.back().held && (targets_.back().cleared || !batches_.empty())) {
        // Something needs the pass's pixels before its end: it is sent as it goes.
        lastPasses_.erase(targets_.back().texture);
        release(targets_.back());
    }
    if (frameHeld_ && targets_.size() == 1) return holdBatches();
    if (batches_.empty() || targets_.empty() || targets_.back().at.width == 0) {
        // Nothing recorded, or drawn outside any frame or pass, or into a broken target.
        dropBatches();
        return;
    }
    if (targets_.back().texture) beforeWrite(targets_.back().texture->gpu().name);
    stats_.shadedPixels += shadedPixels(targets_.back().at, batch_, batches_, parts_);
    stats_.drawCalls += device_->draw(batch_, batches_, parts_);
    if (targets_.back().texture) wrote(targets_.back().texture->gpu().name);
    dropBatches();
}

void RenderFrontEnd::holdBatches() {
    const size_t offset = heldFrame_.vertices.size();
    heldFrame_.vertices.insert(heldFrame_.vertices.end(), batch_.begin(), batch_.end());
    for (Batch b : batches_) {
        b.first += offset;
        heldFrame_.batches.push_back(b);
    }
    dropBatches();
}

bool RenderFrontEnd::heldFrameSamples(uint32_t name) const {
    return std::any_of(heldFrame_.batches.begin(), heldFrame_.batches.end(),
                       [&](const Batch& b) { return b.key.textured && b.key.texture == name; });
}

void RenderFrontEnd::beforeWrite(uint32_t name) {
    if (frameHeld_ && name && heldFrameSamples(name)) sendHeldFrame();
}

void RenderFrontEnd::sendHeldFrame() {
    if (!frameHeld_) return;
    frameHeld_ = false;
    const DeviceTarget& at = heldFrame_.at;
    device_->bindTarget(at);
    device_->clearAroundFrame(at);
    if (heldFrame_.cleared) device_->clear(at, heldFrame_.clearColor, heldFrame_.clearMask, nullptr);
    if (!heldFrame_.batches.empty()) {
        static const std::vector<PixelRect> whole;
        stats_.shadedPixels += shadedPixels(at, heldFrame_.vertices, heldFrame_.batches, whole);
        stats_.drawCalls += device_->draw(heldFrame_.vertices, heldFrame_.batches, whole);
    }
    rebind();
}

bool RenderFrontEnd::sameTargetAsLastFrame() const {
    const FrameDraws& a = heldFrame_;
    const FrameDraws& b = lastFrame_;
    const DeviceTarget &p = a.at, &q = b.at;
    if (p.framebuffer != q.framebuffer || p.x != q.x || p.y != q.y || p.width != q.width ||
        p.height != q.height || p.flipY != q.flipY || p.window != q.window || !(p.area == q.area))
        return false;
    return a.cleared == b.cleared &&
           (!a.cleared || (a.clearColor == b.clearColor && a.clearMask == b.clearMask));
}

bool RenderFrontEnd::sameAsLastFrame() const {
    const FrameDraws& a = heldFrame_;
    const FrameDraws& b = lastFrame_;
    if (!sameTargetAsLastFrame()) return false;
    return a.batches == b.batches && a.sources == b.sources && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(BatchVertex)) == 0);
}

bool RenderFrontEnd::changedPartsOfFrame(std::vector<PixelRect>& parts) const {
    const FrameDraws& a = heldFrame_;
    const FrameDraws& b = lastFrame_;
    Color4B exact;
    // The parts' clear is a draw call of its own: a frame at the budget already is drawn whole.
    if (!device_->keepsFrame() || !a.cleared || !exactBytes(a.clearColor, exact) ||
        !sameTargetAsLastFrame() || a.vertices.size() != b.vertices.size() || a.sources != b.sources ||
        a.batches.size() + 1 > kMaxFrameDrawCalls)
        return false;
    auto sameState = [](const Batch& x, const Batch& y) {
        return x.key == y.key && x.hidden == y.hidden && x.clipped == y.clipped &&
               (!x.clipped ||
                (x.clipX == y.clipX && x.clipY == y.clipY && x.clipW == y.clipW && x.clipH == y.clipH));
    };
    parts.clear();
    size_t now = 0, before = 0;
    for (size_t v = 0; v + 3 <= a.vertices.size(); v += 3) {
        while (now < a.batches.size() && v >= a.batches[now].first + a.batches[now].count) ++now;
        while (before < b.batches.size() && v >= b.batches[before].first + b.batches[before].count) ++before;
        if (now < a.batches.size() && before < b.batches.size() &&
            sameState(a.batches[now], b.batches[before]) &&
            std::memcmp(&a.vertices[v], &b.vertices[v], 3 * sizeof(BatchVertex)) == 0)
            continue;
        float x0 = a.vertices[v].x, x1 = x0, y0 = a.vertices[v].y, y1 = y0;
        for (const BatchVertex* tri : {&a.vertices[v], &b.vertices[v]})
            for (int k = 0; k < 3; ++k) {
                const BatchVertex& c = tri[k];
                if (c.z != 0) return false;  // in perspective: its pixels are not worked out
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y);
                y1 = std::max(y1, c.y);
            }
        PixelRect box = pixelsOf(a.at, x0, y0, x1, y1);
        if (box.width <= 0 || box.height <= 0) continue;  // off the frame
        addPart(parts, box);
    }
    if (parts.empty()) return false;
    // Every batch (and the parts' clear) is a draw call in each part: past the frame's budget of
    // them, the parts become one box.
    if ((a.batches.size() + 1) * parts.size() > kMaxFrameDrawCalls) {
        PixelRect box = parts[0];
        for (const PixelRect& r : parts) box = unite(box, r);
        parts.assign(1, box);
    }
    // Past half the frame, drawing all of it costs no more.
    size_t pixels = 0;
    for (const PixelRect& r : parts) pixels += size_t(r.width) * size_t(r.height);
    return 2 * pixels <= size_t(a.at.width) * size_t(a.at.height);
}

void RenderFrontEnd::sendHeldFrameIn(const std::vector<PixelRect>& parts) {
    frameHeld_ = false;
    const DeviceTarget& at = heldFrame_.at;
    device_->bindTarget(at);
    // The part's clear is a flat quad drawn unblended with the rest (a scissored clear is done at
    // once on the CPU by some drivers); changedPartOfFrame saw the colour is exact in 8 bits.
    Color4B exact;
    exactBytes(heldFrame_.clearColor, exact);
    const Rect& a = at.area;
    const BatchVertex bl{a.minX(), a.minY(), 0, 0, 0, exact}, br{a.maxX(), a.minY(), 0, 0, 0, exact};
    const BatchVertex tl{a.minX(), a.maxY(), 0, 0, 0, exact}, tr{a.maxX(), a.maxY(), 0, 0, 0, exact};
    partVertices_.assign({bl, br, tl, br, tr, tl});
    partVertices_.insert(partVertices_.end(), heldFrame_.vertices.begin(), heldFrame_.vertices.end());
    Batch clear;
    clear.key.blend = BlendFunc::opaque();
    clear.key.mask = heldFrame_.clearMask;
    clear.count = 6;
    partBatches_.assign(1, clear);
    for (Batch b : heldFrame_.batches) {
        b.first += 6;
        partBatches_.push_back(b);
    }
    stats_.shadedPixels += shadedPixels(at, partVertices_, partBatches_, parts);
    stats_.drawCalls += device_->draw(partVertices_, partBatches_, parts);
    rebind();
}

namespace {

// The area of a triangle's part inside a rectangle (pixels, x0 < x1, y0 < y1): the triangle clipped
// edge by edge, then the polygon's area.
double areaInside(const float (*tri)[2], float x0, float y0, float x1, float y1) {
    float a[9][2], b[9][2];
    int n = 3;
    for (int i = 0; i < 3; ++i) a[i][0] = tri[i][0], a[i][1] = tri[i][1];
    auto clip = [&](int axis, float bound, bool keepAbove) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const float* p = a[i];
            const float* q = a[(i + 1) % n];
            const bool pin = keepAbove ? p[axis] >= bound : p[axis] <= bound;
            const bool qin = keepAbove ? q[axis] >= bound : q[axis] <= bound;
            if (pin) b[m][0] = p[0], b[m][1] = p[1], ++m;
            if (pin != qin) {
                const float t = (bound - p[axis]) / (q[axis] - p[axis]);
                b[m][0] = p[0] + t * (q[0] - p[0]);
                b[m][1] = p[1] + t * (q[1] - p[1]);
                ++m;
            }
        }
        n = m;
        std::memcpy(a, b, sizeof(float) * 2 * size_t(m));
    };
    clip(0, x0, true);
    if (n) clip(0, x1, false);
    if (n) clip(1, y0, true);
    if (n) clip(1, y1, false);
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        twice += double(a[i][0]) * a[j][1] - double(a[j][0]) * a[i][1];
    }
    return std::fabs(twice) / 2;
}

}  // namespace

double RenderFrontEnd::shadedPixels(const DeviceTarget& t, const std::vector<BatchVertex>& vertices,
                                    const std::vector<Batch>& batches, const std::vector<PixelRect>& parts) {
    const Rect& a = t.area;
    if (t.width <= 0 || t.height <= 0 || a.size.width <= 0 || a.size.height <= 0) return 0;
    const float cx = a.midX(), cy = a.midY();
    const float eye = a.size.height / kEyeDistanceDivisor;
    const PixelRect view{t.x, t.y, t.width, t.height};
    double total = 0;
    float tri[3][2];
    for (const Batch& b : batches) {
        if (b.hidden) continue;
        std::vector<PixelRect> areas;
        const PixelRect own =
            b.clipped ? intersection(view, PixelRect{b.clipX, b.clipY, b.clipW, b.clipH}) : view;
        if (parts.empty()) {
            areas.push_back(own);
        } else {
            for (const PixelRect& p : parts) areas.push_back(intersection(own, p));
        }
        for (size_t v = b.first; v + 3 <= b.first + b.count && v + 3 <= vertices.size(); v += 3) {
            bool behind = false;
            for (int k = 0; k < 3; ++k) {
                const BatchVertex& c = vertices[v + size_t(k)];
                const float w = 1.0f - c.z / eye;  // as the device's projection has it
                if (w <= 1e-6f) behind = true;
                const float nx = (c.x - cx) * 2.0f / a.size.width / w;
                const float ny = (c.y - cy) * 2.0f / a.size.height / w * (t.flipY ? -1.0f : 1.0f);
                tri[k][0] = float(t.x) + (nx + 1.0f) * 0.5f * float(t.width);
                tri[k][1] = float(t.y) + (ny + 1.0f) * 0.5f * float(t.height);
            }
            if (behind) continue;
            for (const PixelRect& r : areas)
                if (r.width > 0 && r.height > 0)
                    total +=
                        areaInside(tri, float(r.x), float(r.y), float(r.x + r.width), float(r.y + r.height));
        }
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// Read-back

void RenderFrontEnd::readTargetInto(uint32_t fbo, const PixelRect& area, bool flipRows, Image& out) {
    flush();
    device_->readPixels(fbo, area, flipRows, out);
    rebind();
}

void RenderFrontEnd::readBack(DrawnTarget& d) {
    Texture2D* tex = d.texture.get();
    const uint32_t fbo = device_->framebufferOf(tex->gpu().name);
    if (fbo && d.dirty.width > 0 && d.dirty.height > 0) {
        const int w = tex->pixelsWide(), h = tex->pixelsHigh();
        // The rows of a target's framebuffer are its picture's from the top (it is drawn flipped).
        const bool part = 2 * size_t(d.dirty.width) * size_t(d.dirty.height) < size_t(w) * size_t(h);
        bool done = false;
        if (part) {
            readTargetInto(fbo, d.dirty, false, readPart_);
            done = tex->adoptGpuPart(readPart_, d.dirty.x, d.dirty.y);
        }
        if (!done) {
            // Reading into the storage of the picture it replaces spares allocating and faulting in
            // megabytes each time.
            readTargetInto(fbo, PixelRect{0, 0, w, h}, false, readBack_);
            readBack_ = tex->adoptGpuContents(std::move(readBack_));
        }
    }
    d.dirty = PixelRect{};
    d.deferred = 0;
}

void RenderFrontEnd::syncTargets() {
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

void RenderFrontEnd::keepDrawnTargets() {
    if (!Renderer::isCurrent(this)) return;  // another renderer's context may be current
    for (DrawnTarget& d : drawnTargets_)
        if (d.texture->referenceCount() > 1 && !d.texture->isTransient()) readBack(d);
}

void RenderFrontEnd::finish() {
    if (!gpu_) return;
    flush();
    device_->finish();
}

bool RenderFrontEnd::readFramebuffer(Image& out) {
    uint32_t fbo = 0;
    PixelRect area;
    bool flipRows = false;
    if (!gpu_ || !device_->lastFrame(fbo, area, flipRows)) return false;
    readTargetInto(fbo, area, flipRows, out);
    return true;
}

bool RenderFrontEnd::readTexture(Texture2D* texture, Image& out) {
    if (!gpu_ || !texture) return false;
    flush();
    const uint32_t fbo = device_->framebufferOf(texture->gpu().name);
    if (!fbo || texture->gpu().generation != device_->generation() || texture->gpu().dirty) {
        // Nothing was drawn into it: the GPU copy is (or will be) exactly the texture's picture.
        return texture->readPixels(out);
    }
    readTargetInto(fbo, PixelRect{0, 0, texture->pixelsWide(), texture->pixelsHigh()}, false, out);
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

void RenderFrontEnd::releaseTexture(Texture2D* texture) {
    const uint32_t name = texture->gpu().name;
    // While another renderer is the current one, its context may be the current GL context: the
    // texture is only forgotten here, and its GL objects go with this renderer's context.
    const bool current = Renderer::isCurrent(this);
    if (current) {
        flush();  // a pending batch may sample it
        beforeWrite(name);
    }
    if (device_->deleteTexture(name, current) && current) rebind();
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
