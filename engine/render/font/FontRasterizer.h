#pragma once
// Turns text into a picture: the font backend behind labels, installed by the host; with none,
// every render fails with "no font rasterizer installed".
#include <memory>
#include <string>

#include "engine/platform/Image.h"

namespace vx {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float fontSize = 24;  // pixels per em
    float wrapWidth = 0;  // 0: one line per '\n', as wide as it runs
    TextAlignment alignment = TextAlignment::Left;
};

class FontRasterizer {
  public:
    virtual ~FontRasterizer() = default;
    // White text whose alpha is the glyph coverage (labels tint it), lines top to bottom. With a
    // wrap width the picture is exactly that wide and lines are aligned inside it. False, with
    // the reason in `error`, when the font file cannot be used.
    virtual bool render(const std::string& fontPath, const std::string& utf8, const TextStyle& style,
                        Image& out, std::string& error) = 0;

    // The installed rasterizer (a failing stand-in while none is installed).
    static FontRasterizer& current();
    // Installs a rasterizer for the whole process (null: none) and returns the one it replaces.
    static std::unique_ptr<FontRasterizer> install(std::unique_ptr<FontRasterizer> rasterizer);
};

}  // namespace vx
