// Every PNG layout, in the manner of PngSuite: each colour type at each bit depth, written plainly
// ("basn") and Adam7-interlaced ("basi") by an encoder of the test's own (stored deflate blocks),
// with and without a gAMA chunk. Each decodes to the RGBA the samples say (16-bit samples by their
// high byte, low depths scaled to 8 bits, palettes looked up), the same through the native codec
// (libpng) and through stb_image, which the browser build decodes with: interlacing and gamma
// change nothing a player sees on either host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/stb/StbImageCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

void put32(Bytes& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

void chunk(Bytes& png, const char* type, const Bytes& data) {
    put32(png, uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes zlibStored(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
        if (n == 0) break;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);
    return z;
}

struct Layout {
    const char* name;
    int colourType, depth;
    bool transparentPalette = false;
};

int channelsOf(int colourType) {
    switch (colourType) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        default:
            return 4;
    }
}

constexpr int kWidth = 35, kHeight = 33;  // odd, so every Adam7 pass has a ragged edge
constexpr int kPaletteSize = 16;

// The sample of channel c at (x, y): every value of the depth, high and low bytes unlike.
unsigned sampleAt(const Layout& l, int x, int y, int c) {
    const unsigned max = l.colourType == 3 ? std::min(kPaletteSize, 1 << l.depth) - 1u : (1u << l.depth) - 1u;
    return (unsigned(x) * 4099u + unsigned(y) * 7919u + unsigned(c) * 1237u) % (max + 1);
}

uint8_t paletteEntry(int index, int c) {
    return c == 3 ? uint8_t(255 - index * 13) : uint8_t(index * 16 + c * 5);
}

// `gamma`: the gAMA chunk's value (100000 times the file's gamma), 0 for none.
Bytes encode(const Layout& l, bool interlaced, uint32_t gamma) {
    const int channels = channelsOf(l.colourType);
    auto row = [&](int y, int x0, int dx) {
        Bytes out = {0};  // filter: none
        unsigned acc = 0;
        int bits = 0;
        for (int x = x0; x < kWidth; x += dx)
            for (int c = 0; c < channels; ++c) {
                const unsigned v = sampleAt(l, x, y, c);
                if (l.depth == 16) {
                    out.insert(out.end(), {uint8_t(v >> 8), uint8_t(v)});
                    continue;
                }
                acc = acc << l.depth | v;
                bits += l.depth;
                if (bits == 8) {
                    out.push_back(uint8_t(acc));
                    acc = 0;
                    bits = 0;
                }
            }
        if (bits) out.push_back(uint8_t(acc << (8 - bits)));
        return out;
    };
    Bytes raw;
    if (!interlaced) {
        for (int y = 0; y < kHeight; ++y) {
            const Bytes r = row(y, 0, 1);
            raw.insert(raw.end(), r.begin(), r.end());
        }
    } else {
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes) {
            if (p[0] >= kWidth || p[1] >= kHeight) continue;
            for (int y = p[1]; y < kHeight; y += p[3]) {
                const Bytes r = row(y, p[0], p[2]);
                raw.insert(raw.end(), r.begin(), r.end());
            }
        }
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32(ihdr, kWidth);
    put32(ihdr, kHeight);
    ihdr.insert(ihdr.end(), {uint8_t(l.depth), uint8_t(l.colourType), 0, 0, uint8_t(interlaced)});
    chunk(png, "IHDR", ihdr);
    if (gamma) {
        Bytes g;
        put32(g, gamma);
        chunk(png, "gAMA", g);
    }
    if (l.colourType == 3) {
        Bytes plte, trns;
        for (int i = 0; i < kPaletteSize; ++i)
            for (int c = 0; c < 4; ++c) (c < 3 ? plte : trns).push_back(paletteEntry(i, c));
        chunk(png, "PLTE", plte);
        if (l.transparentPalette) chunk(png, "tRNS", trns);
    }
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});
    return png;
}

// What the samples say, as 8-bit RGBA.
Bytes expected(const Layout& l) {
    Bytes rgba;
    auto eight = [&](unsigned v) {
        return l.depth == 16 ? uint8_t(v >> 8) : uint8_t(v * 255u / ((1u << l.depth) - 1u));
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t px[4] = {0, 0, 0, 255};
            switch (l.colourType) {
                case 0:
                case 4:
                    px[0] = px[1] = px[2] = eight(sampleAt(l, x, y, 0));
                    if (l.colourType == 4) px[3] = eight(sampleAt(l, x, y, 1));
                    break;
                case 3: {
                    const int index = int(sampleAt(l, x, y, 0));
                    for (int c = 0; c < 3; ++c) px[c] = paletteEntry(index, c);
                    if (l.transparentPalette) px[3] = paletteEntry(index, 3);
                    break;
                }
                default:
                    for (int c = 0; c < channelsOf(l.colourType); ++c) px[c] = eight(sampleAt(l, x, y, c));
            }
            rgba.insert(rgba.end(), px, px + 4);
        }
    return rgba;
}

const Layout kLayouts[] = {
    {"g01", 0, 1},  {"g02", 0, 2},  {"g04", 0, 4},    {"g08", 0, 8},     {"g16", 0, 16}, {"c08", 2, 8},
    {"c16", 2, 16}, {"p01", 3, 1},  {"p02", 3, 2},    {"p04", 3, 4},     {"p08", 3, 8},  {"p08t", 3, 8, true},
    {"a08", 4, 8},  {"a16", 4, 16}, {"rgba08", 6, 8}, {"rgba16", 6, 16},
};

TEST(PngLayouts, EachInterlacedFileDecodesAsItsTwinOnBothDecodersWhateverItsGamma) {
    const auto held = vx::ImageCodec::current();
    const vx::ImageCodec& native = *held;
    const vx::StbImageCodec browser;
    for (const Layout& l : kLayouts)
        for (bool interlaced : {false, true})
            // None, sRGB's own 1/2.2, linear and 1/4 (PngSuite's g10 and g25): a decoder that
            // applied them would darken or brighten the mid tones.
            for (uint32_t gamma : {0u, 45455u, 100000u, 25000u}) {
                const std::string name = std::string(interlaced ? "basi" : "basn") + l.name +
                                         (gamma ? "-gAMA" + std::to_string(gamma) : "");
                SCOPED_TRACE(name);
                const Bytes png = encode(l, interlaced, gamma);
                vx::Image a, b;
                std::string error;
                ASSERT_TRUE(native.decode(png.data(), png.size(), a, error)) << error;
                ASSERT_TRUE(browser.decode(png.data(), png.size(), b, error)) << error;
                ASSERT_EQ(a.width, kWidth);
                ASSERT_EQ(a.height, kHeight);
                const Bytes want = expected(l);
                size_t differ = 0, firstAt = 0;
                for (size_t i = 0; i < want.size(); ++i)
                    if (a.rgba[i] != want[i] && differ++ == 0) firstAt = i;
                EXPECT_EQ(differ, 0u) << "native, first at byte " << firstAt << ": " << int(a.rgba[firstAt])
                                      << " for " << int(want[firstAt]);
                EXPECT_TRUE(b.rgba == want) << "stb_image";
            }
}

}  // namespace
