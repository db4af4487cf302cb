/*
 * Holds the process-wide codec and falls back to one that fails every request, so callers of
 * current() need no null check.
 */
#include "engine/platform/ImageCodec.h"

#include <utility>

namespace vx {

namespace {

class NoImageCodec : public ImageCodec {
  public:
    bool decode(const uint8_t*, size_t, Image&, std::string& error) const override {
        error = "no image codec installed";
        return false;
    }
    bool encodePng(const Image&, std::vector<uint8_t>& out) const override {
        out.clear();
        return false;
    }
};

// A function-local static, so it is constructed on first use even when install is called during
// static initialisation.
std::shared_ptr<const ImageCodec>& installed() {
    static std::shared_ptr<const ImageCodec> codec;
    return codec;
}

}  // namespace

bool ImageCodec::measure(const uint8_t* data, size_t size, int& width, int& height,
                         std::string& error) const {
    Image image;
    if (!decode(data, size, image, error)) return false;
    width = image.width;
    height = image.height;
    return true;
}

// The reference does not keep the codec alive: once replaced, it lives only as long as someone
// holds the pointer install returned.
const ImageCodec& ImageCodec::current() {
    static const NoImageCodec none;
    const auto& codec = installed();
    return codec ? *codec : none;
}

std::shared_ptr<const ImageCodec> ImageCodec::install(std::shared_ptr<const ImageCodec> codec) {
    // After the swap the parameter holds the previous codec.
    std::swap(installed(), codec);
    return codec;
}

}  // namespace vx
