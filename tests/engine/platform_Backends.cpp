// The core without a backend: each service the host did not install fails with one clear log line
// (or error) naming what is missing, the caller carries on, and installing the backend again makes
// the same call work.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Inflater.h"
#include "engine/platform/PlistParser.h"
#include "engine/render/font/FontLibrary.h"
#include "engine/render/font/FontRasterizer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using vx::Image;

// Each row carries one service's whole cycle as closures, so a single loop can drive services
// whose install functions take different types. use returns true only when the result is right,
// and it fills error only where the service reports through a string.
struct Backend {
    const char* name;
    std::function<void()> remove;   // uninstalls, keeping what was installed
    std::function<void()> restore;  // installs it again
    std::function<bool(std::string& error)> use;
    const char* missing;  // what the failure says
};

TEST(MissingBackends, EachFailsWithOneLineAndWorksOnceInstalledAgain) {
    vxtest::TempDir tmp;
    tmp.write("click.wav", vxtest::audio::wavBytes(vxtest::audio::sine(441, 0.5, 44100, 1, 4410), 44100, 1));
    Image red;
    red.width = red.height = 2;
    // Two by two pixels at four bytes each make the 16 bytes.
    red.rgba.assign(16, 200);
    const std::vector<uint8_t> png = vx::encodePng(red);
    ASSERT_FALSE(png.empty());
    const std::string plist = "<plist><dict><key>a</key><integer>1</integer></dict></plist>";
    std::vector<uint8_t> packed(64);
    // compress() reads packedSize as the room available (64) and overwrites it with the length
    // produced, which the resize below then trims to. The 10 is the length of the text without its
    // terminating null.
    uLongf packedSize = packed.size();
    ASSERT_EQ(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>("inflate me"), 10), Z_OK);
    packed.resize(packedSize);

    // These locals hold what install(nullptr) handed back, so the backend stays alive while
    // uninstalled and restore has something to put back. The closures capture them by reference,
    // so they must outlive the table.
    std::shared_ptr<const vx::ImageCodec> codec;
    std::shared_ptr<const vx::PlistParser> parser;
    std::shared_ptr<const vx::Inflater> inflater;
    std::shared_ptr<vx::FontRasterizer> fonts;
    vx::AudioDecoder::Opener decoders;
    const Backend backends[] = {
        {"image codec", [&] { codec = vx::ImageCodec::install(nullptr); },
         [&] { vx::ImageCodec::install(codec); },
         [&](std::string&) {
             Image out;
             return vx::decodeImage(png.data(), png.size(), out, "red.png") && out.width == 2;
         },
         "Image: cannot decode \"red.png\": no image codec installed"},
        {"plist parser", [&] { parser = vx::PlistParser::install(nullptr); },
         [&] { vx::PlistParser::install(parser); },
         [&](std::string&) {
             vx::Value v;
             return vx::PlistParser::parseData(plist.data(), plist.size(), v, "a.plist") &&
                    v["a"].asInt() == 1;
         },
         "Plist: cannot parse \"a.plist\": no plist parser installed"},
        {"inflater", [&] { inflater = vx::Inflater::install(nullptr); },
         [&] { vx::Inflater::install(inflater); },
         [&](std::string& error) {
             // out is tested before it is dereferenced, because without an inflater there is no
             // result to compare.
             auto out = vx::Inflater::inflate(packed, &error);
             return out && std::string(out->begin(), out->end()) == "inflate me";
         },
         "no inflater installed"},
        {"font rasterizer", [&] { fonts = vx::FontRasterizer::install(nullptr); },
         [&] { vx::FontRasterizer::install(fonts); },
         [&](std::string&) {
             vx::FontLibrary::resetLog();
             Image out;
             return vx::FontLibrary::renderText("", "Hi", vx::TextStyle{}, out) && !out.empty();
         },
         "unusable (no font rasterizer installed)"},
        {"audio decoder", [&] { decoders = vx::AudioDecoder::install(nullptr); },
         [&] { vx::AudioDecoder::install(decoders); },
         [&](std::string&) {
             vx::AudioEngine& audio = vx::AudioEngine::instance();
             audio.end();
             audio.playEffect(tmp.file("click.wav"));
             // Success is judged by whether the engine lists a playing effect, so the state has to
             // be read before the second end().
             const bool playing = !audio.state().effects.empty();
             audio.end();
             return playing;
         },
         "cannot be decoded: no audio decoder installed"},
    };
    for (const Backend& b : backends) {
        SCOPED_TRACE(b.name);
        std::string error;
        {
            // The capture lives only in this block, so nothing logged by the successful second use
            // is counted against the one-line limit.
            vxtest::LogCapture log;
            b.remove();
            const bool worked = b.use(error);
            // The backend goes back before anything is checked, so a failed expectation cannot
            // leave it missing for the next row.
            b.restore();
            EXPECT_FALSE(worked);
            // A row that filled error is judged by that text, the others by their first log line.
            // If a service fails silently, said is empty and the search below fails.
            const std::string said = error.empty() && !log.records().empty() ? log.texts()[0] : error;
            EXPECT_NE(said.find(b.missing), std::string::npos) << said;
            // At most one rather than exactly one, since a service that reports through error need
            // not log at all.
            EXPECT_LE(log.records().size(), 1u);
        }
        // The string is shared by both uses, so an old failure text would otherwise show up in the
        // message of the second one.
        error.clear();
        EXPECT_TRUE(b.use(error)) << error;
    }
}

}  // namespace
