/*
 * Samples a photo and a screenshot at the same named design points and compares the colours
 * through gtest. Each point is scaled by the size of the picture being read, so the two may differ
 * in resolution. One list of points must match and the other must differ, which together show that
 * the girl was photographed without the scene's controls.
 */
#include "PhotoCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vxe2e {

namespace {

// The same colour, drawn once at the window's size and once at twice it (filtering differs a
// little at the edges of pictures; the points lie well inside them).
constexpr int kSame = 12;
// Another colour.
constexpr int kOther = 40;

using Rgb = std::array<int, 3>;

// The pixel of a picture of the whole design space at a design point.
Rgb at(const vx::Image& image, Pt p) {
    // Design space is 768 by 1024 with y upwards, while picture rows run down from the top. In a
    // 1536 by 2048 photo, point (384, 120) is column 768, row 1808. The clamp keeps border points
    // inside: y = 0 would give row 2048 and becomes 2047. The picture must not be empty.
    const int x = std::clamp(int(p.x * float(image.width) / 768.0f), 0, image.width - 1);
    const int y = std::clamp(int((1024.0f - p.y) * float(image.height) / 1024.0f), 0, image.height - 1);
    const uint8_t* px = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {px[0], px[1], px[2]};
}

// The largest gap in one channel, not a sum: (10, 20, 30) against (14, 20, 21) gives 9.
int difference(const Rgb& a, const Rgb& b) {
    int d = 0;
    for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

std::string text(const Rgb& c) {
    std::ostringstream s;
    s << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
    return s.str();
}

}  // namespace

const std::vector<PhotoPoint> kWardrobeGirl = {
    {"her cheek", {325, 805}}, {"her leg", {335, 300}},   {"her top", {330, 700}},
    {"her top", {320, 620}},   {"her skirt", {350, 450}},
};
const std::vector<PhotoPoint> kWardrobeScene = {
    {"the column", {690, 600}}, {"a thumbnail", {690, 740}},     {"a shelf button", {90, 60}},
    {"the shelf", {384, 120}},  {"the level button", {80, 850}}, {"the shelf arrow", {700, 160}},
    {"the plant", {75, 350}},   {"the camera", {90, 470}},
};
const std::vector<PhotoPoint> kSalonGirl = {
    {"her forehead", {360, 640}}, {"her cheek", {300, 450}}, {"her chin", {360, 360}},
    {"her hair", {120, 600}},     {"the towel", {300, 900}},
};
const std::vector<PhotoPoint> kSalonScene = {
    {"the products panel", {384, 100}}, {"a tool on the strip", {150, 50}}, {"the level button", {80, 850}},
    {"the next button", {45, 705}},     {"the home badge", {710, 820}},     {"the strip's arrow", {100, 300}},
    {"the camera", {90, 470}},
};

vx::Image readImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vx::Image image;
    // An unreadable file is recorded as a test failure, but the image is still returned, since
    // gtest's fatal assertions work only in void functions.
    EXPECT_TRUE(
        vx::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, path.c_str()))
        << path;
    return image;
}

void expectPhotoOf(const vx::Image& photo, const vx::Image& screenshot, const std::vector<PhotoPoint>& girl,
                   const std::vector<PhotoPoint>& scene) {
    // These come before any pixel is read, because at() needs pictures with an area. A failure
    // here leaves this function only; the calling test runs on.
    ASSERT_EQ(photo.width, kPhotoWidth);
    ASSERT_EQ(photo.height, kPhotoHeight);
    ASSERT_FALSE(screenshot.empty());
    for (const PhotoPoint& p : girl) {
        const Rgb want = at(screenshot, p.at), got = at(photo, p.at);
        // A gap of 12 still passes, 13 fails.
        EXPECT_LE(difference(want, got), kSame)
            << p.what << " at (" << p.at.x << ", " << p.at.y << "): the scene shows " << text(want)
            << ", the photo " << text(got);
    }
    for (const PhotoPoint& p : scene) {
        const Rgb shown = at(screenshot, p.at), got = at(photo, p.at);
        // The reverse check: the gap must reach 40. One of 13 to 39 is neither the same nor
        // another colour, and fails in both loops.
        EXPECT_GE(difference(shown, got), kOther)
            << p.what << " at (" << p.at.x << ", " << p.at.y << ") is in the photo: " << text(got);
    }
}

}  // namespace vxe2e
