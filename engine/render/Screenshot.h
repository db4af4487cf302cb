#pragma once
// The current frame as a picture or a PNG file (tests, the headless driver, the share picture).
#include <string>

#include "engine/platform/Image.h"

namespace vx {

class Renderer;

class Screenshot {
  public:
    // The last finished frame, top row first; false with the null renderer.
    static bool capture(Renderer& renderer, Image& out);
    // Saves it as an RGBA PNG at a full path, or a bare name in the writable directory.
    static bool saveFrame(Renderer& renderer, const std::string& path);
};

}  // namespace vx
