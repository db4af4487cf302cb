#pragma once
// A photo of the girl: the studio backdrop ("look-backdrop.jpg"), the girl's own pictures drawn
// where they stand in the window, and the frame ("look-frame.png") over all, at twice the design
// size (1536 x 2048 pixels), saved as a PNG in the writable directory. Drawn through render
// textures, so it never touches the window's frame.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/Image.h"

namespace vx {
class Node;
class RenderTexture;
class Sprite;
}  // namespace vx

class LookPhoto {
  public:
    static constexpr int kScale = 2;
    static constexpr int kWidth = 768 * kScale, kHeight = 1024 * kScale;
    static constexpr const char* kBackdrop = "look-backdrop.jpg";
    static constexpr const char* kFrame = "look-frame.png";

    LookPhoto();
    ~LookPhoto();
    LookPhoto(const LookPhoto&) = delete;
    LookPhoto& operator=(const LookPhoto&) = delete;

    // Opens the photo with the backdrop drawn; false (one log line) when no picture can be made.
    bool begin();
    // A node of the running scene, where it stands in the window.
    void draw(vx::Node* node);
    // A picture seen only through the see-through part of a cover drawn over it (the salon's
    // masks under its reveal cover): the picture's pixels with the cover's opacity taken off
    // theirs, so the photo shows what the window shows without drawing the cover itself.
    void drawThrough(vx::Sprite* picture, vx::Sprite* cover);
    // The frame over everything; closes the photo.
    void end();

    // The finished photo, top row first (blank with the null renderer).
    vx::Image image() const;
    // Writes it as `fileName` in the writable directory (through a temporary file, so a failed
    // write leaves nothing behind): "" when written, or why not.
    std::string save(const std::string& fileName) const;

  private:
    vx::RefPtr<vx::RenderTexture> picture_;
    vx::RefPtr<vx::RenderTexture> through_;  // made on the first drawThrough
    bool open_ = false;
};
