#pragma once
// The engine's texture cache, for scenes that want to free image memory.
class TIVMemoryManagement {
  public:
    static void releaseAllImageCatch();
    // Drops the textures that nothing but the cache holds.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const char* file);
    // Writes the cached textures and their memory use to the log.
    static void fetchImageCatchMemory();
};
