/*
 * Forwards static calls to the one shared texture cache and keeps no state of its own, so each
 * call affects the images of every scene using that cache.
 */
#include "TIVMemoryManagement.h"

#include "engine/render/TextureCache.h"

void TIVMemoryManagement::releaseAllImageCatch() {
    vx::TextureCache::instance().removeAllTextures();
}

void TIVMemoryManagement::releaseUnusedImageCatch() {
    vx::TextureCache::instance().removeUnusedTextures();
}

// The name serves as the cache key; null leaves the cache untouched.
void TIVMemoryManagement::releaseImageCatchForName(const char* file) {
    if (file) vx::TextureCache::instance().removeTextureForKey(file);
}

void TIVMemoryManagement::fetchImageCatchMemory() {
    vx::TextureCache::instance().dumpCachedTextureInfo();
}

void TIVMemoryManagement::prefetchImages(const std::vector<std::string>& files) {
    vx::TextureCache::instance().prefetch(files);
}

void TIVMemoryManagement::cancelPrefetch() {
    vx::TextureCache::instance().cancelPrefetch();
}
