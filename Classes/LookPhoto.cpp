#include "LookPhoto.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

// Window (design) units to photo pixels.
const vx::AffineTransform kToPhoto =
    vx::AffineTransform::identity().scale(LookPhoto::kScale, LookPhoto::kScale);

// A picture of the studio spread over the whole photo; nothing when its file is missing (the
// sprite's own log line says so).
void drawStudioPicture(vx::RenderTexture& into, const char* file) {
    vx::Sprite* sprite = vx::Sprite::create(file);
    if (!sprite) return;
    const vx::Size size = sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    sprite->setPosition(vx::Vec2(LookPhoto::kWidth / 2.0f, LookPhoto::kHeight / 2.0f));
    sprite->setScaleX(LookPhoto::kWidth / size.width);
    sprite->setScaleY(LookPhoto::kHeight / size.height);
    into.visitNode(sprite);
}

}  // namespace

LookPhoto::LookPhoto() = default;

LookPhoto::~LookPhoto() {
    if (open_ && picture_) picture_->end();
}

bool LookPhoto::begin() {
    if (open_) return true;
    picture_ = vx::RenderTexture::create(kWidth, kHeight);
    if (!picture_) {
        vx::logWarn("Camera: no picture of %dx%d for the photo", kWidth, kHeight);
        return false;
    }
    picture_->beginWithClear(1, 1, 1, 1);
    open_ = true;
    drawStudioPicture(*picture_, kBackdrop);
    return true;
}

void LookPhoto::draw(vx::Node* node) {
    if (open_ && node) picture_->visitNode(node, kToPhoto);
}

void LookPhoto::drawThrough(vx::Sprite* picture, vx::Sprite* cover) {
    if (!open_ || !picture || !picture->isVisible()) return;
    if (!cover || !cover->isVisible()) {
        draw(picture);
        return;
    }
    if (!through_) through_ = vx::RenderTexture::create(kWidth, kHeight);
    if (!through_) return;
    // The picture as it is (colour and its own opacity, nothing blended in), then its opacity
    // multiplied by what the cover leaves see-through.
    through_->beginWithClear(0, 0, 0, 0);
    const vx::BlendFunc pictureBlend = picture->getBlendFunc(), coverBlend = cover->getBlendFunc();
    picture->setBlendFunc(vx::BlendFunc::opaque());
    through_->visitNode(picture, kToPhoto);
    picture->setBlendFunc(pictureBlend);
    cover->setBlendFunc(vx::BlendFunc{vx::blend::kZero, vx::blend::kOneMinusSrcAlpha});
    through_->setColorMask(false, false, false, true);
    through_->visitNode(cover, kToPhoto);
    cover->setBlendFunc(coverBlend);
    through_->end();
    // Its sprite is centred on the render texture's position.
    through_->setPosition(vx::Vec2(kWidth / 2.0f, kHeight / 2.0f));
    picture_->visitNode(through_.get());
}

void LookPhoto::end() {
    if (!open_) return;
    drawStudioPicture(*picture_, kFrame);
    picture_->end();
    open_ = false;
}

vx::Image LookPhoto::image() const {
    return picture_ && !open_ ? picture_->newImage() : vx::Image();
}

std::string LookPhoto::save(const std::string& fileName) const {
    if (!picture_ || open_) return "no photo was taken";
    vx::FileSystem& files = vx::FileSystem::instance();
    const std::string full = files.writablePath() + fileName;
    const uint64_t before = files.lastWrite(full).serial;
    if (picture_->saveToFile(fileName)) return {};
    // A write that was tried tells why it failed; otherwise the PNG itself could not be made.
    const vx::FileSystem::WriteOutcome write = files.lastWrite(full);
    if (write.serial != before && !write.error.empty()) return write.error;
    return "the picture could not be encoded";
}
