#pragma once
// Lines of a text as the font backends lay it out: hard breaks at '\n' (a '\r' dropped, a tab read
// as a space); with a wrap width, a greedy word wrap, and a word longer than a line broken between
// characters. Widths are in the backend's own units (26.6 fixed point for both of ours), measured by
// its callback, so every backend wraps the same text at the same words.
#include <functional>
#include <string>
#include <vector>

namespace vx {

struct TextLine {
    std::vector<char32_t> chars;
    long width = 0;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::vector<char32_t> decodeUtf8(const std::string& s);

using TextMeasure = std::function<long(const std::vector<char32_t>&)>;
// maxWidth 0: one line per paragraph, as wide as it runs.
std::vector<TextLine> layoutText(const std::string& utf8, long maxWidth, const TextMeasure& measure);

}  // namespace vx
