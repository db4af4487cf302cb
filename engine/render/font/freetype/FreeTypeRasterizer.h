#pragma once
// FontRasterizer on FreeType: faces are opened once per file and kept.
#include <map>
#include <string>

#include "engine/render/font/FontRasterizer.h"

namespace vx {

class FreeTypeRasterizer : public FontRasterizer {
  public:
    FreeTypeRasterizer();
    ~FreeTypeRasterizer() override;
    bool render(const std::string& fontPath, const std::string& utf8, const TextStyle& style, Image& out,
                std::string& error) override;

  private:
    void* library_ = nullptr;             // FT_Library
    std::map<std::string, void*> faces_;  // path -> FT_Face
};

}  // namespace vx
