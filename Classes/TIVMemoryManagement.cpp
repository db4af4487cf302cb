#include "TIVMemoryManagement.h"

#include "engine/render/TextureCache.h"

void TIVMemoryManagement::releaseAllImageCatch() {
    vx::TextureCache::instance().removeAllTextures();
}

void TIVMemoryManagement::releaseUnusedImageCatch() {
    vx::TextureCache::instance().removeUnusedTextures();
}

void TIVMemoryManagement::releaseImageCatchForName(const char* file) {
    if (file) vx::TextureCache::instance().removeTextureForKey(file);
}

void TIVMemoryManagement::fetchImageCatchMemory() {
    vx::TextureCache::instance().dumpCachedTextureInfo();
}
