/*
 * Gives out a picture's pixels from the first source that has them: the held copy, zeros for a
 * blank picture, or the file decoded afresh. The replacing methods drop the path and blank state,
 * leaving the new image as the source.
 */
#include "engine/render/PictureSource.h"

#include <utility>

#include "engine/base/Log.h"

namespace vx {

PictureSource PictureSource::held(Image image) {
    PictureSource s;
    s.image_ = std::move(image);
    return s;
}

PictureSource PictureSource::file(std::string path, Image image) {
    PictureSource s;
    s.path_ = std::move(path);
    s.image_ = std::move(image);
    return s;
}

PictureSource PictureSource::blank() {
    PictureSource s;
    s.blank_ = true;
    return s;
}

bool PictureSource::read(int width, int height, Image& out) const {
    if (!image_.empty()) {
        out = image_;
        return true;
    }
    if (blank_) {
        out.width = width;
        out.height = height;
        out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
        return true;
    }
    // Emptied before the failures below return, so the caller is not left with an earlier
    // picture's pixels.
    out = Image{};
    if (path_.empty() || unreadable_) return false;
    Image decoded;
    if (!loadImageFile(path_, decoded)) {  // loadImageFile logged why
        unreadable_ = true;
        return false;
    }
    if (decoded.width != width || decoded.height != height) {
        logWarn("Texture: \"%s\" is %dx%d now, not %dx%d as when it was loaded; it is not drawn",
                path_.c_str(), decoded.width, decoded.height, width, height);
        unreadable_ = true;
        return false;
    }
    // Not kept in image_, so the next read decodes the file again.
    out = std::move(decoded);
    return true;
}

void PictureSource::drop() {
    if (!path_.empty()) image_ = Image{};
}

void PictureSource::replace(Image image) {
    image_ = std::move(image);
    // With the old path kept, drop would discard the new picture and read would bring back the
    // file's.
    path_.clear();
    blank_ = false;
    unreadable_ = false;
}

Image PictureSource::exchange(Image image) {
    std::swap(image_, image);
    path_.clear();
    blank_ = false;
    return image;
}

}  // namespace vx
