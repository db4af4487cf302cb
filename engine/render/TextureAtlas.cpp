/*
 * Gathers pictures onto shared page textures so that they can be drawn from a few large ones. A
 * picture is trimmed, cut out with a ring around it and queued; pack then gives the queue places
 * on pages, and takeUploads hands the renderer the pixels to copy there. Pictures hold their page,
 * while the lists here and on the pages are plain pointers, so forget must run when a texture
 * dies. compact empties sparse pages by queueing their pictures again, which takes effect at the
 * next pack.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/EngineService.h"
#include "engine/base/Log.h"

namespace vx {

namespace {

constexpr int kHeightStep = 16;  // page sides are rounded up to this

// Computed from the kept rectangle because the cut itself is given away on upload. Adding and
// subtracting must use this same figure, or a page's used pixels would drift.
size_t cutPixels(const AtlasPlace& p) {
    return size_t(p.kept.width + 2 * TextureAtlas::kRing) * size_t(p.kept.height + 2 * TextureAtlas::kRing);
}

}  // namespace

TextureAtlas* TextureAtlas::current_ = nullptr;

TextureAtlas& TextureAtlas::instance() {
    return engineService(current_, "texture atlas");
}

// The ring takes room on both sides, so a picture as wide as the page itself is refused.
bool TextureAtlas::accepts(int width, int height) const {
    return RectPacker::current() && width > 0 && height > 0 && width + 2 * kRing <= kPageWidth &&
           height + 2 * kRing <= kMaxPageHeight;
}

Texture2D* TextureAtlas::add(Image image, const std::string& key, const std::string& path) {
    if (image.empty()) return nullptr;
    const PixelRect kept = keptRect(image);
    Image cut = cutWithRing(image, kept, kRing);
    const int w = image.width, h = image.height;
    Texture2D* t = addCut(std::move(cut), kept, w, h, key, path);
    // A picture made in memory has nothing else to rebuild its page from.
    if (t && path.empty()) t->source_ = PictureSource::held(std::move(image));
    return t;
}

Texture2D* TextureAtlas::addCut(Image cut, PixelRect kept, int width, int height, const std::string& key,
                                const std::string& path, PictureCells cells) {
    // The cut must be exactly the kept rectangle plus the ring on each side, since later sizes and
    // positions are worked out from that.
    if (width <= 0 || height <= 0 || cut.width != kept.width + 2 * kRing ||
        cut.height != kept.height + 2 * kRing)
        return nullptr;
    Texture2D* t = Texture2D::make(width, height, key, PictureSource::file(path));
    if (cells.empty()) cells = classifyCells(cut, kept, kRing);
    // A picture with nothing to see through (a background, a photo): known, so a renderer can draw
    // it without blending. Its ring repeats its edge, so no texel drawn from is transparent either.
    const bool whole = kept.x == 0 && kept.y == 0 && kept.width == width && kept.height == height;
    // With cell kinds at hand it is enough that each is solid; without them the pixels are
    // scanned.
    const bool solid = cells.empty() ? everyPixelOpaque(cut)
                                     : std::all_of(cells.kinds.begin(), cells.kinds.end(),
                                                   [](uint8_t k) { return k == PictureCells::kSolid; });
    // A trimmed picture does not qualify even if its cut is opaque, because what was trimmed away
    // lies outside the kept rectangle.
    if (whole && solid) {
        t->seeThrough_ = PixelRect{};
        t->seeThroughKnown_ = true;
    }
    t->place_ = std::make_unique<AtlasPlace>();
    t->place_->kept = kept;
    t->place_->cells = std::move(cells);
    t->place_->cut = std::move(cut);
    // The queue does not hold the picture; if it is released before pack, forget takes it out.
    waiting_.push_back(t);
    return t;
}

// A page for a single picture gets no packing area. That missing area is how packShared and
// unplace know to leave such a page alone. A shared page needs a packer to be installed.
Texture2D* TextureAtlas::newPage(int width, int height, bool shared) {
    Texture2D* page =
        Texture2D::make(width, height, "atlas page " + std::to_string(++pagesMade_), PictureSource{});
    page->retain();  // held by this function's caller until a picture holds it
    page->page_ = std::make_unique<AtlasPage>();
    if (shared) page->page_->area = RectPacker::current()->newArea(width, height);
    pages_.push_back(page);
    return page;
}

// Enters the picture in both books, its own place and the page's. The upload count goes up because
// the cut is still waiting to be copied, and unplace and forget undo exactly these entries.
void TextureAtlas::place(Texture2D* picture, Texture2D* page, const PackRect& at) {
    AtlasPlace& p = *picture->place_;
    p.page = page;
    p.x = at.x;
    p.y = at.y;
    AtlasPage& book = *page->page_;
    book.pictures.push_back(picture);
    book.usedPixels += cutPixels(p);
    ++book.waitingUploads;
}

void TextureAtlas::pack() {
    if (waiting_.empty()) return;
    // The queue and its count of compacted pictures are taken over and reset together, since the
    // count describes the front of that same queue.
    std::vector<Texture2D*> todo = std::move(waiting_);
    const size_t compacted = std::min(compacted_, todo.size());
    waiting_.clear();
    compacted_ = 0;
    // The queue is already cleared here, so these pictures stay without a page and the warning is
    // not repeated for them.
    if (!RectPacker::current()) {
        logWarn("TextureAtlas: no rectangle packer installed; %zu pictures are not drawn", todo.size());
        return;
    }
    std::vector<Texture2D*> requested = std::move(requested_);
    requested_.clear();
    std::vector<Texture2D*> tight(todo.begin(), todo.begin() + long(compacted)), shared;
    for (size_t i = compacted; i < todo.size(); ++i) {
        Texture2D* picture = todo[i];
        const Image& cut = picture->place_->cut;
        // A picture this large gets a page of just its size, with its cut at the origin.
        if (size_t(cut.width) * size_t(cut.height) > size_t(kOwnPagePixels)) {
            Texture2D* page = newPage(cut.width, cut.height, false);
            place(picture, page, PackRect{});
            page->release();  // its picture holds it now
        } else {
            shared.push_back(picture);
        }
    }
    // Pictures from compaction are packed apart from newly loaded ones, on pages trimmed to what
    // they use.
    if (!tight.empty()) packShared(tight, true);
    if (shared.empty()) return;
    // A scene's pictures: those it shares with earlier scenes join them on its pages.
    std::vector<Texture2D*> moved;
    // Judged on the new pictures alone, before the requested ones are added. A few late pictures
    // do not cause earlier ones to move.
    if (!isFew(shared))
        for (Texture2D* picture : requested) {
            RefPtr<Texture2D> old = picture->place_->page;  // kept until the move is done
            // Fails for a picture on a page of its own, or one whose pixels cannot be read again;
            // it then stays where it is.
            if (unplace(picture)) {
                shared.push_back(picture);
                moved.push_back(picture);
            }
        }
    packShared(shared, false);
    // Marks the pages that received pictures which already had a place elsewhere. The page is
    // checked because a picture that found no room has none.
    for (Texture2D* picture : moved)
        if (picture->place_->page) picture->place_->page->page_->tookDrawnPictures = true;
}

size_t TextureAtlas::waitingBytes() const {
    size_t bytes = 0;
    for (const Texture2D* p : waiting_) bytes += p->place_->cut.byteSize();
    return bytes;
}

// Few means less than a sixteenth of a full page's area, rings included.
bool TextureAtlas::isFew(const std::vector<Texture2D*>& pictures) {
    size_t pixels = 0;
    for (const Texture2D* p : pictures)
        pixels += size_t(p->place_->cut.width) * size_t(p->place_->cut.height);
    return pixels < size_t(kPageWidth) * size_t(kMaxPageHeight) / 16;
}

void TextureAtlas::packShared(std::vector<Texture2D*>& pictures, bool tight) {
    const auto packer = RectPacker::current();
    std::vector<PackRect> rects(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The id is the index into pictures, so a packed rectangle finds its texture.
        rects[i].id = int(i);
        rects[i].width = pictures[i]->place_->cut.width;
        rects[i].height = pictures[i]->place_->cut.height;
    }
    auto placeAll = [&](Texture2D* page) {
        for (PackRect& r : rects)
            if (r.packed && r.id >= 0) {
                place(pictures[size_t(r.id)], page, r);
                // Packed rectangles stay in the list for the following pages; the -1 keeps them
                // from being placed a second time.
                r.id = -1;  // placed
            }
    };
    auto left = [&] {
        return std::any_of(rects.begin(), rects.end(), [](const PackRect& r) { return !r.packed; });
    };
    // A few pictures loaded later go where the shared pages have room, newest first. A scene's
    // pictures (or a compaction's) get pages of their own, as tall as they take (found by a trial
    // in a full page) and an eighth more, so pages do not mix scenes and go with them; a few
    // pictures that found no room get a page just their size: room kept for pictures that may
    // never come costs more than the draw call a later page may add.
    const bool few = !tight && isFew(pictures);
    // Pages made for a scene are tried before the others, and newest first within each group,
    // since new pages are appended to the list.
    if (few)
        for (const bool scenePages : {true, false})
            for (auto it = pages_.rbegin(); it != pages_.rend() && left(); ++it)
                if ((*it)->page_->area && (*it)->page_->forScene == scenePages) {
                    (*it)->page_->area->pack(rects);
                    placeAll(*it);
                }
    const int width = few ? kPageWidth / 2 : kPageWidth;
    while (left()) {
        // Packs a copy, so the trial shows the height and width needed without settling anything
        // in rects.
        std::vector<PackRect> trial = rects;
        packer->newArea(width, kMaxPageHeight)->pack(trial);
        int usedHeight = 0, usedWidth = 0;
        for (size_t i = 0; i < trial.size(); ++i)
            if (trial[i].packed && !rects[i].packed) {
                usedHeight = std::max(usedHeight, trial[i].y + trial[i].height);
                usedWidth = std::max(usedWidth, trial[i].x + trial[i].width);
            }
        // Nothing more fits even an empty page, so another round would make no progress; what is
        // left stays without a page.
        if (usedHeight == 0) {
            logError("TextureAtlas: a picture does not fit an empty page");
            break;
        }
        // Rounds up to the next multiple of 16: 33 becomes 48, 32 stays 32.
        auto step = [](int v) { return (v + kHeightStep - 1) / kHeightStep * kHeightStep; };
        const bool exact = tight || few;
        const int pageWidth = exact ? step(usedWidth) : width;
        // With 400 rows used, an exact page is 400 high. A scene's page adds an eighth, 450, and
        // is rounded to 464. The page limit caps both.
        const int pageHeight =
            std::min(kMaxPageHeight, step(exact ? usedHeight : usedHeight + usedHeight / 8));
        Texture2D* page = newPage(pageWidth, pageHeight, true);
        page->page_->forScene = !tight && !few;
        // The real packing, into the page's final size. Whatever does not fit goes round the loop
        // again.
        page->page_->area->pack(rects);
        placeAll(page);
        page->release();  // its pictures hold it now
    }
}

// With all false, hands over just the cuts not yet given out; with all true, every picture on the
// page, as needed when the GPU copy has to be built anew.
std::vector<TexturePart> TextureAtlas::takeUploads(Texture2D* page, bool all) {
    std::vector<TexturePart> out;
    AtlasPage* book = page ? page->page_.get() : nullptr;
    if (!book || (!all && book->waitingUploads == 0)) return out;
    out.reserve(all ? book->pictures.size() : book->waitingUploads);
    for (Texture2D* picture : book->pictures) {
        AtlasPlace& p = *picture->place_;
        TexturePart u;
        u.x = p.x;
        u.y = p.y;
        if (!p.cut.empty()) {
            // The cut is moved out and then reset, since an empty cut is the sign that the picture
            // was handed over.
            u.pixels = std::move(p.cut);
            p.cut = Image{};
        } else if (all) {
            // Handed over earlier, so the cut is made again from the picture's source with the
            // same kept rectangle and ring, and fits the same spot.
            Image whole;
            if (!picture->readPixels(whole)) continue;  // logged; its part of the page stays empty
            u.pixels = cutWithRing(whole, p.kept, kRing);
        } else {
            continue;
        }
        out.push_back(std::move(u));
        if (!all) --book->waitingUploads;
    }
    if (all) book->waitingUploads = 0;
    return out;
}

// Takes a picture off a shared page with its cut ready for a new place. The page's area is not
// told of the gap; only the used pixels fall, which is what compact looks at.
bool TextureAtlas::unplace(Texture2D* picture) {
    AtlasPlace& p = *picture->place_;
    if (!p.page || !p.page->page_->area) return false;
    // The pixels are fetched before any bookkeeping changes, so a failed read leaves the picture
    // properly placed.
    if (p.cut.empty()) {
        Image whole;
        if (!picture->readPixels(whole)) return false;  // logged; it stays where it is
        p.cut = cutWithRing(whole, p.kept, kRing);
    } else {
        // The cut was still counted as waiting on this page; place will count it again on the next
        // one.
        --p.page->page_->waitingUploads;
    }
    AtlasPage& book = *p.page->page_;
    book.pictures.erase(std::find(book.pictures.begin(), book.pictures.end(), picture));
    book.usedPixels -= cutPixels(p);
    // Cleared last, because this may let go of the page and with it the book used above.
    p.page = nullptr;
    return true;
}

// Notes a picture that already has a page, once, so that the next pack can move it beside a new
// scene's pictures. Pictures still in the queue are packed anyway and are ignored.
void TextureAtlas::requested(Texture2D* picture) {
    if (picture && picture->place_ && picture->place_->page &&
        std::find(requested_.begin(), requested_.end(), picture) == requested_.end())
        requested_.push_back(picture);
}

void TextureAtlas::compact() {
    // Collected first, because emptying a page can destroy it, and forget then changes pages_
    // during the walk.
    std::vector<Texture2D*> emptied;
    for (Texture2D* page : pages_) {
        const AtlasPage& book = *page->page_;
        const size_t area = size_t(page->pixelsWide()) * size_t(page->pixelsHigh());
        // Less than a quarter used: a 1024 x 1024 page qualifies below 262144 pixels.
        if (book.usedPixels * 4 < area) emptied.push_back(page);
    }
    for (Texture2D* page : emptied) {
        RefPtr<Texture2D> keep(page);  // until its last picture has left
        // A copy, since unplace erases from the page's own list.
        const std::vector<Texture2D*> pictures = page->page_->pictures;
        for (Texture2D* picture : pictures)
            if (unplace(picture)) waiting_.insert(waiting_.begin() + long(compacted_++), picture);
    }
}

size_t TextureAtlas::pageBytes() const {
    size_t total = 0;
    for (const Texture2D* page : pages_) total += size_t(page->pixelsWide()) * size_t(page->pixelsHigh()) * 4;
    return total;
}

void TextureAtlas::forget(Texture2D* texture) {
    // A page dies once no picture holds it, so there are no places left to undo.
    if (texture->page_) {
        pages_.erase(std::remove(pages_.begin(), pages_.end(), texture), pages_.end());
        return;
    }
    requested_.erase(std::remove(requested_.begin(), requested_.end(), texture), requested_.end());
    auto waiting = std::find(waiting_.begin(), waiting_.end(), texture);
    if (waiting != waiting_.end()) {
        // Losing an entry from the compacted front shortens that front: with 3 compacted, removing
        // index 1 leaves 2. Otherwise pack would count a new picture as compacted.
        if (size_t(waiting - waiting_.begin()) < compacted_) --compacted_;
        waiting_.erase(waiting);
    }
    AtlasPlace* p = texture->place_.get();
    if (!p || !p->page) return;
    AtlasPage& book = *p->page->page_;
    auto it = std::find(book.pictures.begin(), book.pictures.end(), texture);
    if (it == book.pictures.end()) return;
    book.pictures.erase(it);
    book.usedPixels -= cutPixels(*p);
    // A cut still present means its upload was counted and will not happen now.
    if (!p->cut.empty() && book.waitingUploads > 0) --book.waitingUploads;
}

}  // namespace vx
