/*
 * Turns picture files into pixels or just their sizes, and pixels back into PNG. Loading and
 * measuring share one path: the name is resolved, readPictureFile brings in the bytes, and the
 * current codec decodes or measures them. Measures, failures included, are kept in one
 * mutex-guarded table and used only while the file and the codec are as they were. readPictureFile
 * and the two table functions log nothing themselves; their callers do.
 */
#include "engine/platform/Image.h"

#include <sys/stat.h>

#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"

namespace vx {

namespace {

// Tells whether a remembered measure still holds. The codec count is part of it because another
// codec may judge the same bytes differently.
struct Stamp {
    FileStamp file;
    unsigned long codec = 0;  // ImageCodec::installs() when measured
    bool operator==(const Stamp&) const = default;
};

bool stampOf(const std::string& path, Stamp& out) {
    if (!fileStamp(path, out.file)) return false;
    out.codec = ImageCodec::installs();
    return true;
}

std::mutex g_measuredMutex;  // the prefetcher's workers measure too
std::unordered_map<std::string, std::pair<Stamp, FileMeasure>> g_measured;

}  // namespace

// The file is stamped before the lock is taken, so no thread waits on another's file query. True
// means only that the outcome is known: a remembered failure comes back with `out.ok` false.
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
    // Decoding into a local keeps a failed decode from leaving `out` half filled.
    Image decoded;
    if (!ImageCodec::current()->decode(data, size, decoded, error)) {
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

PictureFile readPictureFile(const std::string& fullPath, std::vector<uint8_t>& out, std::string& why) {
    out.clear();
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return PictureFile::Unreadable;
    struct stat st {};
    // The size is asked of the open handle, so it belongs to the very file read below even if the
    // path is replaced meanwhile.
    if (::fstat(::fileno(f), &st) != 0) {
        std::fclose(f);
        return PictureFile::Unreadable;
    }
    // The limit is 553648128 bytes (67108864 pixels at 8 bytes, plus 16777216): a file of exactly
    // that size is read, one byte more is refused with `out` empty.
    if (st.st_size > ImageCodec::kMaxFileBytes) {
        std::fclose(f);
        why = "the file is larger than any picture may be (" + std::to_string(st.st_size) + " bytes)";
        return PictureFile::TooLarge;
    }
    out.resize(size_t(st.st_size));
    // An empty file skips the read and still counts as Read, with no bytes; the codec decides what
    // to make of that.
    const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return PictureFile::Unreadable;
    out.resize(got);  // cut while read: what was there
    return PictureFile::Read;
}

namespace {

// The file's bytes through readPictureFile, logging as loading does; false when there are none.
bool readForLoading(const std::string& name, const std::string& path, std::vector<uint8_t>& bytes,
                    std::string& tooLarge) {
    switch (readPictureFile(path, bytes, tooLarge)) {
        case PictureFile::Read:
            return true;
        case PictureFile::Unreadable:
            logWarn("FileSystem: cannot read \"%s\"", path.c_str());
            return false;
        case PictureFile::TooLarge:
            logUndecodable(name.c_str(), tooLarge);
            return false;
    }
    return false;
}

}  // namespace

bool loadImageFile(const std::string& name, Image& out) {
    out = Image{};
    const std::string path = FileSystem::instance().fullPathForFilename(name);  // a missing one is logged
    std::vector<uint8_t> bytes;
    std::string why;
    if (path.empty() || !readForLoading(name, path, bytes, why)) return false;
    return decodeImage(bytes.data(), bytes.size(), out, name.c_str());
}

bool measureImageFile(const std::string& name, int& width, int& height) {
    const std::string path = FileSystem::instance().fullPathForFilename(name);  // a missing one is logged
    if (path.empty()) return false;
    FileMeasure m;
    if (!recallMeasure(path, m)) {
        std::vector<uint8_t> bytes;
        // An unreadable file returns before rememberMeasure, so the next call tries it again. A
        // too large one is remembered as a failure with its reason.
        switch (readPictureFile(path, bytes, m.error)) {
            case PictureFile::Unreadable:
                logWarn("FileSystem: cannot read \"%s\"", path.c_str());
                return false;
            case PictureFile::TooLarge:
                m.ok = false;
                break;
            case PictureFile::Read:
                m.ok = ImageCodec::current()->measure(bytes.data(), bytes.size(), m.width, m.height, m.error);
                break;
        }
        rememberMeasure(path, m);
    }
    // Reached for remembered failures too, so the line is logged on every call; width and height
    // then keep the caller's values.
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
    // An empty result is the failure sign savePng tests, so partial bytes must not stay.
    if (!ImageCodec::current()->encodePng(image, png)) png.clear();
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
