#pragma once
// Where a texture's pixels come from, and the copy of them held on the CPU.
//
// The pixels are held only while they cannot be had again otherwise. A picture decoded from a file
// lets its copy go once a GPU holds it (and is made without one when there is no GPU): it is read
// again from the file when it is wanted (a lost context, a page packed anew). A picture made in
// memory (text, an embedded particle picture) and a render target's read-back keep theirs, since
// nothing else could give them back. A blank picture is all zero and holds nothing until something
// is kept for it.
#include <string>

#include "engine/platform/Image.h"

namespace vx {

class PictureSource {
  public:
    // Held in memory, nothing else to read it from.
    static PictureSource held(Image image);
    // Read from the file at `path`; `image` is the copy held for now (none: only the file).
    static PictureSource file(std::string path, Image image = {});
    // All zero.
    static PictureSource blank();

    // The CPU copy as held now: empty when none is held.
    const Image& image() const { return image_; }
    // The file the picture is read from ("" for pictures made in memory).
    const std::string& path() const { return path_; }
    // The whole picture of `width` x `height` however it is held: the CPU copy, the file read and
    // decoded again, or zeros. False (and one log line, the first time) when the file cannot be
    // read any more or no longer holds a picture of that size.
    bool read(int width, int height, Image& out) const;
    // Lets the CPU copy go when the picture can be had again (a file's); other pictures keep it.
    void drop();
    // A new picture, held, that is the source from now on (no file, not blank).
    void replace(Image image);
    // The same, handing back the picture held before (its storage can be used again).
    Image exchange(Image image);
    // The held copy, taken out (its storage is reused by the caller, which replaces it).
    Image take() { return std::move(image_); }
    // The held copy, to change in place.
    Image& held() { return image_; }

  private:
    Image image_;
    std::string path_;                 // a file the pixels can be read from again
    bool blank_ = false;               // all zero until something is kept for it
    mutable bool unreadable_ = false;  // the file failed once (logged); not tried again
};

}  // namespace vx
