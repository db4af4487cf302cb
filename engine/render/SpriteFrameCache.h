#pragma once
// Sprite frames by name, added one by one or from texture-atlas property lists (formats 0 to 3 of
// the usual atlas packers: metadata.format 0 = x/y/width/height/offsetX/offsetY/originalWidth/
// originalHeight numbers; 1 and 2 = "frame", "offset", "sourceSize" strings such as
// "{{x,y},{w,h}}", 2 with "rotated"; 3 = "textureRect", "spriteOffset", "spriteSourceSize",
// "textureRotated" and "aliases").
#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/render/SpriteFrame.h"

namespace vx {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // The atlas picture is metadata.textureFileName (next to the plist), else the plist's name with
    // ".png". False with one log line when the file is missing, malformed or its picture is.
    // A file already added is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has that name (or alias).
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    size_t count() const { return frames_.size(); }

    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames nobody but the cache holds.
    void removeUnusedSpriteFrames();

  private:
    friend class EngineContext;  // makes the one instance() gives
    static SpriteFrameCache* current_;
    bool addFromTree(const std::string& plist, const Value& root, Texture2D* texture);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::string> aliases_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
};

}  // namespace vx
