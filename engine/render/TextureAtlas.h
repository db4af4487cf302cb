#pragma once
// Pictures packed into shared pages, so a scene draws from a few textures in a few draw calls and
// the GPU holds no empty margins. Each picture keeps a texture object of its own (size, key, file)
// through which sprites, dumps and hit boxes see what they would see without atlases; the renderer
// draws it from its page (AtlasMapping maps the coordinates and cuts away the empty margins).
//
// Pictures added while a scene is built wait and are packed together the first time one of them is
// drawn (the renderer front end calls pack()), so pages fill scene by scene and are as tall as what they
// hold, with an eighth more room for the pictures loaded later. Those go where a scene's page has
// room (the newest first), else where a page of later pictures has, else onto a page just their
// size. Pictures a scene shares with the one before move onto the new scene's pages. Large pictures
// get pages of their own, their kept part's size. A page goes with its last picture; after a scene change,
// pages left mostly empty give their pictures up to be packed anew (compact()). After a lost context a page
// is rebuilt from its pictures' files, or from the pixels a picture made in memory keeps. Which rectangles go
// where is the installed RectPacker's business; with none installed nothing is packed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/platform/ImageTrim.h"
#include "engine/platform/RectPacker.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace vx {

// A picture on a page (Texture2D::atlasPlace): `kept` is the part of it with pixels (every byte
// outside is zero), in the picture's pixels from its top-left; the page holds that part with a ring
// of TextureAtlas::kRing pixels round it (`cut`, until the page's GPU copy has it) with the cut's
// top-left at (x, y). `page` is null while the picture waits for the next pack.
struct AtlasPlace {
    PixelRect kept;
    PictureCells cells;  // a large picture's (none for a small one)
    RefPtr<Texture2D> page;
    int x = 0, y = 0;
    Image cut;
};

// A page (Texture2D::atlasPage): the pictures placed on it.
struct AtlasPage {
    std::unique_ptr<RectPacker::Area> area;  // null on a page of one picture
    std::vector<Texture2D*> pictures;        // on the page; each leaves the list as it goes
    size_t usedPixels = 0;                   // of the pictures' cuts still on it
    size_t waitingUploads = 0;               // pictures whose cut the GPU copy does not have yet
    bool forScene = false;                   // a scene's page, with room for what it loads later
    bool tookDrawnPictures = false;          // pictures moved here from pages being drawn from
};

class TextureAtlas {
  public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kMaxPageHeight = 2048;
    // Pixels of ring round each picture's kept part: linear filtering reads at most half a texel
    // beyond the part drawn, which lies inside it.
    static constexpr int kRing = 1;
    // A picture whose cut has more pixels than this gets a page of its own, exactly its size:
    // packed with others it would leave more of a page empty than it saves.
    static constexpr int kOwnPagePixels = 512 * 512;

    static TextureAtlas& instance();

    // Whether a picture of that size, to be drawn from its pixels, goes into a page: a packer is
    // installed and the picture (cut with its ring) fits a page. Sized without knowing the kept
    // part, so the answer never depends on the pixels.
    bool accepts(int width, int height) const;
    // A texture for the picture, packed at the next pack(); autoreleased. `path` is the file it
    // was read from ("" for a picture made in memory, which keeps its pixels to rebuild its page).
    Texture2D* add(Image image, const std::string& key, const std::string& path);
    // The same for a picture already cut (keptRect and cutWithRing with kRing, done ahead).
    // `cells`, classifyCells of the cut when done ahead, are worked out here otherwise.
    Texture2D* addCut(Image cut, PixelRect kept, int width, int height, const std::string& key,
                      const std::string& path, PictureCells cells = {});

    // A picture already packed was asked for again (the texture cache had it). When the next pack
    // is a scene's, the picture moves onto that scene's pages, so the scene draws from its own.
    void requested(Texture2D* picture);
    // Packs every waiting picture (see the top of the file).
    void pack();
    // The cuts of `page` its GPU copy does not have yet, or every picture's cut when `all` (a new
    // GPU copy), read again from the picture's file where the cut was let go. The caller puts them
    // on the GPU: the pictures let their cuts go.
    std::vector<TexturePart> takeUploads(Texture2D* page, bool all);
    // Whether pictures wait to be packed.
    bool hasWaiting() const { return !waiting_.empty(); }
    // Bytes of the waiting pictures' cuts: about what a page of them will hold.
    size_t waitingBytes() const;
    // Pages whose pictures now cover less than a quarter of them give those pictures up to be
    // packed anew, tightly (read again from their files), so no page is kept for a few pictures one
    // scene shares with the next. The engine calls it after every scene change.
    void compact();

    size_t pageCount() const { return pages_.size(); }
    const std::vector<Texture2D*>& pages() const { return pages_; }
    size_t pageBytes() const;
    // Called by a picture or a page as it goes.
    void forget(Texture2D* texture);

  private:
    friend class EngineContext;  // makes the one instance() gives
    static TextureAtlas* current_;
    TextureAtlas() = default;
    Texture2D* newPage(int width, int height, bool shared);
    void place(Texture2D* picture, Texture2D* page, const PackRect& at);
    // Takes a picture off its shared page to be packed again (its cut read again if it was let go);
    // false when it cannot be read any more (logged): it stays where it is.
    bool unplace(Texture2D* picture);
    void packShared(std::vector<Texture2D*>& pictures, bool tight);
    // Whether pictures are a few loaded later rather than a scene's.
    static bool isFew(const std::vector<Texture2D*>& pictures);

    std::vector<Texture2D*> pages_;      // alive, oldest first (each leaves as it goes)
    std::vector<Texture2D*> waiting_;    // added, not packed yet (each leaves as it goes)
    std::vector<Texture2D*> requested_;  // packed before, asked for since the last pack
    size_t compacted_ = 0;               // the first waiting pictures came from compact()
    int pagesMade_ = 0;
};

}  // namespace vx
