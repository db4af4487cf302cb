#include "engine/platform/ImageCodec.h"

#include "engine/platform/stb/StbImageCodec.h"

namespace vx {

namespace {
std::shared_ptr<const ImageCodec>& installed() {
    static std::shared_ptr<const ImageCodec> codec;
    return codec;
}
}  // namespace

const ImageCodec& ImageCodec::current() {
    static const StbImageCodec fallback;
    const auto& codec = installed();
    return codec ? *codec : fallback;
}

void ImageCodec::install(std::shared_ptr<const ImageCodec> codec) {
    installed() = std::move(codec);
}

}  // namespace vx
