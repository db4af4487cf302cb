#pragma once
// The picture codec behind decodeImage/encodePng. The host hands one to its engine context (native
// hosts the libpng and libjpeg one, a browser build one on the browser's own decoders); until then
// every decode and encode fails with "no image codec installed".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace vx {

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;

    // PNG or JPEG bytes to 8-bit RGBA. On failure returns false and says why in `error`.
    virtual bool decode(const uint8_t* data, size_t size, Image& out, std::string& error) const = 0;
    // Reads the picture through, as decode does, and keeps only its size: what a renderer that
    // never draws needs. Fails where decode fails, with the same reason. This one decodes and
    // throws the pixels away; codecs that can read without holding the picture do so.
    virtual bool measure(const uint8_t* data, size_t size, int& width, int& height, std::string& error) const;
    // RGBA to PNG with its alpha channel. False (and `out` empty) on failure.
    virtual bool encodePng(const Image& image, std::vector<uint8_t>& out) const = 0;

    // The codec in use (a failing stand-in while none is installed), held for as long as the
    // caller keeps it: a worker decoding with it is never left with a codec installing another
    // has let go.
    static std::shared_ptr<const ImageCodec> current();
    // Installs a codec (null: none) and returns the one it replaces. The engine context installs
    // the host's at start and puts the one before back at its teardown; safe at any time.
    static std::shared_ptr<const ImageCodec> install(std::shared_ptr<const ImageCodec> codec);
    // Counts installs: a result remembered with the codec of its time is stale once this moves.
    static unsigned long installs();

    // Pictures larger than this are refused before decoding, so a hostile header cannot make
    // us allocate gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;
    // The largest file such a picture can be: kMaxPixels of 16-bit RGBA stored uncompressed, with
    // room for its chunks. A larger file is refused by its size before it is read.
    static constexpr long long kMaxFileBytes = kMaxPixels * 8 + (16ll << 20);
};

}  // namespace vx
