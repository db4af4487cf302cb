/*
 * Turns a font name into a file path and draws text with that font, going over to one default font
 * when the name finds no file or its file will not render. renderText resolves the name first,
 * then hands the path to the current rasterizer. The default path and the set of problems already
 * logged are static, so every call shares them.
 */
#include "engine/render/font/FontLibrary.h"

#include <sys/stat.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace vx {

namespace {

std::string& defaultPath() {
    static std::string p = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return p;
}
// Holds plain font names beside keys starting with \x01 (default font missing) or \x02 (unusable
// path); the prefixes keep the kinds from clashing.
std::set<std::string>& logged() {
    static std::set<std::string> s;
    return s;
}
bool fileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool hasFontExtension(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot);
    for (auto& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

}  // namespace

void FontLibrary::setDefaultFontPath(const std::string& path) {
    defaultPath() = path;
}
const std::string& FontLibrary::defaultFontPath() {
    return defaultPath();
}
void FontLibrary::resetLog() {
    logged().clear();
}

std::string FontLibrary::resolve(const std::string& name) {
    auto& fs = FileSystem::instance();
    if (!name.empty()) {
        std::vector<std::string> candidates;
        if (hasFontExtension(name)) {
            candidates = {name, "fonts/" + name};
        } else {
            // The bare name comes last: "Title" tries Title.ttf, Title.otf, both again under
            // fonts/, then Title itself.
            candidates = {name + ".ttf", name + ".otf", "fonts/" + name + ".ttf", "fonts/" + name + ".otf",
                          name};
        }
        for (const auto& c : candidates) {
            std::string full = fs.findFile(c);
            if (!full.empty() && fileExists(full)) return full;
        }
    }
    // An empty name lands here directly and gets the default font without a warning.
    const std::string& fallback = defaultPath();
    if (!fileExists(fallback)) {
        if (logged().insert(std::string("\x01") + "default").second)
            logError("Font \"%s\" not found, and the default font \"%s\" is missing too", name.c_str(),
                     fallback.c_str());
        return "";
    }
    if (!name.empty() && logged().insert(name).second)
        logWarn("Font \"%s\" not found; using the default font", name.c_str());
    return fallback;
}

bool FontLibrary::renderText(const std::string& fontName, const std::string& utf8, const TextStyle& style,
                             Image& out) {
    std::string path = resolve(fontName);
    if (path.empty()) return false;
    std::string error;
    if (FontRasterizer::current()->render(path, utf8, style, out, error)) return true;
    // A broken font file falls back to the default font once.
    if (logged().insert("\x02" + path).second)
        logWarn("Font \"%s\" unusable (%s)", path.c_str(), error.c_str());
    // When the default font itself just failed, a second try would only repeat the failure.
    if (path != defaultPath() && fileExists(defaultPath()))
        return FontRasterizer::current()->render(defaultPath(), utf8, style, out, error);
    return false;
}

}  // namespace vx
