#pragma once
// FontRasterizer on stb_truetype: the browser build's font backend (no FreeType there). Fonts are
// read once per file and kept. Lines are laid out as the FreeType backend lays them out (the same
// TextLayout, the same em size, line height and ascender rules), so a label's picture has the same
// size within a pixel or so; the glyph shapes are stb's own, unhinted.
#include <map>
#include <memory>
#include <string>

#include "engine/render/font/FontRasterizer.h"

namespace vx {

class StbTrueTypeRasterizer : public FontRasterizer {
  public:
    StbTrueTypeRasterizer();
    ~StbTrueTypeRasterizer() override;
    bool render(const std::string& fontPath, const std::string& utf8, const TextStyle& style, Image& out,
                std::string& error) override;

  private:
    struct Face;
    std::map<std::string, std::unique_ptr<Face>> faces_;  // by path
};

}  // namespace vx
