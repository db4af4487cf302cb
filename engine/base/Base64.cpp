/*
 * Converts bytes to Base64 text and back, keeping no state between calls. Encoding packs three
 * bytes into a 24-bit number and cuts it into four 6-bit indexes; decoding gathers sextets in an
 * accumulator and writes three bytes at every fourth.
 */
#include "engine/base/Base64.h"

namespace vx {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Base64::encode(const uint8_t* data, size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        uint32_t n = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One byte fills two characters, the second padded with zero bits: 77 gives indexes 19 and 16,
    // so "TQ==".
    if (size - i == 1) {
        uint32_t n = uint32_t(data[i]) << 16;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (size - i == 2) {
        uint32_t n = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    std::vector<uint8_t> out;
    // Only a size hint; whitespace makes it too large and missing padding slightly too small.
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int count = 0;    // sextets in the current group
    int padding = 0;  // '=' seen
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after the padding
        int v = sextet(c);
        if (v < 0) return std::nullopt;
        acc = acc << 6 | uint32_t(v);
        if (++count == 4) {
            out.push_back(uint8_t(acc >> 16));
            out.push_back(uint8_t(acc >> 8));
            out.push_back(uint8_t(acc));
            acc = 0;
            count = 0;
        }
    }
    // A trailing group of 2 or 3 sextets carries 1 or 2 bytes; padding must complete it exactly
    // when present.
    if (count == 1) return std::nullopt;
    // "TQ==" passes as 2 + 2 and "TWE=" as 3 + 1, while "TQ=" and padding after a full group are
    // refused.
    if (padding > 0 && (count == 0 || count + padding != 4)) return std::nullopt;
    if (count == 2) {
        // Two sextets hold 12 bits and the low four are dropped unchecked: "TQ" gives 1232, and
        // 1232 >> 4 = 77. Three sextets hold 18 bits and lose two.
        out.push_back(uint8_t(acc >> 4));
    } else if (count == 3) {
        out.push_back(uint8_t(acc >> 10));
        out.push_back(uint8_t(acc >> 2));
    }
    return out;
}

}  // namespace vx
