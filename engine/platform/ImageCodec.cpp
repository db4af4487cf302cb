/*
 * Holds the one picture codec in use and answers with a codec that fails every decode and encode
 * while none is installed, so callers need no null check.
 */
#include "engine/platform/ImageCodec.h"

#include <utility>

#include "engine/base/BackendSlot.h"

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

// Constant-initialized, so it is usable before any static constructor runs.
constinit BackendSlot<const ImageCodec> g_installed;

}  // namespace

bool ImageCodec::measure(const uint8_t* data, size_t size, int& width, int& height,
                         std::string& error) const {
    Image image;
    if (!decode(data, size, image, error)) return false;
    width = image.width;
    height = image.height;
    return true;
}

std::shared_ptr<const ImageCodec> ImageCodec::current() {
    static const NoImageCodec none;
    if (auto codec = g_installed.get()) return codec;
    // Built on an empty owner, the pointer is non-null yet counts no references, so letting it go
    // never deletes the static.
    return std::shared_ptr<const ImageCodec>(std::shared_ptr<void>(), &none);  // owns nothing
}

std::shared_ptr<const ImageCodec> ImageCodec::install(std::shared_ptr<const ImageCodec> codec) {
    return g_installed.swap(std::move(codec));
}

unsigned long ImageCodec::installs() {
    return g_installed.installs();
}

}  // namespace vx
