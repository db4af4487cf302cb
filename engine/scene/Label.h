#pragma once
// Text drawn with a TrueType font: the text is rasterised into the label's own texture whenever
// text, font, size, box or alignment change. The font is looked up by name in the asset search
// paths (FontLibrary), falling back to the default font with one log line.
//
// With dimensions (0, 0) the label is as large as its text; with a width the text wraps to it and
// is aligned horizontally inside it; with a height too the box is exactly that size and the text
// sits at its top, middle or bottom (overflow is cut off).
#include <string>

#include "engine/render/font/FontRasterizer.h"
#include "engine/scene/Sprite.h"

namespace vx {

enum class VerticalTextAlignment { Top, Center, Bottom };

class Label : public Sprite {
  public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextAlignment hAlignment = TextAlignment::Center,
                         VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

  private:
    void rebuild();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 24;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Center;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
    bool initialised_ = false;
};

}  // namespace vx
