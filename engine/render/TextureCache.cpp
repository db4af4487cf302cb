#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"

namespace vx {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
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
    if (it != textures_.end()) return it->second.get();
    Image image;
    if (!loadImageFile(file, image)) return nullptr;  // loadImageFile logged why
    Texture2D* tex = Texture2D::createFromFile(std::move(image), file, key);
    if (!tex) return nullptr;
    // Without a GPU nothing is ever drawn from the pixels: the size is all the null renderer needs,
    // and a GL renderer made later reads the file again.
    if (Renderer::current().isNull()) tex->dropPixels();
    textures_[key] = tex;
    return tex;
}

Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    Texture2D* tex = Texture2D::createWithImage(std::move(image), key);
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

size_t TextureCache::totalBytes() const {
    size_t total = 0;
    for (const auto& [key, tex] : textures_) total += tex->byteSize();
    return total;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (const auto& [key, tex] : textures_) {
        logInfo("TextureCache: \"%s\" rc=%u %dx%d => %zu KB", tex->key().c_str(), tex->referenceCount(),
                tex->pixelsWide(), tex->pixelsHigh(), tex->byteSize() / 1024);
    }
    const size_t total = totalBytes();
    logInfo("TextureCache: %zu textures, %zu KB (%.2f MB)", textures_.size(), total / 1024,
            double(total) / (1024.0 * 1024.0));
}

}  // namespace vx
