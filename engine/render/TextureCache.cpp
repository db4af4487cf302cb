#include "engine/render/TextureCache.h"

#include "engine/base/EngineService.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FreedMemory.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace vx {

TextureCache* TextureCache::current_ = nullptr;

TextureCache& TextureCache::instance() {
    return engineService(current_, "texture cache");
}

// Files are cached by full path, so two spellings of one file share a texture; names that
// resolve to nothing (in-memory keys) are used as they are.
std::string TextureCache::keyFor(const std::string& name) const {
    std::string full = FileSystem::instance().findFile(name);
    return full.empty() ? name : full;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) {
        logWarn("TextureCache: empty image file name");
        return nullptr;
    }
    const std::string key = keyFor(file);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        TextureAtlas::instance().requested(it->second.get());
        return it->second.get();
    }
    // Top to bottom: the picture, read once in the form the renderer wants (taken from the
    // prefetcher when it was read ahead so, else from the file), then its texture.
    const bool drawn = Renderer::current().hasGpu();
    ImagePrefetcher::Picture picture;
    // A picture measured ahead for a renderer that never draws is no use to one that does.
    if (ImagePrefetcher::instance().take(key, picture) && (picture.ring >= 0 || !drawn)) {
        if (!picture.decoded) {
            logUndecodable(file.c_str(), picture.error);  // what loading it here would have said
            return nullptr;
        }
    } else if (!readPicture(file, drawn, picture)) {
        return nullptr;  // logged why
    }
    Texture2D* tex = makeTexture(std::move(picture), file, key, drawn);
    if (!tex) return nullptr;
    textures_[key] = tex;
    return tex;
}

bool TextureCache::readPicture(const std::string& file, bool drawn, ImagePrefetcher::Picture& out) {
    out.decoded = true;
    if (!drawn) {
        // Nothing is ever drawn from a file's pixels without a GPU: the file is read through as
        // for decoding (a damaged one is told the same way), and only its size kept.
        out.ring = ImagePrefetcher::kSizeOnly;
        return measureImageFile(file, out.width, out.height);
    }
    Image image;
    if (!loadImageFile(file, image)) return false;
    out.width = image.width;
    out.height = image.height;
    out.ring = kWhole;
    out.cut = std::move(image);
    return true;
}

Texture2D* TextureCache::makeTexture(ImagePrefetcher::Picture picture, const std::string& key,
                                     const std::string& path, bool drawn) {
    // Without a GPU a file's size is all that is needed, and a renderer with one made later reads
    // the file again; a picture made in memory keeps its pixels, as nothing else has them.
    if (!drawn && !path.empty()) return Texture2D::createFromFile(picture.width, picture.height, key, path);
    TextureAtlas& atlas = TextureAtlas::instance();
    if (drawn && atlas.accepts(picture.width, picture.height)) {
        if (picture.ring == kWhole) return atlas.add(std::move(picture.cut), key, path);
        if (picture.ring == TextureAtlas::kRing)
            return atlas.addCut(std::move(picture.cut), picture.kept, picture.width, picture.height, key,
                                path, std::move(picture.cells));
    }
    Image whole = picture.ring == kWhole
                      ? std::move(picture.cut)
                      : uncut(picture.cut, picture.kept, picture.ring, picture.width, picture.height);
    return path.empty() ? Texture2D::createWithImage(std::move(whole), key)
                        : Texture2D::createFromFile(std::move(whole), key, path);
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    // What is cached already would be decoded for nothing: the next scene takes the cached one.
    std::vector<std::string> wanted;
    for (const std::string& f : files) {
        const std::string full = FileSystem::instance().findFileAhead(f);
        if (!textures_.count(full.empty() ? f : full)) wanted.push_back(f);
    }
    // Without a GPU only the sizes are wanted (see addImage).
    const int ring = Renderer::current().hasGpu() ? TextureAtlas::kRing : ImagePrefetcher::kSizeOnly;
    ImagePrefetcher::instance().prefetch(wanted, ring);
}

void TextureCache::cancelPrefetch() {
    ImagePrefetcher::instance().cancel();
}

Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    if (image.empty()) return nullptr;
    ImagePrefetcher::Picture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.ring = kWhole;
    picture.cut = std::move(image);
    Texture2D* tex = makeTexture(std::move(picture), key, "", Renderer::current().hasGpu());
    if (!tex) return nullptr;
    textures_[key] = tex;
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(keyFor(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // One reference is ours; an autoreleased texture nobody retained is unused as well.
        if (it->second->referenceCount() == 1) {
            logDebug("TextureCache: removing unused texture %s", it->second->key().c_str());
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) == 0) textures_.erase(keyFor(key));
}

void TextureCache::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->referenceCount() == 1 ? textures_.erase(it) : std::next(it);
    TextureAtlas::instance().compact();
}

void TextureCache::releaseIdleLargePictures() {
    bool released = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        const AtlasPlace* p = it->second->atlasPlace();
        const bool ownPage = p && p->page && !p->page->atlasPage()->area;
        const bool idle = ownPage && it->second->referenceCount() == 1;
        released = released || idle;
        it = idle ? textures_.erase(it) : std::next(it);
    }
    if (released) FreedMemory::giveBackSoon();
}

size_t TextureCache::totalBytes() const {
    // Pictures on atlas pages have no storage of their own; the pages' is counted once.
    size_t total = TextureAtlas::instance().pageBytes();
    for (const auto& [key, tex] : textures_) total += tex->byteSize();
    return total;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (const auto& [key, tex] : textures_) {
        logInfo("TextureCache: \"%s\" rc=%u %dx%d => %zu KB", tex->key().c_str(), tex->referenceCount(),
                tex->pixelsWide(), tex->pixelsHigh(), tex->byteSize() / 1024);
    }
    const TextureAtlas& atlas = TextureAtlas::instance();
    for (const Texture2D* page : atlas.pages())
        logInfo(
            "TextureCache: \"%s\" %dx%d, %zu pictures covering %.0f %% => %zu KB", page->key().c_str(),
            page->pixelsWide(), page->pixelsHigh(), page->atlasPage()->pictures.size(),
            100.0 * double(page->atlasPage()->usedPixels) / (double(page->pixelsWide()) * page->pixelsHigh()),
            page->byteSize() / 1024);
    for (const Texture2D* page : atlas.pages())
        for (const Texture2D* picture : page->atlasPage()->pictures)
            logDebug("TextureCache:   on \"%s\": \"%s\" rc=%u", page->key().c_str(), picture->key().c_str(),
                     picture->referenceCount());
    const size_t total = totalBytes();
    logInfo("TextureCache: %zu textures, %zu KB (%.2f MB)", textures_.size(), total / 1024,
            double(total) / (1024.0 * 1024.0));
}

}  // namespace vx
