#include "engine/platform/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"

namespace vx {

bool decodeImage(const uint8_t* data, size_t size, Image& out, const char* what) {
    std::string error;
    Image decoded;
    if (!ImageCodec::current().decode(data, size, decoded, error)) {
        out = Image{};
        logUndecodable(what ? what : "image", error);
        return false;
    }
    out = std::move(decoded);
    return true;
}

void logUndecodable(const char* what, const std::string& why) {
    logWarn("Image: cannot decode \"%s\": %s", what, why.c_str());
}

bool loadImageFile(const std::string& name, Image& out) {
    auto bytes = FileSystem::instance().readBytes(name);  // a missing file is logged there
    if (!bytes) {
        out = Image{};
        return false;
    }
    return decodeImage(bytes->data(), bytes->size(), out, name.c_str());
}

bool measureImageFile(const std::string& name, int& width, int& height) {
    auto bytes = FileSystem::instance().readBytes(name);
    if (!bytes) return false;
    std::string error;
    if (!ImageCodec::current().measure(bytes->data(), bytes->size(), width, height, error)) {
        logUndecodable(name.c_str(), error);
        return false;
    }
    return true;
}

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> png;
    if (!ImageCodec::current().encodePng(image, png)) png.clear();
    return png;
}

bool savePng(const Image& image, const std::string& fullPath) {
    std::vector<uint8_t> png = encodePng(image);
    if (png.empty()) {
        logError("Image: cannot encode \"%s\" (%dx%d)", fullPath.c_str(), image.width, image.height);
        return false;
    }
    return FileSystem::instance().writeFileAtomic(fullPath, png.data(), png.size());
}

}  // namespace vx
