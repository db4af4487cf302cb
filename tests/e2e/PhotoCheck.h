#pragma once
// The camera's photo held against a screenshot of the scene it was taken in: where the girl shows,
// the photo has the screenshot's colour (her skin, her clothes); where the scene's buttons, shelf
// and column show, it has some other (the studio's backdrop or frame).
#include <string>
#include <vector>

#include "TouchScript.h"
#include "engine/platform/Image.h"

namespace vxe2e {

struct PhotoPoint {
    const char* what;
    Pt at;  // design point
};

// Anna in the wardrobe in her default top and skirt.
extern const std::vector<PhotoPoint> kWardrobeGirl;
// The wardrobe's column, thumbnails, shelf buttons, level button, arrow, and the camera itself.
extern const std::vector<PhotoPoint> kWardrobeScene;
// Anna at the end of the salon's playthrough: her face, hair and towel.
extern const std::vector<PhotoPoint> kSalonGirl;
// The salon's products panel and strip, its buttons, arrow and the camera.
extern const std::vector<PhotoPoint> kSalonScene;

// The camera's photo: twice the design size.
constexpr int kPhotoWidth = 1536, kPhotoHeight = 2048;

vx::Image readImage(const std::string& path);
// Checks (gtest expectations) that `photo` shows `girl` as `screenshot` (a picture of the whole
// design space at any size) does, and none of `scene`.
void expectPhotoOf(const vx::Image& photo, const vx::Image& screenshot, const std::vector<PhotoPoint>& girl,
                   const std::vector<PhotoPoint>& scene);

}  // namespace vxe2e
