#pragma once
// Decoded pictures: 8-bit RGBA, rows top to bottom, straight (not premultiplied) alpha.
// Decoding and encoding go through the ImageCodec the host installed.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    size_t byteSize() const { return rgba.size(); }
};

// Decode PNG or JPEG bytes. Returns false (and logs one line naming `what`) on corrupt data.
bool decodeImage(const uint8_t* data, size_t size, Image& out, const char* what = "image");
// That line, for a picture decoded elsewhere (ImagePrefetcher) that did not decode.
void logUndecodable(const char* what, const std::string& why);
// Load through the FileSystem's search paths. Missing or corrupt: false and one log line.
bool loadImageFile(const std::string& name, Image& out);
// A picture file's bytes, from its full path, saying nothing: TooLarge (with the reason in `why`)
// when it is larger than any picture may be (ImageCodec::kMaxFileBytes), known by its size
// before anything is read; Unreadable when it cannot be read.
enum class PictureFile { Read, Unreadable, TooLarge };
PictureFile readPictureFile(const std::string& fullPath, std::vector<uint8_t>& out, std::string& why);
// The same reading and the same lines, keeping only the picture's size (ImageCodec::measure).
bool measureImageFile(const std::string& name, int& width, int& height);
// What measuring a file gave, remembered by its path, size and modification time and the codec:
// a scene built again measures the same files again (the whole game measures 433 files, 167 of
// them a second time). recallMeasure is false when the file is not known as it is now.
struct FileMeasure {
    bool ok = false;
    int width = 0, height = 0;
    std::string error;  // when not ok
};
bool recallMeasure(const std::string& fullPath, FileMeasure& out);
void rememberMeasure(const std::string& fullPath, const FileMeasure& measure);
// Encode as PNG with its alpha channel.
std::vector<uint8_t> encodePng(const Image& image);
// Encode and write atomically to a full path. False on failure (logged).
bool savePng(const Image& image, const std::string& fullPath);

}  // namespace vx
