// The printf/strtod number text must match the standard to_chars/from_chars character for
// character: the browser build uses it, and its dumps are compared with the native build's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/NumberText.h"

namespace {

// The reference text. to_chars writes no terminator, so the string is cut at r.ptr; 64 characters
// are ample for the shortest form of a double, which needs at most 24.
template <class T>
std::string standardText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The text under test, made in the same way as the reference so that the two strings compare
// directly. The error code is checked here, so the callers need only look at the text.
template <class T>
std::string fallbackText(T v) {
    char buf[64];
    auto r = vx::number_text::toChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// Copies the raw bits instead of converting the number, which reaches subnormals, infinities and
// NaNs as well. It copies sizeof(T) bytes, so Bits must be at least as large as T.
template <class T, class Bits>
T fromBits(Bits bits) {
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

TEST(NumberText, WritesWhatToCharsWritesForChosenValues) {
    // The values sit where the text changes form or precision runs out: the signed zeros, the
    // switch between plain and exponent notation, the smallest subnormal 5e-324 and the largest
    // double. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is stored as
    // 9007199254740992.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              0.9,
                              1e16,
                              1e15,
                              123456.,
                              1234567,
                              0.001,
                              0.0001,
                              1e-5,
                              1e21,
                              1e22,
                              5e-324,
                              1.7976931348623157e308,
                              2.5,
                              100,
                              1e100,
                              0.3,
                              2.0 / 3.0,
                              1e-7,
                              123.456,
                              9007199254740993.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double d : doubles) EXPECT_EQ(fallbackText(d), standardText(d)) << d;
    const float floats[] = {0.0f,  -0.0f, 0.9f,    1.0f,       0.5f,  0.01f, 1e-45f,  3.4028235e38f,
                            1e10f, 1e7f,  12345.f, 16777216.f, 0.85f, 0.25f, 1.5e-5f, 100000.f};
    for (float f : floats) EXPECT_EQ(fallbackText(f), standardText(f)) << f;
    // NaN is held to a fixed spelling instead of the library's, and the random test below leaves
    // NaNs out.
    EXPECT_EQ(fallbackText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberText, WritesWhatToCharsWritesForRandomBitPatterns) {
    // The fixed seed gives the same sequence in each run, so the index printed on failure leads
    // back to the same value.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const double d = fromBits<double>(rng());
        if (!std::isnan(d)) {
            ASSERT_EQ(fallbackText(d), standardText(d)) << i;
        }
        const float f = fromBits<float>(static_cast<uint32_t>(rng()));
        if (!std::isnan(f)) {
            ASSERT_EQ(fallbackText(f), standardText(f)) << i;
        }
        // Values people type: a few digits at a modest exponent.
        const double typed = double(rng() % 100000) / std::pow(10.0, double(rng() % 8));
        ASSERT_EQ(fallbackText(typed), standardText(typed)) << typed;
        // Narrowing changes which digits are the shortest that still identify the value, so the
        // float text is checked separately from the double text.
        ASSERT_EQ(fallbackText(float(typed)), standardText(float(typed))) << typed;
    }
}

TEST(NumberText, TooSmallABufferIsRefused) {
    char buf[3];
    // "0.125" takes five characters and the buffer holds three, so the call must report the
    // shortage.
    auto r = vx::number_text::toChars(buf, buf + sizeof buf, 0.125);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(NumberText, ReadsWhatFromCharsReads) {
    // Text, and how far the standard parse gets and with what result.
    const char* cases[] = {"0",     "1.5",      "-2.25e3",      "1e",        "1e+",     ".5",
                           "5.",    "-.5e-1",   "+1",           " 1",        "0x1A",    "inf",
                           "-INF",  "infinity", "Infinite",     "nan",       "nan(12)", "nanx",
                           "1e400", "-1e400",   "1e-400",       "abc",       "",        "-",
                           "1.2.3", "12e5x",    "3.4028236e38", "0.0000001", "00012",   "1E3"};
    for (const char* text : cases) {
        const char* end = text + std::strlen(text);
        // 42 marks both results, so a parser that writes to its output on failure is caught.
        double sd = 42, fd = 42;
        auto s = std::from_chars(text, end, sd);
        auto f = vx::number_text::fromChars(text, end, fd);
        EXPECT_EQ(f.ec, s.ec) << text;
        // Comparing offsets shows how much text was consumed: "1e+" must stop after the 1, because
        // an exponent without digits is not part of the number.
        EXPECT_EQ(f.ptr - text, s.ptr - text) << text;
        // NaN is unequal even to itself, so only its error code and end position can be compared.
        if (s.ec == std::errc() && !std::isnan(sd)) {
            EXPECT_EQ(fd, sd) << text;
        }
        if (s.ec != std::errc()) {
            EXPECT_EQ(fd, 42) << text;  // untouched on error
        }

        // Floats need their own pass because their range is smaller: "3.4028236e38" is an ordinary
        // double but overflows a float.
        float sf = 42, ff = 42;
        auto s2 = std::from_chars(text, end, sf);
        auto f2 = vx::number_text::fromChars(text, end, ff);
        EXPECT_EQ(f2.ec, s2.ec) << text;
        EXPECT_EQ(f2.ptr - text, s2.ptr - text) << text;
        if (s2.ec == std::errc() && !std::isnan(sf)) {
            EXPECT_EQ(ff, sf) << text;
        }
    }
}

TEST(NumberText, ShortestTextReadsBackExactly) {
    std::mt19937 rng(3);
    for (int i = 0; i < 5000; ++i) {
        const float f = fromBits<float>(static_cast<uint32_t>(rng()));
        // Infinities and NaNs are skipped without a replacement, so slightly fewer than 5000
        // values are tested.
        if (!std::isfinite(f)) continue;
        const std::string text = fallbackText(f);
        float back = 0;
        auto r = vx::number_text::fromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(back, f) << text;
    }
}

}  // namespace
