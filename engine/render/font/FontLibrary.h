#pragma once
// Finds fonts by name through the asset search paths ("angrybirdsregular" finds
// "angrybirdsregular.ttf"), with a default font when a name finds nothing.
#include <string>

#include "engine/platform/Image.h"
#include "engine/render/font/FontRasterizer.h"

namespace vx {

class FontLibrary {
  public:
    // Full path of the font for `name`: the name itself, then with ".ttf" and ".otf", in the
    // search paths and their "fonts/" folders; else the default font, with one log line per
    // missing name. Empty when not even the default font exists (also logged once).
    static std::string resolve(const std::string& name);

    // Text rendered with the font of that name; false (logged) when no font could be used.
    static bool renderText(const std::string& fontName, const std::string& utf8, const TextStyle& style,
                           Image& out);

    static void setDefaultFontPath(const std::string& path);
    static const std::string& defaultFontPath();
    // Forget which names were already logged (tests).
    static void resetLog();
};

}  // namespace vx
