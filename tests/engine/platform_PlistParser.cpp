/*
 * Checks that property lists are read into the right Value types and that bad ones leave a null
 * Value and a single log line. One sample document serves three ways: parsed whole from memory,
 * cut short to make broken inputs, and written to disk to be found through the search paths. Deep
 * nesting is tested for its memory as well as its result, by comparing the process's peak before
 * and after the parse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PlistParser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using vx::PlistParser;
using vx::Value;

namespace {

// Other tests depend on this text: the dictionary's 11 keys are counted, and the first "<real>-1"
// marks where one of the cuts is made. The base64 is split over two lines on purpose, so the
// reader has to skip white space within it.
const std::string kParticle = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key>
    <integer>120</integer>
    <key>duration</key>
    <real>-1</real>
    <key>angleVariance</key>
    <real>  3.5e1 </real>
    <key>textureFileName</key>
    <string>star &amp; spark.png</string>
    <key>spaces</key>
    <string>   </string>
    <key>empty</key>
    <string></string>
    <key>cdata</key>
    <string><![CDATA[a<b>]]></string>
    <key>blend</key>
    <true/>
    <key>off</key>
    <false/>
    <key>textureImageData</key>
    <data>
    AAEC
    /w==
    </data>
    <key>colors</key>
    <array>
        <dict>
            <key>r</key><real>0.25</real>
        </dict>
        <array><integer>-7</integer><string>deep</string></array>
        <date>2014-01-01T00:00:00Z</date>
    </array>
</dict>
</plist>
)";

// Passes the size explicitly, so text with zero bytes inside reaches the parser whole.
bool parse(const std::string& text, Value& out, const std::string& what = "test.plist") {
    return PlistParser::parseData(text.data(), text.size(), out, what);
}

TEST(PlistParser, ReadsNestedDictionariesArraysAndEveryScalar) {
    Value v;
    ASSERT_TRUE(parse(kParticle, v));
    EXPECT_EQ(v.type(), Value::Type::Dictionary);
    EXPECT_EQ(v.size(), 11u);
    EXPECT_EQ(v["maxParticles"].type(), Value::Type::Integer);
    EXPECT_EQ(v["maxParticles"].asInt(), 120);
    EXPECT_EQ(v["duration"].type(), Value::Type::Real);
    EXPECT_EQ(v["duration"].asDouble(), -1.0);
    // The source is "  3.5e1 ": blanks around a number are ignored and the exponent is applied,
    // giving 35.
    EXPECT_EQ(v["angleVariance"].asFloat(), 35.0f);
    EXPECT_EQ(v["textureFileName"].asString(), "star & spark.png");
    // Inside a string blanks are content and must not be trimmed away.
    EXPECT_EQ(v["spaces"].asString(), "   ");
    EXPECT_EQ(v["empty"].type(), Value::Type::String);
    EXPECT_EQ(v["cdata"].asString(), "a<b>");
    EXPECT_EQ(v["blend"], Value(true));
    EXPECT_EQ(v["off"], Value(false));
    // "AAEC" decodes to 0, 1, 2 and "/w==" to the single byte 0xff.
    EXPECT_EQ(v["textureImageData"].asData(), (std::vector<uint8_t>{0, 1, 2, 0xff}));
    const Value& colors = v["colors"];
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors.at(0)["r"].asDouble(), 0.25);
    EXPECT_EQ(colors.at(1).at(0).asInt(), -7);
    EXPECT_EQ(colors.at(1).at(1).asString(), "deep");
    // A date is kept as its text, not turned into a time.
    EXPECT_EQ(colors.at(2).asString(), "2014-01-01T00:00:00Z");
}

TEST(PlistParser, AcceptsABareRootValue) {
    Value v;
    ASSERT_TRUE(parse("<dict><key>a</key><integer>1</integer></dict>", v));
    EXPECT_EQ(v["a"].asInt(), 1);
    // v still holds the dictionary from the parse above, so this also shows that a new result
    // replaces the old one.
    ASSERT_TRUE(parse("<plist><array/></plist>", v));
    EXPECT_EQ(v.type(), Value::Type::Array);
}

TEST(PlistParser, MalformedOrTruncatedInputFailsWithOneLineNamingTheFile) {
    // Opened and closed in equal number, so the depth is the only thing wrong with it.
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    // The mid-tag cut keeps four characters from the match and so ends in "<rea". The binary row
    // gives its length of 11 because the text holds a zero byte, at which a plain string literal
    // would end.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"cut mid-dict", kParticle.substr(0, kParticle.size() / 2)},
        {"cut mid-tag", kParticle.substr(0, kParticle.find("<real>-1") + 4)},
        {"cut before the end", kParticle.substr(0, kParticle.size() - 10)},
        {"mismatched tags", "<plist><dict><key>a</key><real>1</integer></dict></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><real>1</real></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real>fast</real></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>"},
        {"bad base64", "<plist><dict><key>a</key><data>@@@@</data></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour/></dict></plist>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"not xml", "just words"},
        {"binary", std::string("bplist00\0\x01\x02", 11)},
        {"empty", ""},
        {"nested too deeply", deep},
    };
    for (const auto& [what, text] : cases) {
        vxtest::LogCapture log;
        // Starts with an entry in it, so a null Value afterwards proves that a failed parse clears
        // what was there.
        Value v(Value::Dictionary{{"stale", Value(1)}});
        EXPECT_FALSE(parse(text, v, what + ".plist")) << what;
        EXPECT_TRUE(v.isNull()) << what;
        ASSERT_EQ(log.records().size(), 1u) << what;
        EXPECT_EQ(log.texts()[0].rfind("Plist: cannot parse \"" + what + ".plist\": ", 0), 0u)
            << log.texts()[0];
    }
}

// Reads the peak resident size in kilobytes, or -1 where /proc has no such line. As a high-water
// mark it only rises, so a difference shows new peaks and not memory reused below the old one.
long peakKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Nesting is counted as the bytes are read, before a tree is built of them: a million nested
// arrays (8 MB) are refused without the hundreds of megabytes their tree would take, while as deep
// a list as is accepted, with comments, CDATA, self-closed and quoted '>' about, still reads.
TEST(PlistParser, DepthIsRefusedBeforeATreeIsBuilt) {
    std::string million;
    // The text comes to 7 + 8 = 15 million bytes, which fits in these 16 MB. Growing step by step
    // would copy the string and lift the peak beforehand, and that slack could hide what the parse
    // takes.
    million.reserve(16u << 20);
    for (int i = 0; i < 1000000; ++i) million += "<array>";
    for (int i = 0; i < 1000000; ++i) million += "</array>";
    // Read once the text exists, so its own 15 MB do not count against the limit.
    const long before = peakKb();
    vxtest::LogCapture log;
    Value v;
    EXPECT_FALSE(parse(million, v, "deep.plist"));
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Plist: cannot parse \"deep.plist\": nested too deeply"});
    EXPECT_LT(peakKb() - before, 64 * 1024) << "kilobytes more at the peak";

    std::string edge = "<?xml version=\"1.0\"?><!DOCTYPE plist [ <!ENTITY x \"<a>\"> ]><plist a=\">\">";
    // Leaves kMaxDepth arrays open around the integer. The tags within the comment and the CDATA
    // must not be counted, and the self-closed array must not stay open, or the count would pass
    // the limit before the last level.
    for (int i = 0; i < PlistParser::kMaxDepth; ++i)
        edge += "<array><!-- <array> --><![CDATA[<array>]]><array/>";
    edge += "<integer>1</integer>";
    for (int i = 0; i < PlistParser::kMaxDepth; ++i) edge += "</array>";
    edge += "</plist>";
    ASSERT_TRUE(parse(edge, v, "edge.plist"));
}

TEST(PlistParser, ReadsFilesThroughTheSearchPaths) {
    vxtest::TempDir tmp;
    tmp.write("fx/particle.plist", kParticle);
    auto& fs = vx::FileSystem::instance();
    auto saved = fs.searchPaths();
    fs.setSearchPaths({tmp.path()});
    fs.resetMissingLog();
    vxtest::LogCapture log;
    Value v;
    EXPECT_TRUE(PlistParser::parseFile("fx/particle.plist", v));
    EXPECT_EQ(v["maxParticles"].asInt(), 120);
    // v holds the particle data at this point, and a missing file has to clear it just as a failed
    // parse does.
    EXPECT_FALSE(PlistParser::parseFile("fx/absent.plist", v));
    EXPECT_TRUE(v.isNull());
    // The parser adds no line of its own when the file was not found.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"FileSystem: \"fx/absent.plist\" not found"});
    // There is no fixture here to restore the paths. The checks above are EXPECTs, which carry on
    // after a failure, so this line is still reached.
    fs.setSearchPaths(saved);
}

}  // namespace
