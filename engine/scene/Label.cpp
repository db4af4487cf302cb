/*
 * Draws a string into a picture and shows it as the sprite's texture. Creation and each setter
 * that changes a value end in rebuild(), which renders the text, places it in a box of fixed
 * height if one is asked for, and makes a new texture. Nothing is patched in place, so changing
 * several properties renders the text once for each.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture2D.h"
#include "engine/render/font/FontLibrary.h"

namespace vx {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    auto* label = new Label();
    // A label that fails here has not been autoreleased yet, so it is deleted directly.
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment,
                           VerticalTextAlignment vAlignment) {
    if (!Sprite::init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Must be set before rebuild(), which returns at once while it is false; setters called
    // earlier only store their value.
    initialised_ = true;
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}
void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    rebuild();
}
void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    rebuild();
}
void Label::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    rebuild();
}
void Label::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    rebuild();
}
void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == vAlignment_) return;
    vAlignment_ = alignment;
    rebuild();
}

void Label::rebuild() {
    if (!initialised_) return;
    TextStyle style;
    style.fontSize = fontSize_;
    style.wrapWidth = std::max(0.0f, dimensions_.width);
    style.alignment = hAlignment_;
    Image text;
    if (!text_.empty()) FontLibrary::renderText(fontName_, text_, style, text);

    // The fraction is cut off, so a height of 0.9 gives 0 and no box.
    const int boxH = int(dimensions_.height);
    if (boxH > 0) {
        // A fixed box: place the text block inside it.
        Image box;
        // With text the box takes the rendered width, not dimensions_.width; without text it is at
        // least one pixel wide.
        box.width = text.empty() ? std::max(1, int(dimensions_.width)) : text.width;
        box.height = boxH;
        box.rgba.assign(size_t(box.width) * size_t(box.height) * 4, 0);
        // White with zero alpha, so filtering at glyph edges does not mix in black.
        for (size_t i = 0; i < box.rgba.size(); i += 4) box.rgba[i] = box.rgba[i + 1] = box.rgba[i + 2] = 255;
        if (!text.empty()) {
            // The offset goes negative when the text is taller than the box: 60 rows centred in 40
            // give -10, and the loop drops the first and last ten rows.
            int top = 0;
            if (vAlignment_ == VerticalTextAlignment::Center)
                top = (boxH - text.height) / 2;
            else if (vAlignment_ == VerticalTextAlignment::Bottom)
                top = boxH - text.height;
            for (int y = 0; y < text.height; ++y) {
                int dy = top + y;
                if (dy < 0 || dy >= boxH) continue;
                std::memcpy(&box.rgba[size_t(dy) * size_t(box.width) * 4],
                            &text.rgba[size_t(y) * size_t(text.width) * 4],
                            size_t(std::min(text.width, box.width)) * 4);
            }
        }
        text = std::move(box);
    }

    // Reached only without a box, since a box is never empty: an empty string with a fixed height
    // still gets a transparent texture.
    if (text.empty()) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        if (dimensions_.width > 0) setContentSize(dimensions_);
        return;
    }
    // The image is moved from here, so the size below is read from the texture.
    Texture2D* tex = Texture2D::createWithImage(std::move(text));
    setTexture(tex);
    setTextureRect(Rect(0, 0, float(tex->pixelsWide()), float(tex->pixelsHigh())));
}

}  // namespace vx
