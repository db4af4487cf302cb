#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "audio_fixtures.h"
#include "engine/audio/AudioDecoder.h"
#include "native/backends/NativeBackends.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#ifdef VX_TEST_FFMPEG
#include "engine/audio/ffmpeg/FfmpegDecoder.h"
#endif

using namespace vxtest::audio;
using vx::AudioDecoder;
using vx::PcmBuffer;

namespace {

// Every test here runs once per decoder set a host may install: the native set's (libsndfile and
// faad2) and, where it is built, FFmpeg's.
struct Backend {
    const char* name;
    AudioDecoder::Opener open;
};

std::vector<Backend> backends() {
    std::vector<Backend> all = {{"native", &openNativeAudio}};
#ifdef VX_TEST_FFMPEG
    all.push_back(
        {"ffmpeg", [](const std::string& path, std::string* error) -> std::unique_ptr<AudioDecoder> {
             return vx::FfmpegDecoder::open(path, error);
         }});
#endif
    return all;
}

class Installed {
  public:
    explicit Installed(const Backend& b) : previous_(AudioDecoder::install(b.open)) {}
    ~Installed() { AudioDecoder::install(previous_); }

  private:
    AudioDecoder::Opener previous_;
};

class DecoderSet : public ::testing::TestWithParam<Backend> {
  protected:
    Installed installed_{GetParam()};
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param.name;
}

struct ToneCase {
    const char* name;
    std::string path;
    size_t slack;  // frames the codec may add or drop at the ends (priming, padding)
};

class ToneDecoding : public ::testing::TestWithParam<std::tuple<Backend, ToneCase>> {
  protected:
    Installed installed_{std::get<0>(GetParam())};
};

// Every supported format, whatever its rate and channels, arrives as the same one second of a
// 440 Hz tone at amplitude 0.5 in 44100 Hz stereo.
TEST_P(ToneDecoding, ArrivesAsTheSameToneInTheEngineFormat) {
    const ToneCase& c = std::get<1>(GetParam());
    vxtest::LogCapture log;
    std::string error;
    std::shared_ptr<PcmBuffer> pcm = AudioDecoder::decodeFile(c.path, &error);
    ASSERT_TRUE(pcm) << c.name << ": " << error;
    EXPECT_TRUE(log.texts().empty()) << c.name << ": an intact file is not reported as damaged";

    EXPECT_NEAR(double(pcm->frames()), 44100.0, double(c.slack)) << c.name;
    const size_t from = 4410, to = pcm->frames() - 4410;  // skip codec fades at the ends
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_NEAR(rms(pcm->samples, ch, from, to), 0.5 / std::sqrt(2.0), 0.02)
            << c.name << " channel " << ch;
        EXPECT_NEAR(frequency(pcm->samples, ch, from, to, 44100), 440.0, 2.0) << c.name << " channel " << ch;
    }
}

std::vector<ToneCase> toneCases() {
    static vxtest::TempDir tmp;  // lives for the whole run: the cases point into it
    tmp.write("mono44.wav", wavBytes(sine(440, 0.5, 44100, 1, 44100), 44100, 1));
    tmp.write("stereo22.wav", wavBytes(sine(440, 0.5, 22050, 2, 22050), 22050, 2));
    return {
        {"wav_mono_44k", tmp.file("mono44.wav"), 0},
        {"wav_stereo_22k", tmp.file("stereo22.wav"), 64},
        {"mp3_mono_44k", fixture("tone440_mono_44k.mp3"), 2400},
        {"m4a_mono_44k", fixture("tone440_mono_44k.m4a"), 2400},
        {"ogg_stereo_48k", fixture("tone440_stereo_48k.ogg"), 2400},
    };
}

