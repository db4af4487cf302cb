#pragma once
// Inflater for the browser build, on stb_image's inflate: emscripten offers zlib only as a port it
// downloads, and stb_image is compiled in for the pictures anyway, so its decoder (the one that
// inflates every PNG) serves the particle files' compressed textures too. The gzip header, CRC-32
// and length are checked here. Unlike zlib's backend: one gzip member is read (particle files
// hold one), and a zlib stream's size is known only once it is inflated, so its limit is checked
// afterwards.
#include "engine/platform/Inflater.h"

namespace vx {

class StbInflater : public Inflater {
  public:
    bool inflateStream(const uint8_t* data, size_t size, bool gzip, size_t maxOutput,
                       std::vector<uint8_t>& out, std::string& error) const override;
};

}  // namespace vx
