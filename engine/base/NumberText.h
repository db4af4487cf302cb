#pragma once
// Numbers as text, the same on every toolchain. std::to_chars/from_chars give the shortest text
// that reads back exactly, but some standard libraries (the browser build's) have them only for
// integers. vx::toChars/fromChars take the standard ones where they exist and an equivalent built
// on printf/strtod elsewhere, so a float written by one build reads back and prints alike in the
// other (the state dumps of both builds are compared byte for byte).
#include <charconv>
#include <system_error>
#include <type_traits>

namespace vx {

namespace number_text {
// The printf/strtod versions, always built so tests can hold them against the standard ones.
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value);
// The from_chars grammar: optional '-', digits with an optional point and exponent, or inf,
// infinity, nan; no blanks, no '+', no hex. Out of range leaves `value` untouched.
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::from_chars_result fromChars(const char* first, const char* last, double& value);
}  // namespace number_text

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
    if constexpr (std::is_floating_point_v<T> && !kStandardFloatChars)
        return number_text::toChars(first, last, value);
    else
        return std::to_chars(first, last, value);
}

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T> && !kStandardFloatChars)
        return number_text::fromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
}

}  // namespace vx
