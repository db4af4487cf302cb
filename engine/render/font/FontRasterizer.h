#pragma once
// Turns text into a picture: the font backend behind labels (FreeType today).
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

    static FontRasterizer& current();
    static void install(std::unique_ptr<FontRasterizer> rasterizer);  // null: the FreeType default
};

}  // namespace vx
