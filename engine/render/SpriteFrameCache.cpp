/*
 * Turns texture-atlas property lists into named sprite frames and looks them up by name or alias.
 * A list is parsed, its texture is found or taken from the caller, and addFromTree then builds a
 * frame for every entry with a usable rect. Three maps share the state: frames by name, alias to
 * frame name, and the frame names each list brought. An entry in that last map also marks the list
 * as added, so it has to go before the same list can be read again.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/EngineService.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PlistParser.h"
#include "engine/render/TextureCache.h"

namespace vx {

namespace {

// "{1,2}" or "{{1,2},{3,4}}": the numbers in order.
std::vector<float> numbersIn(const std::string& s) {
    // Scans for anything that can start a number and skips the rest, so braces, commas and spaces
    // need no checking: "{{2,3},{40,50}}" gives 2, 3, 40, 50.
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot is no number and leaves end at p; without this step the loop
            // would never move on.
            if (end == p) {
                ++p;
                continue;
            }
            // An overflowing number such as "1e999" is stored as 0 rather than dropped, so the
            // numbers after it keep their positions.
            out.push_back(std::isfinite(v) ? v : 0.0f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// Fewer than two numbers, as in an empty string, give the default point instead of an error.
Vec2 pointFrom(const std::string& s) {
    auto n = numbersIn(s);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}
Size sizeFrom(const std::string& s) {
    auto n = numbersIn(s);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}
// Leaves r untouched when there are fewer than four numbers; the caller then skips the frame.
bool rectFrom(const std::string& s, Rect& r) {
    auto n = numbersIn(s);
    if (n.size() < 4) return false;
    r = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Keeps the slash so a file name can be appended directly: "ui/hero.plist" gives "ui/", and
// "hero.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::current_ = nullptr;

SpriteFrameCache& SpriteFrameCache::instance() {
    return engineService(current_, "sprite frame cache");
}

// A frame already under this name is replaced. The name is not noted under any list.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
}

// Frame names win over aliases. An alias is followed one step, and one whose frame has been
// removed gives null.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    auto al = aliases_.find(name);
    if (al == aliases_.end()) return nullptr;
    it = frames_.find(al->second);
    return it == frames_.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The path as written is the key, so the same list under another spelling is read again.
    if (framesOfFile_.count(plist)) return true;
    Value root;
    if (!PlistParser::parseFile(plist, root)) return false;  // logged
    std::string textureName = root["metadata"]["textureFileName"].asString();
    if (textureName.empty()) textureName = root["metadata"]["realTextureFileName"].asString();
    std::string texturePath;
    auto& fs = FileSystem::instance();
    if (!textureName.empty()) {
        // The directory comes from where the list was found, not from the name asked for, since
        // the search paths may have led elsewhere.
        const std::string dir = directoryOf(fs.findFile(plist));
        // The picture is looked for beside the list first: for "ui/hero.plist" naming "a.png" that
        // is "ui/a.png". If nothing is there, the name goes to the texture cache as it stands.
        texturePath = (!dir.empty() && textureName[0] != '/' && !fs.findFile(dir + textureName).empty())
                          ? dir + textureName
                          : textureName;
    } else {
        texturePath = plist;
        auto dot = texturePath.rfind('.');
        // Cuts the extension only when the dot is in the last path component: "ui/hero.plist"
        // becomes "ui/hero.png", while "ui.v2/hero" keeps its directory and becomes
        // "ui.v2/hero.png".
        if (dot != std::string::npos && texturePath.find('/', dot) == std::string::npos)
            texturePath.resize(dot);
        texturePath += ".png";
    }
    Texture2D* texture = TextureCache::instance().addImage(texturePath);
    if (!texture) {
        logWarn("SpriteFrameCache: no atlas picture for \"%s\"", plist.c_str());
        return false;
    }
    return addFromTree(plist, root, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture2D* texture = TextureCache::instance().addImage(textureFile);
    if (!texture) {
        logWarn("SpriteFrameCache: no atlas picture \"%s\" for \"%s\"", textureFile.c_str(), plist.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // Checked before the texture, so a list added earlier succeeds and keeps the texture its
    // frames already have.
    if (framesOfFile_.count(plist)) return true;
    if (!texture) return false;
    Value root;
    if (!PlistParser::parseFile(plist, root)) return false;
    return addFromTree(plist, root, texture);
}

bool SpriteFrameCache::addFromTree(const std::string& plist, const Value& root, Texture2D* texture) {
    const Value& frames = root["frames"];
    if (frames.type() != Value::Type::Dictionary) {
        logWarn("SpriteFrameCache: \"%s\" has no frames dictionary", plist.c_str());
        return false;
    }
    const int format = root["metadata"]["format"].asInt(0);
    if (format < 0 || format > 3) {
        logWarn("SpriteFrameCache: \"%s\" has unsupported format %d", plist.c_str(), format);
        return false;
    }
    // The entry is made after the checks above, so a rejected list can be tried again. From here
    // on the list counts as added, even if no frame in it proves usable.
    std::set<std::string>& names = framesOfFile_[plist];
    unsigned skipped = 0;
    for (const auto& [name, f] : frames.asDictionary()) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        bool ok = true;
        if (format == 0) {
            rect = Rect(f["x"].asFloat(), f["y"].asFloat(), f["width"].asFloat(), f["height"].asFloat());
            offset = Vec2(f["offsetX"].asFloat(), f["offsetY"].asFloat());
            // The original size may be written with a negative sign; only its magnitude is used.
            original =
                Size(std::fabs(f["originalWidth"].asFloat()), std::fabs(f["originalHeight"].asFloat()));
        } else if (format == 1 || format == 2) {
            ok = rectFrom(f["frame"].asString(), rect);
            if (format == 2) rotated = f["rotated"].asBool();
            offset = pointFrom(f["offset"].asString());
            original = sizeFrom(f["sourceSize"].asString());
        } else {
            ok = rectFrom(f["textureRect"].asString(), rect);
            rotated = f["textureRotated"].asBool();
            offset = pointFrom(f["spriteOffset"].asString());
            original = sizeFrom(f["spriteSourceSize"].asString());
            for (const Value& alias : f["aliases"].asArray()) {
                if (!alias.asString().empty()) aliases_[alias.asString()] = name;
            }
        }
        // A zero width or height passes; negative ones and unreadable rects are counted and
        // reported once after the loop.
        if (!ok || rect.size.width < 0 || rect.size.height < 0) {
            ++skipped;
            continue;
        }
        // Without a usable original size the frame is taken as untrimmed, with the rect's size as
        // the full one.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        // The new frame is autoreleased; the map's reference is what keeps it. A frame of the same
        // name from another list is replaced.
        frames_[name] = frame;
        names.insert(name);
    }
    if (skipped)
        logWarn("SpriteFrameCache: \"%s\": %u frame(s) without a usable rect skipped", plist.c_str(),
                skipped);
    return true;
}

// The three maps are emptied together, so every list can be read again afterwards.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    aliases_.clear();
    framesOfFile_.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The name is tried as a frame name first, and as an alias only when no such frame exists. In
    // that case the frame behind the alias goes too.
    if (frames_.erase(name) == 0) {
        auto al = aliases_.find(name);
        if (al != aliases_.end()) {
            frames_.erase(al->second);
            aliases_.erase(al);
        }
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(plist);
    if (it == framesOfFile_.end()) return;
    // Frames are erased by name, whoever stored them last. Sprites that hold a frame keep it
    // alive.
    for (const auto& name : it->second) frames_.erase(name);
    framesOfFile_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the map's own reference. erase returns the next position, which keeps
        // the walk valid.
        if (it->second->referenceCount() == 1)
            it = frames_.erase(it);
        else
            ++it;
    }
}

}  // namespace vx
