#pragma once
// Turns text into a picture: the font backend behind labels, installed by the host; with none,
// every render fails with "no font rasterizer installed".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // The installed rasterizer (a failing stand-in while none is installed), held while kept.
    static std::shared_ptr<FontRasterizer> current();
    // Installs a rasterizer (null: none) and returns the one it replaces; safe at any time.
    static std::shared_ptr<FontRasterizer> install(std::shared_ptr<FontRasterizer> rasterizer);

    // What rasterizers share. A font file read whole into `bytes`, refused by its size before it
    // is read when larger than kMaxFontBytes: a face keeps its own copy, so a font file rewritten
    // or cut on disk while the game runs cannot pull pages from under it.
    static constexpr size_t kMaxFontBytes = 64u << 20;
    static bool readFontFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    // Whether a label of `width` x `height` pixels may be made: within the bounds of any picture
    // (ImageCodec::kMaxSide, kMaxPixels), so a font's metrics cannot ask for more memory than a
    // picture file can. Checked before the pixels are allocated.
    static bool labelFits(long long width, long long height, std::string& error);
};

}  // namespace vx
