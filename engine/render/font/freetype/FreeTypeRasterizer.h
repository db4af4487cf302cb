#pragma once
// FontRasterizer on FreeType: faces are opened once per file and kept, from the file's bytes read
// once (FreeType would map the file, and a file cut on disk would end the game with SIGBUS).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/font/FontRasterizer.h"

namespace vx {

class FreeTypeRasterizer : public FontRasterizer {
  public:
    FreeTypeRasterizer();
    ~FreeTypeRasterizer() override;
    bool render(const std::string& fontPath, const std::string& utf8, const TextStyle& style, Image& out,
                std::string& error) override;

  private:
    struct Face {
        std::vector<uint8_t> bytes;  // the file, which FreeType reads from while the face lives
        void* face = nullptr;        // FT_Face
    };
    void* library_ = nullptr;            // FT_Library
    std::map<std::string, Face> faces_;  // by path
};

}  // namespace vx
