/*
 * Checks the engine's Base64 codec against fixed vectors and its Inflater against streams made by
 * zlib itself, so a mistake in the engine's code cannot hide behind a matching one. Input comes
 * from two helpers, one turning text into bytes and one running zlib's deflate with a chosen
 * wrapper. The gzip test ends by joining both halves: compressed bytes go through Base64 text and
 * back before they are inflated. Bad input must give an empty result, and from the Inflater an
 * error text as well.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/platform/Inflater.h"

using vx::Base64;
using vx::Inflater;

namespace {

std::vector<uint8_t> bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Compressed independently of the engine's code, straight through zlib.
std::vector<uint8_t> deflateWith(const std::vector<uint8_t>& in, int windowBits) {
    // Zeroing the stream leaves its allocator hooks null, which makes deflateInit2 use zlib's own
    // allocator. The callers choose the wrapper through windowBits: 15 gives a zlib header, and 15
    // + 16 = 31 a gzip one.
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs the initialised stream, since the bound depends on its settings. With
    // room for the worst case, a single Z_FINISH call can reach Z_STREAM_END.
    std::vector<uint8_t> out(deflateBound(&zs, uLong(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

TEST(Base64, KnownVectorsAndEveryByte) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(Base64::encode(bytes(plain)), coded);
        EXPECT_EQ(Base64::decode(coded), bytes(plain)) << coded;
    }
    // 256 bytes are 85 groups of three and one byte over, so this round trip also ends in padding.
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(uint8_t(i));
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
}

TEST(Base64, ToleratesLayoutAndRejectsDamage) {
    struct Case {
        const char* text;
        std::optional<std::string> decoded;
    } cases[] = {
        {"Zm9v\n  YmFy\r\n", "foobar"},  // wrapped as property lists wrap it
        {"Zm9vYg", "foob"},              // padding left off
        {"Zm9vYmE", "fooba"},
        {"Zg=a", std::nullopt},  // data after padding
        {"Zg===", std::nullopt},
        {"=Zg", std::nullopt},
        {"Z", std::nullopt},  // impossible length
        {"Zm9v!", std::nullopt},
        {"Zm-9", std::nullopt},  // URL alphabet is not ours
    };
    for (const auto& c : cases) {
        auto got = Base64::decode(c.text);
        if (c.decoded)
            EXPECT_EQ(got, bytes(*c.decoded)) << c.text;
        else
            EXPECT_FALSE(got) << c.text;
    }
}

TEST(Zlib, InflatesGzipAndZlibByTheirHeaders) {
    std::vector<uint8_t> plain;
    // The product needs 64 bits: 99999 squared is 9999800001, beyond a 32-bit integer.
    for (int i = 0; i < 100000; ++i) plain.push_back(uint8_t((uint64_t(i) * uint64_t(i)) % 251));
    const auto gz = deflateWith(plain, 15 + 16);
    const auto zl = deflateWith(plain, 15);
    EXPECT_TRUE(Inflater::isGzip(gz.data(), gz.size()));
    EXPECT_FALSE(Inflater::isGzip(zl.data(), zl.size()));
    EXPECT_TRUE(Inflater::isZlib(zl.data(), zl.size()));
    EXPECT_EQ(Inflater::inflate(gz), plain);
    EXPECT_EQ(Inflater::inflate(zl), plain);

    // Gzip allows members to follow one another, so inflating must go on after the first member's
    // trailer and join the outputs.
    auto twoMembers = deflateWith(bytes("first,"), 31);
    auto second = deflateWith(bytes("second"), 31);
    twoMembers.insert(twoMembers.end(), second.begin(), second.end());
    EXPECT_EQ(Inflater::inflate(twoMembers), bytes("first,second"));

    // The particle-file shape: base64 text of gzip data.
    auto decoded = Base64::decode(Base64::encode(gz));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Inflater::inflate(*decoded), plain);
}

TEST(Zlib, DamagedOrOversizedDataFailsWithAReason) {
    std::vector<uint8_t> plain(50000, 'a');
    const auto gz = deflateWith(plain, 31);
    std::vector<uint8_t> truncated(gz.begin(), gz.begin() + gz.size() / 2);
    std::vector<uint8_t> flipped = gz;
    // XOR with a non-zero mask is sure to change both bytes, whatever the compressor wrote there.
    flipped[flipped.size() / 2] ^= 0xff;
    flipped[flipped.size() / 2 + 1] ^= 0x5a;
    const auto zl = deflateWith(plain, 15);
    // A zlib stream ends with the Adler-32 of its plain data, so changing the last byte leaves the
    // compressed data intact and only the checksum wrong.
    std::vector<uint8_t> badChecksum = zl;
    badChecksum.back() ^= 1;
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        size_t maxOutput;
    } cases[] = {
        {"truncated", truncated, Inflater::kDefaultMaxOutput},
        {"flipped bytes", flipped, Inflater::kDefaultMaxOutput},
        {"zlib checksum", badChecksum, Inflater::kDefaultMaxOutput},
        {"plain text", bytes("not compressed"), Inflater::kDefaultMaxOutput},
        {"empty", {}, Inflater::kDefaultMaxOutput},
        {"over the limit", gz, 1000},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Inflater::inflate(c.data.data(), c.data.size(), &error, c.maxOutput)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
