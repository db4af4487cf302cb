#pragma once
// The engine's texture cache, for scenes that want to free image memory or have pictures decoded
// ahead of the scene that shows them.
#include <string>
#include <vector>

class TIVMemoryManagement {
  public:
    static void releaseAllImageCatch();
    // Drops the textures that nothing but the cache holds.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const char* file);
    // Writes the cached textures and their memory use to the log.
    static void fetchImageCatchMemory();
    // Has these pictures decoded in the background, for a scene about to load them; cancelPrefetch
    // drops what nobody took.
    static void prefetchImages(const std::vector<std::string>& files);
    static void cancelPrefetch();
};