INSTANTIATE_TEST_SUITE_P(Formats, ToneDecoding,
                         ::testing::Combine(::testing::ValuesIn(backends()),
                                            ::testing::ValuesIn(toneCases())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_P(DecoderSet, MonoPcmIsCopiedExactlyToBothChannels) {
    vxtest::TempDir tmp;
    const std::vector<int16_t> src = sine(441, 0.5, 44100, 1, 2000);
    tmp.write("t.wav", wavBytes(src, 44100, 1));
    std::string error;
    auto pcm = AudioDecoder::decodeFile(tmp.file("t.wav"), &error);
    ASSERT_TRUE(pcm) << error;
    ASSERT_EQ(pcm->frames(), src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_EQ(pcm->samples[2 * i], pcmValue(src[i])) << "frame " << i;
        ASSERT_EQ(pcm->samples[2 * i + 1], pcmValue(src[i])) << "frame " << i;
    }
}

TEST_P(DecoderSet, DecodingStopsAtTheFrameLimit) {
    vxtest::TempDir tmp;
    tmp.write("t.wav", wavBytes(sine(441, 0.5, 44100, 1, 10000), 44100, 1));
    struct Case {
        size_t limit, frames;
        bool truncated;
    } cases[] = {{1000, 1000, true},
                 {4096, 4096, true},
                 {9999, 9999, true},
                 {10000, 10000, false},
                 {50000, 10000, false}};
    for (const Case& c : cases) {
        std::string error;
        bool truncated = !c.truncated;
        auto pcm = AudioDecoder::decodeFile(tmp.file("t.wav"), &error, c.limit, &truncated);
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->frames(), c.frames) << c.limit;
        EXPECT_EQ(truncated, c.truncated) << c.limit;
    }
}

// A loop restarts with exactly the samples of the first pass, in every format.
TEST_P(DecoderSet, RewindRepeatsTheFirstPass) {
    for (const char* name : {"tone440_mono_44k.mp3", "tone440_mono_44k.m4a", "tone440_stereo_48k.ogg"}) {
        std::string error;
        auto decoder = AudioDecoder::open(fixture(name), &error);
        ASSERT_TRUE(decoder) << name << ": " << error;
        std::vector<float> first(2 * 30000), second(2 * 30000);
        // Read in uneven pieces so partial frames held inside the decoder are exercised too.
        size_t got = 0;
        while (got < 30000) {
            const size_t n = decoder->read(first.data() + 2 * got, std::min<size_t>(777, 30000 - got));
            ASSERT_GT(n, 0u) << name;
            got += n;
        }
        ASSERT_TRUE(decoder->rewind()) << name;
        ASSERT_EQ(decoder->read(second.data(), 30000), 30000u) << name;
        EXPECT_EQ(first, second) << name;
    }
}

TEST_P(DecoderSet, BadFilesAreRefusedWithAReason) {
    vxtest::TempDir tmp;
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise.push_back(char((i * 7919 + 13) % 251));
    std::ifstream mp3(fixture("tone440_mono_44k.mp3"), std::ios::binary);
    const std::string mp3Bytes((std::istreambuf_iterator<char>(mp3)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty.mp3", ""},
        {"noise.mp3", noise},
        {"text.ogg", "this is not a sound file\n"},
        {"header-only.wav", wavBytes({}, 44100, 1)},
        {"cut-header.m4a", mp3Bytes.substr(0, 3)},  // a few bytes under the wrong extension
        {"553MHz.wav",
         wavBytes(std::vector<int16_t>(400, 1000), 553649278, 1)},  // the fuzzer's: seconds of CPU
    };
    for (const Case& c : cases) {
        tmp.write(c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(AudioDecoder::decodeFile(tmp.file(c.name), &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    EXPECT_FALSE(AudioDecoder::open(tmp.file("missing.mp3"), &error));
    EXPECT_FALSE(error.empty());
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A file cut short decodes what it holds and ends cleanly, with one line naming it: once per file,
// however often it is decoded again or rewound.
TEST_P(DecoderSet, TruncatedFileDecodesItsHeadAndIsReportedOnce) {
    vxtest::TempDir tmp;
    const std::string mp3 = fileBytes(fixture("tone440_mono_44k.mp3"));
    const std::string m4a = fileBytes(fixture("tone440_mono_44k_faststart.m4a"));  // its index first
    struct Case {
        const char* name;
        std::string bytes;
        size_t minFrames, maxFrames;  // what the head holds
        const char* says;             // how the line names the fault
    } cases[] = {
        {"half.mp3", mp3.substr(0, mp3.size() / 2), 15000, 30000, "cut short"},
        {"three-quarters.mp3", mp3.substr(0, mp3.size() * 3 / 4), 27000, 40000, "cut short"},
        // Its last sample is cut in two: FFmpeg calls that undecodable, faad2's reader a cut.
        {"half.m4a", m4a.substr(0, m4a.size() / 2), 15000, 30000, "is damaged ("},
    };
    for (const Case& c : cases) {
        tmp.write(c.name, c.bytes);
        const std::string path = tmp.file(c.name);
        vxtest::LogCapture log;
        std::string error;
        auto pcm = AudioDecoder::decodeFile(path, &error);
        ASSERT_TRUE(pcm) << c.name << ": " << error;
        EXPECT_GE(pcm->frames(), c.minFrames) << c.name;
        EXPECT_LE(pcm->frames(), c.maxFrames) << c.name;
        ASSERT_EQ(log.records().size(), 1u) << c.name;
        EXPECT_EQ(log.records()[0].level, vx::LogLevel::Warn) << c.name;
        const std::string& line = log.records()[0].text;
        EXPECT_NE(line.find("\"" + path + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;

        // Played again, and looped (a rewind starts another pass): no second line, the same head.
        auto again = AudioDecoder::decodeFile(path, &error);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(again->frames(), pcm->frames()) << c.name;
        auto decoder = AudioDecoder::open(path, &error);
        ASSERT_TRUE(decoder) << c.name;
        std::vector<float> buf(vx::audioSamples(50000));
        for (int pass = 0; pass < 3; ++pass) {
            EXPECT_EQ(decoder->read(buf.data(), 50000), pcm->frames()) << c.name << " pass " << pass;
            EXPECT_EQ(decoder->read(buf.data(), 50000), 0u) << c.name;
            ASSERT_TRUE(decoder->rewind()) << c.name;
        }
        EXPECT_EQ(log.records().size(), 1u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DecoderSet, ::testing::ValuesIn(backends()), backendName);

}  // namespace
