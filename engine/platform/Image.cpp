#include "engine/platform/Image.h"

#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"

namespace vx {

namespace {

struct Stamp {
    FileStamp file;
    const ImageCodec* codec = nullptr;
    bool operator==(const Stamp&) const = default;
};

bool stampOf(const std::string& path, Stamp& out) {
    if (!fileStamp(path, out.file)) return false;
    out.codec = &ImageCodec::current();
    return true;
}

std::mutex g_measuredMutex;  // the prefetcher's workers measure too
std::unordered_map<std::string, std::pair<Stamp, FileMeasure>> g_measured;

}  // namespace

bool recallMeasure(const std::string& fullPath, FileMeasure& out) {
    Stamp now;
    if (!stampOf(fullPath, now)) return false;
    std::lock_guard<std::mutex> lock(g_measuredMutex);
    auto it = g_measured.find(fullPath);
    if (it == g_measured.end() || !(it->second.first == now)) return false;
    out = it->second.second;
    return true;
}

void rememberMeasure(const std::string& fullPath, const FileMeasure& measure) {
    Stamp now;
    if (!stampOf(fullPath, now)) return;
    std::lock_guard<std::mutex> lock(g_measuredMutex);
    g_measured[fullPath] = {now, measure};
}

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
    const std::string path = FileSystem::instance().fullPathForFilename(name);  // a missing one is logged
    if (path.empty()) return false;
    FileMeasure m;
    if (!recallMeasure(path, m)) {
        auto bytes = FileSystem::instance().readBytes(path);
        if (!bytes) return false;
        m.ok = ImageCodec::current().measure(bytes->data(), bytes->size(), m.width, m.height, m.error);
        rememberMeasure(path, m);
    }
    if (!m.ok) {
        logUndecodable(name.c_str(), m.error);
        return false;
    }
    width = m.width;
    height = m.height;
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
