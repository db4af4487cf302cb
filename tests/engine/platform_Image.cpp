/*
 * Checks picture reading, writing and measuring, both from bytes in memory and through files found
 * by the search paths. Inputs are generated images, files from a separate JPEG and PNG writer, or
 * bytes damaged by hand, and results are compared with the source pixels or with the exact log
 * lines captured. The codec in use and the FileSystem settings are process-wide, so a test that
 * swaps one puts the old value back before the next test runs. The file tests share a fixture that
 * points the search paths at a temporary folder.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using vx::Image;

namespace {

// Builds a gradient in which neighbouring pixels differ, so swapped channels, rows or columns show
// up in a comparison. Alpha climbs with the pixel's index from 0 to 255: in a 5 x 3 picture pixel
// 7 gets 7 * 255 / 14 = 127. The divisor is w * h - 1, so at least two pixels are required. Red
// wraps past x = 6, since 7 * 40 = 280 is stored as 24.
Image makeImage(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.rgba.insert(img.rgba.end(), {uint8_t(x * 40), uint8_t(y * 60), uint8_t(200 - x * 10),
                                             uint8_t((x + y * w) * 255 / (w * h - 1))});
    return img;
}

// Write callback for stb_image_write, with the target vector passed as ctx. The encoder may hand
// over its output in several pieces, so this adds to the end and never replaces.
void appendTo(void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

TEST(Image, PngRoundTripKeepsEveryByteIncludingAlpha) {
    // The first pixel is (0, 0, 200) with alpha 0, so a codec that multiplied colour by alpha on
    // the way would lose its blue and fail the comparison.
    Image src = makeImage(5, 3);
    std::vector<uint8_t> png = vx::encodePng(src);
    // Stops here on a short result, because the next line reads bytes 1 to 3 of the PNG signature.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    Image back;
    ASSERT_TRUE(vx::decodeImage(png.data(), png.size(), back));
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, src.rgba);
}

TEST(Image, OtherLayoutsAreWidenedToRgba) {
    // Grey PNG and a JPEG written by an independent encoder come back as opaque RGBA.
    const int w = 16, h = 8;
    std::vector<uint8_t> grey(w * h, 90);
    std::vector<uint8_t> png;
    // The last argument is the row stride in bytes, which equals the width only because grey has
    // one byte a pixel.
    ASSERT_TRUE(stbi_write_png_to_func(appendTo, &png, w, h, 1, grey.data(), w));
    std::vector<uint8_t> rgb;
    for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {200, 40, 120});
    std::vector<uint8_t> jpg;
    ASSERT_TRUE(stbi_write_jpg_to_func(appendTo, &jpg, w, h, 3, rgb.data(), 95));

    // Refers to the encoded vectors without copying them, so those must stay alive and unchanged
    // while the loop runs. The tolerance is 0 for PNG, which is lossless, and 6 for JPEG, whose
    // colour conversion and quantising move even a flat colour slightly.
    struct Case {
        const char* what;
        const std::vector<uint8_t>& bytes;
        int r, g, b, tolerance;
    } cases[] = {{"grey png", png, 90, 90, 90, 0}, {"jpeg", jpg, 200, 40, 120, 6}};
    for (const auto& c : cases) {
        Image img;
        ASSERT_TRUE(vx::decodeImage(c.bytes.data(), c.bytes.size(), img, c.what)) << c.what;
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        // An assertion that ends the test, since the loop below steps through four bytes at a
        // time.
        ASSERT_EQ(img.rgba.size(), size_t(w * h * 4));
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            EXPECT_NEAR(img.rgba[i], c.r, c.tolerance) << c.what << " at " << i;
            EXPECT_NEAR(img.rgba[i + 1], c.g, c.tolerance) << c.what;
            EXPECT_NEAR(img.rgba[i + 2], c.b, c.tolerance) << c.what;
            EXPECT_EQ(img.rgba[i + 3], 255) << c.what;
        }
    }
}

TEST(Image, CorruptOrHostileBytesFailWithOneLine) {
    std::vector<uint8_t> png = vx::encodePng(makeImage(4, 4));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> huge = png;  // IHDR width patched to 100000: refused before allocating
    // The width is big-endian at bytes 16 to 19, after the 8-byte signature and the chunk's 4-byte
    // length and 4-byte type: 0x000186A0 is 100000.
    huge[16] = 0, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
    std::vector<uint8_t> garbage(300);
    // The first byte is 3, which starts neither a PNG (0x89) nor a JPEG (0xFF).
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 7 + 3);
    std::vector<uint8_t> empty;

    struct Case {
        const char* what;
        const std::vector<uint8_t>& bytes;
    } cases[] = {
        {"truncated.png", truncated}, {"huge.png", huge}, {"garbage.png", garbage}, {"empty.png", empty}};
    for (const auto& c : cases) {
        vxtest::LogCapture log;
        // Starts out holding a picture, so that finding it empty afterwards proves the failed
        // decode cleared it and did not merely leave it alone.
        Image img = makeImage(2, 2);
        EXPECT_FALSE(vx::decodeImage(c.bytes.data(), c.bytes.size(), img, c.what)) << c.what;
        EXPECT_TRUE(img.empty()) << c.what;
        // Ends the test unless there is exactly one line, because texts()[0] is read next.
        ASSERT_EQ(log.records().size(), 1u) << c.what;
        EXPECT_NE(log.texts()[0].find(std::string("\"") + c.what + "\""), std::string::npos)
            << log.texts()[0];
    }
}

// Files made to hurt a decoder: each fails cleanly with one line (and, under the sanitizers, no
// read or write out of bounds). The first is the 9 bytes that made stb_image write past a
// Huffman table.
TEST(Image, CraftedJpegAndPngFilesFailWithOneLine) {
    std::vector<uint8_t> jpg;
    {
        const int w = 32, h = 16;
        std::vector<uint8_t> rgb(size_t(w) * h * 3, 128);
        ASSERT_TRUE(stbi_write_jpg_to_func(appendTo, &jpg, w, h, 3, rgb.data(), 90));
    }
    using Bytes = std::vector<uint8_t>;
    // A start marker, then a Huffman table segment whose length 0x33 = 51 covers 2 length bytes, 1
    // table id, 16 counts and 32 symbols. The counts therefore promise sixteen times the symbols
    // that the segment carries.
    Bytes bogusCounts = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x33, 0x00};  // 16 counts of 32: 512 codes
    for (int i = 0; i < 16; ++i) bogusCounts.push_back(0x20);
    for (int i = 0; i < 32; ++i) bogusCounts.push_back(uint8_t(i));
    bogusCounts.insert(bogusCounts.end(), {0xFF, 0xD9});
    // A baseline frame header of 65535 x 65535 with three components, followed directly by the end
    // marker, so there is no scan to decode.
    Bytes hugeFrame = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x03,
                       0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
    Bytes cutJpeg(jpg.begin(), jpg.begin() + jpg.size() * 2 / 3);
    Bytes noisyJpeg = jpg;  // the entropy-coded data overwritten halfway through
    // Stops two bytes short of the end, so the end marker survives and the damage lies in the data
    // before it and not in a missing tail.
    for (size_t i = noisyJpeg.size() / 2; i + 2 < noisyJpeg.size(); ++i) noisyJpeg[i] = uint8_t(i * 37);
    Bytes png = vx::encodePng(makeImage(4, 4));
    Bytes badCrc = png;
    // The CRC takes bytes 29 to 32, after 8 bytes of signature, 8 of length and type and 13 of
    // header data.
    badCrc[30] ^= 0xFF;  // inside IHDR's CRC
    Bytes zeroWide = png;
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;

    // Owns its bytes, unlike the struct of the test above, since several rows are written out in
    // place and have no named vector behind them.
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nine.jpg", {0xFF, 0xD8, 0xFF, 0xC4, 0x0A, 0x00, 0x00, 0xC4, 0xC4}},
        {"bogus-huffman.jpg", bogusCounts},
        {"huge-frame.jpg", hugeFrame},
        {"only-markers.jpg", {0xFF, 0xD8, 0xFF, 0xD9}},
        {"cut.jpg", cutJpeg},
        {"noisy.jpg", noisyJpeg},
        {"bad-crc.png", badCrc},
        {"zero-wide.png", zeroWide},
        {"signature-only.png", Bytes(png.begin(), png.begin() + 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::LogCapture log;
        Image img;
        EXPECT_FALSE(vx::decodeImage(c.bytes.data(), c.bytes.size(), img, c.what));
        EXPECT_TRUE(img.empty());
        ASSERT_EQ(log.records().size(), 1u);
        EXPECT_NE(log.texts()[0].find(std::string("\"") + c.what + "\""), std::string::npos)
            << log.texts()[0];
    }
    // The control for the cut and noisy rows: the JPEG they were made from decodes, so their
    // failures come from the damage alone.
    Image whole;
    EXPECT_TRUE(vx::decodeImage(jpg.data(), jpg.size(), whole, "whole.jpg"));  // the source is fine
}

// Reads a whole fixture in binary mode. A file that cannot be opened gives an empty vector and no
// error, so a caller that depends on the contents has to check for that.
std::vector<uint8_t> fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(VX_FIXTURE_DIR) + "/images/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Measuring (what a renderer that never draws asks for) reads a picture through one row's memory,
// and must accept and refuse exactly what decoding does, with the same reason: else a damaged file
// would be reported with GL and not without. Intact pictures of every layout, then every cut and
// every changed byte of a few.
TEST(Image, MeasuringAcceptsAndRefusesWhatDecodingDoes) {
    using Bytes = std::vector<uint8_t>;
    Bytes jpg;
    {
        const int w = 16, h = 8;
        std::vector<uint8_t> rgb;
        for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {uint8_t(i), 40, uint8_t(255 - i)});
        ASSERT_TRUE(stbi_write_jpg_to_func(appendTo, &jpg, w, h, 3, rgb.data(), 90));
    }
    const Bytes png = vx::encodePng(makeImage(5, 3));
    const Bytes interlaced = fixtureBytes("interlaced.png");
    // Without this a missing fixture would leave the loops below with no cuts or changes of an
    // interlaced picture, and the test would pass without trying them.
    ASSERT_FALSE(interlaced.empty());
    std::vector<std::pair<std::string, Bytes>> inputs = {
        {"rgba", png},
        {"interlaced", interlaced},
        {"palette", fixtureBytes("palette.png")},
        {"grey16", fixtureBytes("grey16.png")},
        {"jpeg", jpg},
    };
    for (const auto& [name, base] : std::vector<std::pair<std::string, Bytes>>{
             {"rgba", png}, {"interlaced", interlaced}, {"jpeg", jpg}}) {
        // Files over 400 bytes are sampled at every third offset to limit the number of decodes:
        // 600 bytes give 200 cuts and 200 changes, where 300 bytes give 300 of each.
        const size_t step = base.size() > 400 ? 3 : 1;
        // Cuts run from 0 bytes, an empty input, up to at most one byte short of the whole, so
        // none of them is the intact file.
        for (size_t n = 0; n < base.size(); n += step)
            inputs.push_back(
                {name + " cut at " + std::to_string(n), Bytes(base.begin(), base.begin() + long(n))});
        for (size_t i = 0; i < base.size(); i += step) {
            Bytes changed = base;
            // XOR with a value other than zero always alters the byte, whatever it held, so no
            // input here is an accidental copy of the original.
            changed[i] ^= 0x5A;
            inputs.push_back({name + " byte " + std::to_string(i) + " changed", changed});
        }
    }
    // Keeps hold of the codec for as long as the reference taken from it on the next line is used.
    const auto held = vx::ImageCodec::current();
    const vx::ImageCodec& codec = *held;
    int intact = 0;
    for (const auto& [what, bytes] : inputs) {
        Image img;
        std::string decodeError, measureError;
        // Calls the codec itself and not decodeImage, so the reason comes back as a string that
        // can be compared with the one measure gives.
        const bool decoded = codec.decode(bytes.data(), bytes.size(), img, decodeError);
        // No picture has a negative size, so a measure that reports success without writing its
        // results is caught by the comparisons below.
        int w = -1, h = -1;
        const bool measured = codec.measure(bytes.data(), bytes.size(), w, h, measureError);
        ASSERT_EQ(measured, decoded) << what << ": decode says \"" << decodeError << "\", measure \""
                                     << measureError << "\"";
        if (decoded) {
            ++intact;
            EXPECT_EQ(w, img.width) << what;
            EXPECT_EQ(h, img.height) << what;
        } else {
            EXPECT_EQ(measureError, decodeError) << what;
        }
    }
    // Keeps the comparison from passing merely because both calls refused everything.
    EXPECT_GE(intact, 5);  // the intact ones, and changes that land in what no reader checks
}

// Redirects the process-wide FileSystem to a fresh folder for one test. The old search paths are
// kept in saved_ and restored in TearDown, which runs before the members, and with them the
// folder, are destroyed.
class ImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = vx::FileSystem::instance().searchPaths();
        vx::FileSystem::instance().setSearchPaths({tmp.path()});
        vx::FileSystem::instance().resetMissingLog();
    }
    void TearDown() override {
        vx::FileSystem::instance().setSearchPaths(saved_);
        // A test's observer may capture that test's local variables by reference, so it must not
        // stay installed for later writes.
        vx::FileSystem::instance().setWriteObserver(nullptr);
    }
    vxtest::TempDir tmp;
    std::vector<std::string> saved_;
};

TEST_F(ImageFileTest, SaveThenLoadThroughFileSystem) {
    std::vector<std::string> written;
    vx::FileSystem::instance().setWriteObserver([&](const std::string& p) { written.push_back(p); });
    Image src = makeImage(6, 2);
    ASSERT_TRUE(vx::savePng(src, tmp.file("shots/Shot.png")));
    EXPECT_EQ(written, std::vector<std::string>{tmp.file("shots/Shot.png")});
    Image back;
    // Saved under a full path but loaded by a relative name, so the search path set by the fixture
    // has to resolve it.
    ASSERT_TRUE(vx::loadImageFile("shots/Shot.png", back));
    EXPECT_EQ(back.rgba, src.rgba);

    vxtest::LogCapture log;
    // A picture with no pixels is refused with one line, and the observer is not told: the count
    // stays at the 1 left by the first save.
    EXPECT_FALSE(vx::savePng(Image{}, tmp.file("empty.png")));
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(ImageFileTest, MissingAndCorruptFilesGiveOneLineEach) {
    // The eight signature bytes are right, so the file passes for a PNG and fails only on what
    // follows them.
    tmp.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    vxtest::LogCapture log;
    Image img;
    EXPECT_FALSE(vx::loadImageFile("nowhere.png", img));
    EXPECT_FALSE(vx::loadImageFile("broken.png", img));
    EXPECT_TRUE(img.empty());
    ASSERT_EQ(log.records().size(), 2u);
    // For a missing file only FileSystem speaks; a second line from Image would break the count of
    // two.
    EXPECT_EQ(log.texts()[0], "FileSystem: \"nowhere.png\" not found");
    // rfind with position 0 matches only at the start, so the decoder's own reason may follow
    // freely.
    EXPECT_EQ(log.texts()[1].rfind("Image: cannot decode \"broken.png\"", 0), 0u) << log.texts()[1];
}

TEST_F(ImageFileTest, AMeasureIsRememberedWhileItsFileAndCodecAreAsTheyWere) {
    ASSERT_TRUE(vx::savePng(makeImage(4, 2), tmp.file("a.png")));
    int w = 0, h = 0;
    ASSERT_TRUE(vx::measureImageFile("a.png", w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(4, 2));
    // Overwrites the same name with another size, so an answer remembered by name alone would
    // still say 4 x 2.
    ASSERT_TRUE(vx::savePng(makeImage(8, 3), tmp.file("a.png")));
    ASSERT_TRUE(vx::measureImageFile("a.png", w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(8, 3)) << "the file changed";

    // Another codec measures for itself: this one reads every picture as 1 x 1.
    struct Fixed : vx::ImageCodec {
        // Fixed overrides no measure, so the 1 x 1 expected below has to be reached through this
        // decode.
        bool decode(const uint8_t*, size_t, Image& out, std::string&) const override {
            out.width = out.height = 1;
            out.rgba = {1, 2, 3, 4};
            return true;
        }
        bool encodePng(const Image&, std::vector<uint8_t>&) const override { return false; }
    };
    auto previous = vx::ImageCodec::install(std::make_shared<Fixed>());
    EXPECT_TRUE(vx::measureImageFile("a.png", w, h));
    // Put back before the next part, which needs the real codec to refuse the broken file; Fixed
    // would accept it.
    vx::ImageCodec::install(previous);
    EXPECT_EQ(std::pair(w, h), std::pair(1, 1));

    // A remembered failure says so again, each time.
    tmp.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    vxtest::LogCapture log;
    EXPECT_FALSE(vx::measureImageFile("broken.png", w, h));
    EXPECT_FALSE(vx::measureImageFile("broken.png", w, h));
    ASSERT_EQ(log.records().size(), 2u);
    EXPECT_EQ(log.texts()[0], log.texts()[1]);
}

// Returns the process's peak resident memory in kilobytes, from the VmHWM line that Linux keeps.
// The 6 skips the label, and strtol passes over the blanks and stops at the unit, so "VmHWM:
// 5120 kB" gives 5120. Where there is no such line it returns -1 both times, and the difference a
// caller takes is 0.
long peakKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A size a file cannot back is refused before memory is taken for it: a file larger than any
// picture may be, by its size alone (a sparse gigabyte, never read), and headers claiming more
// pixels than their file could hold (PNG's deflate gives at most 1032 bytes a byte; a sequential
// JPEG spends two bits a block at least). One line each, naming the file and the cause.
TEST_F(ImageFileTest, SizesTheFileCannotHoldAreRefusedBeforeMemoryIsTaken) {
    using Bytes = std::vector<uint8_t>;
    { std::ofstream(tmp.file("bg.png")) << "\x89PNG\r\n\x1a\n"; }
    std::filesystem::resize_file(tmp.file("bg.png"), 1ull << 30);
    // A grey picture's header claiming 16384 x 4096 pixels, then a few bytes of rows.
    Bytes tall = vx::encodePng(makeImage(4, 4));
    // Width 0x4000 = 16384, height 0x1000 = 4096, then 8 bits a sample and colour type 0. As RGBA
    // that picture would take 16384 * 4096 * 4 bytes, or 256 MB.
    const uint8_t ihdr[] = {0, 0, 0x40, 0, 0, 0, 0x10, 0, 8, 0, 0, 0, 0};
    std::copy(std::begin(ihdr), std::end(ihdr), tall.begin() + 16);
    uint32_t crc = 0xffffffffu;  // IHDR's CRC over its type and data
    // Bytes 12 to 28 are the 4 of the type and the 13 of data. The CRC has to be right for the new
    // header, or the file could be refused for that and the size check would go untested.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= tall[i];
        for (int b = 0; b < 8; ++b) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    crc = ~crc;
    // PNG stores the CRC with its highest byte first.
    for (int i = 0; i < 4; ++i) tall[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    Bytes jpg;
    {
        std::vector<uint8_t> rgb(16 * 16 * 3, 90);
        ASSERT_TRUE(stbi_write_jpg_to_func(appendTo, &jpg, 16, 16, 3, rgb.data(), 90));
    }
    // The bound keeps jpg[i + 8] inside the vector. After the two marker bytes come two of length
    // and one of precision, which puts the height at i + 5 and the width at i + 7.
    for (size_t i = 0; i + 8 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {  // the frame's height and width: 4096 x 16384
            jpg[i + 5] = 0x10, jpg[i + 6] = 0, jpg[i + 7] = 0x40, jpg[i + 8] = 0;
            break;
        }
    tmp.write("tall.png", std::string(tall.begin(), tall.end()));
    tmp.write("wide.jpg", std::string(jpg.begin(), jpg.end()));

    // The peak never falls, so it is read after the inputs are built and just before the calls
    // being judged.
    const long before = peakKb();
    struct Case {
        const char* file;
        std::string why;
    } cases[] = {
        {"bg.png", "the file is larger than any picture may be (1073741824 bytes)"},
        {"tall.png", "the file is too short for a 16384x4096 picture"},
        {"wide.jpg", "the file is too short for a 16384x4096 picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        vxtest::LogCapture log;
        Image img;
        int w = 0, h = 0;
        EXPECT_FALSE(vx::loadImageFile(c.file, img));
        EXPECT_FALSE(vx::measureImageFile(c.file, w, h));
        const std::string line = std::string("Image: cannot decode \"") + c.file + "\": " + c.why;
        // Loading and measuring must give the identical line, so both refuse for the same cause.
        EXPECT_EQ(log.texts(), (std::vector<std::string>{line, line}));
    }
    // 64 * 1024 kilobytes is 64 MB, a quarter of what the claimed pixels need and a sixteenth of
    // the large file, so taking memory for either would exceed it.
    EXPECT_LT(peakKb() - before, 64 * 1024) << "kilobytes more at the peak";
}

TEST(Image, InstalledCodecReplacesTheDefault) {
    struct Fixed : vx::ImageCodec {
        bool decode(const uint8_t*, size_t, Image& out, std::string&) const override {
            out.width = out.height = 1;
            out.rgba = {1, 2, 3, 4};
            return true;
        }
        // A single byte 9 is no PNG, so getting it back shows that the installed codec's output is
        // passed on unaltered.
        bool encodePng(const Image&, std::vector<uint8_t>& out) const override {
            out = {9};
            return true;
        }
    };
    auto previous = vx::ImageCodec::install(std::make_shared<Fixed>());
    Image img;
    uint8_t byte = 0;
    // One zero byte is no picture in any format, so success can come only from Fixed.
    EXPECT_TRUE(vx::decodeImage(&byte, 1, img));
    EXPECT_EQ(img.rgba, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(vx::encodePng(img), std::vector<uint8_t>{9});
    // Installing nullptr takes Fixed out of use, and the same byte is refused from then on.
    vx::ImageCodec::install(nullptr);
    EXPECT_FALSE(vx::decodeImage(&byte, 1, img));
    vx::ImageCodec::install(previous);
}

}  // namespace
