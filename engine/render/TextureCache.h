#pragma once
// Textures by file name, decoded once and shared. The cache holds one reference to each; a
// texture only the cache holds is "unused".
//
// A file's way, top to bottom and each step once: its name is found (FileSystem); its picture is
// read in the form the renderer wants (Renderer::hasGpu, asked once): taken from the prefetcher
// when it was read ahead so, else measured (no GPU: only the size is ever used) or decoded here;
// then its texture is made: on an atlas page (TextureAtlas) where it fits one, else a texture of
// its own. Each picture has its own texture object under its file name either way.
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/render/Texture2D.h"

namespace vx {

class TextureCache {
  public:
    static TextureCache& instance();

    // The texture of an image file found through the FileSystem search paths; decoded on the first
    // request, then reused. Null when the file is missing or corrupt (one log line says which).
    Texture2D* addImage(const std::string& file);
    // Starts decoding these files' pictures in the background (ImagePrefetcher), so the scene that
    // loads them next finds them decoded (those cached already are left out); cancelPrefetch drops
    // what was not taken.
    void prefetch(const std::vector<std::string>& files);
    void cancelPrefetch();
    // A picture made in memory (an embedded particle texture), cached under `key`; an existing
    // texture under that key is returned as is.
    Texture2D* addImage(Image image, const std::string& key);
    // The cached texture for a file name or key, or null; never loads.
    Texture2D* textureForKey(const std::string& key) const;

    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    // The same without a log line, then atlas pages left mostly empty are compacted: what the
    // engine does after every scene change, so the pictures only an earlier scene used go.
    void purgeUnused();
    // Lets the unused pictures on atlas pages of their own go, with their pages: a picture that
    // large is megabytes a phone should not hold for a node that may never show it again (the
    // salon's hair pictures take turns); asked for again, it is read from its file again. Pictures
    // on shared pages stay until the scene changes, as their room on the page would not be freed.
    void releaseIdleLargePictures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);

    // Writes one line per texture and a total to the log.
    void dumpCachedTextureInfo() const;
    size_t totalBytes() const;
    size_t count() const { return textures_.size(); }

  private:
    friend class EngineContext;  // makes the one instance() gives
    static TextureCache* current_;
    std::string keyFor(const std::string& name) const;
    // A picture as makeTexture takes it: the prefetcher's (cut with a ring, or only measured), or
    // read whole (ring kWhole, the picture in `cut`).
    static constexpr int kWhole = -2;
    // A file's picture read here: only measured when nothing is drawn from pixels (`drawn` false),
    // else decoded whole. False when it cannot be (logged).
    static bool readPicture(const std::string& file, bool drawn, ImagePrefetcher::Picture& out);
    // The texture of a picture, `key` the name it was asked for, `path` the file it was read from
    // ("" for a picture made in memory): on an atlas page when the atlas takes it, else a texture of
    // its own; without a GPU (`drawn` false) a file's only knows its size.
    static Texture2D* makeTexture(ImagePrefetcher::Picture picture, const std::string& key,
                                  const std::string& path, bool drawn);
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace vx
