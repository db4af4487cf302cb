/*
 * Converts floats and doubles to text and back with printf and strtod. toChars() goes through
 * shortest(), which tries more and more digits until the text reads back as the same value, then
 * picks a notation. fromChars() goes through parse(), which marks out the number by its own
 * grammar first and lets strtod or strtof see just that part. Both work on character ranges
 * without a terminating zero and report failure in the returned result.
 */
#include "engine/base/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace vx::number_text {

namespace {

// A float is read with strtof, since going through double would round twice and could land on a
// neighbouring float.
template <class T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

std::to_chars_result put(char* first, char* last, const std::string& text) {
    // All or nothing: a buffer that is too small is left unwritten and, as with std::to_chars, the
    // result points at last.
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// Shortest round-trip digits, then fixed or scientific notation, whichever is shorter (fixed on a
// tie), as the standard's plain to_chars does.
template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
    const bool negative = std::signbit(value);
    std::string sign = negative ? "-" : "";
    if (std::isnan(value)) return put(first, last, sign + "nan");
    if (std::isinf(value)) return put(first, last, sign + "inf");
    if (value == 0) return put(first, last, sign + "0");

    // max_digits10 digits (9 for float, 17 for double) are enough to read any value back, so buf
    // holds a good text even when the loop runs to its end.
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    char buf[64];
    int digitsCount = 1;
    for (; digitsCount <= kMaxDigits; ++digitsCount) {
        std::snprintf(buf, sizeof buf, "%.*e", digitsCount - 1, static_cast<double>(std::fabs(value)));
        if (readBack<T>(buf) == std::fabs(value)) break;
    }
    // buf is "d.ddde[+-]XX": take the digits and the exponent apart.
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // p stands on the 'e' here, so the exponent starts one further on: 1500 leaves buf as
    // "1.5e+03", giving digits "15" and exponent 3.
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    char expText[16];
    std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += expText;

    std::string fixed;
    if (exponent >= 0) {
        if (n <= exponent + 1) {
            // A whole number: of the texts this long, the exact value is the closest one. (Past
            // 63 digits the buffer cuts it short, but then scientific is shorter anyway.)
            std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::fabs(value)));
            fixed = buf;
        } else {
            // The point falls inside the digits: 12.5 has digits "125" and exponent 1, so it
            // splits into "12" and "5".
            fixed = digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
        }
    } else {
        // 0.001 has the digit "1" and exponent -3, so two zeros go in after the point. Its two
        // texts, "0.001" and "1e-03", are equally long, so fixed wins.
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    return put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

bool startsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const T sign = negative ? T(-1) : T(1);
    if (startsWithNoCase(p, last, "inf")) {
        p += startsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = sign * std::numeric_limits<T>::infinity();
        return {p, std::errc()};
    }
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            // A bracketed suffix counts only when closed: "nan(1)" is taken whole, "nan(1" stops
            // after "nan".
            if (q != last && *q == ')') p = q + 1;
        }
        value = sign * std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc()};
    }
    // Find where the number ends by the grammar, so strtod never reads past it (hex, blanks).
    const char* digitsStart = p;
    int digits = 0;
    while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && *p >= '0' && *p <= '9') ++p, ++digits;
    }
    // At least one digit is needed before or after the point: "5." and ".5" pass, "." and "-" do
    // not.
    if (digits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && *q >= '0' && *q <= '9') {
            while (q != last && *q >= '0' && *q <= '9') ++q;
            // An exponent without digits is not part of the number: "2e+" reads as 2 and the
            // result points at the 'e'.
            p = q;
        }
    }
    std::string text(negative ? "-" : "");
    text.append(digitsStart, p);
    errno = 0;
    char* end = nullptr;
    T parsed;
    if constexpr (std::is_same_v<T, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    // ERANGE may also be set for tiny denormals that still have a value; only overflow to infinity
    // and underflow to zero are refused.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, float value) {
    return shortest(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
    return shortest(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

}  // namespace vx::number_text
