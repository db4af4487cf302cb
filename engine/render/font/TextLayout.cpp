/*
 * Decodes UTF-8 into code points, cuts them into paragraphs and fills the lines of each greedily,
 * asking the caller's callback how wide every candidate line is. A candidate is measured whole,
 * not summed word by word, so kerning across a join counts. Nothing is kept between calls, and the
 * results depend only on the text, the width and the callback.
 */
#include "engine/render/font/TextLayout.h"

namespace vx {

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1f;
            extra = 1;
        } else if ((c >> 4) == 0xe) {
            cp = c & 0x0f;
            extra = 2;
        } else if ((c >> 3) == 0x1e) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + size_t(k) >= s.size()) {
                ok = false;
                break;
            }
            unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            // Six more bits per continuation byte: C3 A9 starts as 3, then 3 << 6 | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::vector<TextLine> layoutText(const std::string& utf8, long maxWidth, const TextMeasure& measure) {
    std::vector<TextLine> lines;
    std::vector<char32_t> text = decodeUtf8(utf8);
    // Starting with one paragraph gives empty text one empty line, and a final '\n' adds another.
    std::vector<std::vector<char32_t>> paragraphs(1);
    for (char32_t c : text) {
        if (c == U'\n')
            paragraphs.emplace_back();
        else if (c != U'\r')
            paragraphs.back().push_back(c == U'\t' ? U' ' : c);
    }
    for (const auto& para : paragraphs) {
        if (!maxWidth) {
            lines.push_back({para, measure(para)});
            continue;
        }
        TextLine cur;
        size_t i = 0;
        while (i < para.size()) {
            size_t j = i;
            while (j < para.size() && para[j] != U' ') ++j;
            std::vector<char32_t> word(para.begin() + long(i), para.begin() + long(j));
            std::vector<char32_t> trial = cur.chars;
            if (!trial.empty()) trial.push_back(U' ');
            trial.insert(trial.end(), word.begin(), word.end());
            long tw = measure(trial);
            // An empty line must take the word even when it is too wide; sending it to a fresh
            // line again would loop for ever.
            if (tw <= maxWidth || cur.chars.empty()) {
                if (tw <= maxWidth) {
                    cur.chars = std::move(trial);
                    cur.width = tw;
                } else {
                    // A word wider than the line on its own: as many characters as fit.
                    std::vector<char32_t> part;
                    for (char32_t c : word) {
                        std::vector<char32_t> t2 = part;
                        t2.push_back(c);
                        // A piece holds at least one character, even one wider than the line.
                        if (!part.empty() && measure(t2) > maxWidth) {
                            lines.push_back({part, measure(part)});
                            part.clear();
                        }
                        part.push_back(c);
                    }
                    // The tail stays open, so the next word may still join it.
                    cur.chars = part;
                    cur.width = measure(part);
                }
            } else {
                lines.push_back(cur);
                cur = TextLine{};
                continue;  // retry the word on a fresh line
            }
            // Skipping the whole run of spaces makes it count as one when wrapping; leading and
            // trailing spaces vanish.
            i = j;
            while (i < para.size() && para[i] == U' ') ++i;
        }
        lines.push_back(cur);
    }
    return lines;
}

}  // namespace vx
