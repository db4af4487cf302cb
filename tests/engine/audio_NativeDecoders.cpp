// The native decoder set on its own: how the opener picks a decoder, the MP4 reader against
// hostile files, ADTS streams, the mix-down of many channels, and (where FFmpeg is built) the
// same samples as FFmpeg gives, so swapping one set for the other changes nothing a player hears.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_fixtures.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/faad/Mp4AudioTrack.h"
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

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<PcmBuffer> decodeNative(const std::string& path, std::string* error) {
    AudioDecoder::Opener previous = AudioDecoder::install(&openNativeAudio);
    auto pcm = AudioDecoder::decodeFile(path, error);
    AudioDecoder::install(previous);
    return pcm;
}

// The offset of the first box of `type` (its size field) in an MP4 file's bytes.
size_t boxAt(const std::string& mp4, const char* type) {
    const size_t at = mp4.find(type);
    EXPECT_NE(at, std::string::npos) << type;
    return at == std::string::npos ? 0 : at - 4;
}

void put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (24 - 8 * i));
}

// A file's name says nothing: the first bytes pick the decoder.
TEST(NativeDecoders, TheFirstBytesPickTheDecoder) {
    vxtest::TempDir tmp;
    const struct {
        const char* fixture;
        const char* as;
    } cases[] = {{"tone440_mono_44k.m4a", "music.mp3"},
                 {"tone440_mono_44k.mp3", "effect.m4a"},
                 {"tone440_stereo_48k.ogg", "sound.aac"}};
    for (const auto& c : cases) {
        tmp.write(c.as, fileBytes(fixture(c.fixture)));
        std::string error;
        auto pcm = decodeNative(tmp.file(c.as), &error);
        ASSERT_TRUE(pcm) << c.fixture << " as " << c.as << ": " << error;
        EXPECT_NEAR(double(pcm->frames()), 44100.0, 2400.0) << c.fixture;
    }
}

// The edit list skips the AAC encoder's priming and ends the sound where the file says, so the
// music loops without a gap: exactly one second comes out of the one-second file.
TEST(NativeDecoders, TheEditListGivesTheExactLength) {
    for (const char* name : {"tone440_mono_44k.m4a", "tone440_mono_44k_faststart.m4a"}) {
        std::string error;
        auto pcm = decodeNative(fixture(name), &error);
        ASSERT_TRUE(pcm) << name << ": " << error;
        EXPECT_EQ(pcm->frames(), 44100u) << name;
    }
}

// ADTS: the raw AAC frames of the fixture, each behind its 7-byte header.
std::string adtsFromMp4(const std::string& path, size_t* frameCount) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const auto size = uint64_t(std::ftell(f));
    vx::Mp4AudioTrack track;
    std::string error;
    EXPECT_TRUE(vx::readMp4AudioTrack(f, size, &track, &error)) << error;
    std::fclose(f);
    const std::string bytes = fileBytes(path);
    std::string out;
    // The fixture's AudioSpecificConfig: AAC LC, 44.1 kHz (index 4), one channel.
    for (const auto& s : track.samples) {
        const size_t length = s.size + 7;
        const uint8_t h[7] = {0xff,
                              0xf1,
                              uint8_t((1 << 6) | (4 << 2)),
                              uint8_t((1 << 6) | (length >> 11)),
                              uint8_t(length >> 3),
                              uint8_t(((length & 7) << 5) | 0x1f),
                              0xfc};
        out.append(reinterpret_cast<const char*>(h), 7);
        out.append(bytes, size_t(s.offset), s.size);
    }
    *frameCount = track.samples.size();
    return out;
}

TEST(NativeDecoders, AdtsStreamsDecodeAndACutOneIsReportedOnce) {
    vxtest::TempDir tmp;
    size_t frames = 0;
    const std::string adts = adtsFromMp4(fixture("tone440_mono_44k.m4a"), &frames);
    tmp.write("tone.aac", adts);
    tmp.write("cut.aac", adts.substr(0, adts.size() / 2 + 3));  // ends inside a frame
    {
        vxtest::LogCapture log;
        std::string error;
        auto pcm = decodeNative(tmp.file("tone.aac"), &error);
        ASSERT_TRUE(pcm) << error;
        // No edit list in a stream: every frame plays, the priming too, but for the first, which
        // faad2 keeps back while its overlap fills.
        EXPECT_EQ(pcm->frames(), (frames - 1) * 1024);
        EXPECT_NEAR(rms(pcm->samples, 0, 4410, 40000), 0.5 / std::sqrt(2.0), 0.02);
        EXPECT_NEAR(frequency(pcm->samples, 1, 4410, 40000, 44100), 440.0, 2.0);
        EXPECT_TRUE(log.texts().empty());
    }
    vxtest::LogCapture log;
    std::string error;
    auto pcm = decodeNative(tmp.file("cut.aac"), &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_GT(pcm->frames(), 15000u);
    EXPECT_LT(pcm->frames(), 30000u);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_NE(log.records()[0].text.find("cut short"), std::string::npos) << log.records()[0].text;
}

// Every size and count in an MP4 file is hostile: each broken file below fails with a reason or
// decodes a bounded head (at most what it holds), with at most one log line, under the sanitizers.
TEST(NativeDecoders, HostileMp4FilesFailCleanly) {
    const std::string good = fileBytes(fixture("tone440_mono_44k_faststart.m4a"));
    const size_t moov = boxAt(good, "moov"), stsz = boxAt(good, "stsz"), stsc = boxAt(good, "stsc"),
                 stco = boxAt(good, "stco"), elst = boxAt(good, "elst"), mdhd = boxAt(good, "mdhd"),
                 stsd = boxAt(good, "stsd"), esds = boxAt(good, "esds");
    struct Case {
        const char* name;
        size_t at;  // where the 32-bit value goes
        uint32_t value;
    } cases[] = {
        {"moov-size-huge", moov, 0xffffffffu},
        {"moov-size-tiny", moov, 3},
        {"moov-largesize", moov, 1},
        {"stsd-size-zero", stsd, 0},
        {"stsd-size-huge", stsd, 0x7fffffffu},
        {"stsz-count-huge", stsz + 16, 0xffffffffu},
        {"stsz-fixed-size-huge", stsz + 12, 0xfffffff0u},
        {"stsz-fixed-size-one", stsz + 12, 1},
        {"stsc-count-huge", stsc + 12, 0xffffffffu},
        {"stsc-first-chunk-zero", stsc + 16, 0},
        {"stsc-per-chunk-huge", stsc + 20, 0xffffffffu},
        {"stco-count-huge", stco + 12, 0xffffffffu},
        {"stco-offset-past-end", stco + 16, 0xfffffff0u},
        {"elst-count-huge", elst + 12, 0xffffffffu},
        {"elst-length-huge", elst + 16, 0xffffffffu},
        {"elst-start-huge", elst + 20, 0x7fffffffu},
        {"elst-start-negative", elst + 20, 0x80000000u},
        {"mdhd-timescale-zero", mdhd + 20, 0},
        {"esds-size-huge", esds, 0x7fffffffu},
        {"esds-descriptors-garbage", esds + 12, 0xffffffffu},
        {"esds-config-length-huge", esds + 38, 0x05ffffffu},
        {"audio-config-garbage", esds + 43, 0xffffffffu},
    };
    vxtest::TempDir tmp;
    for (const Case& c : cases) {
        std::string bytes = good;
        put32(bytes, c.at, c.value);
        const std::string path = tmp.file(std::string(c.name) + ".m4a");
        tmp.write(std::string(c.name) + ".m4a", bytes);
        vxtest::LogCapture log;
        std::string error;
        auto pcm = decodeNative(path, &error);
        if (!pcm) {
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            EXPECT_LE(pcm->frames(), 50u * 1024) << c.name;
        }
        EXPECT_LE(log.records().size(), 1u) << c.name;
    }
    // Cut at every point, the index included.
    for (size_t cut = 0; cut < good.size(); cut += 97) {
        const std::string name = "cut" + std::to_string(cut) + ".m4a";
        tmp.write(name, good.substr(0, cut));
        std::string error;
        auto pcm = decodeNative(tmp.file(name), &error);
        if (!pcm) {
            EXPECT_FALSE(error.empty()) << name;
        }
    }
}

// An Ogg page's checksum, so a damaged header still reaches the codec (a page whose checksum
// fails is skipped as lost).
void recrcOggPage(std::string& ogg, size_t page) {
    const size_t segments = uint8_t(ogg[page + 26]);
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += uint8_t(ogg[page + 27 + i]);
    for (int i = 0; i < 4; ++i) ogg[page + 22 + size_t(i)] = 0;
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t(uint8_t(ogg[page + i])) << 24;
        for (int b = 0; b < 8; ++b) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) ogg[page + 22 + size_t(i)] = char(crc >> (8 * i));
}

// Damaged Ogg Vorbis headers are refused, naming the header, before libsndfile (which leaves the
// vorbis_info of a header it refuses behind) sees them: opened again and again, they leak nothing
// (LeakSanitizer fails the test otherwise), under any name.
TEST(NativeDecoders, DamagedOggVorbisHeadersAreRefusedWithoutALeak) {
    const std::string good = fileBytes(fixture("tone440_stereo_48k.ogg"));
    const size_t second = good.find("OggS", 4), ident = good.find("\x01vorbis"),
                 setup = good.find("\x05vorbis");
    ASSERT_NE(setup, std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    std::string noChannels = good, badSetup = good, lostPage = good;
    noChannels[ident + 11] = 0;  // the identification header's channel count
    recrcOggPage(noChannels, 0);
    for (size_t i = setup + 7; i < setup + 40; ++i) badSetup[i] = char(0xa5);
    recrcOggPage(badSetup, second);
    lostPage[second + 40] ^= 0x10;  // the checksum no longer matches: the page is lost
    const Case cases[] = {
        {"no-channels.ogg", noChannels, "the identification header does not decode"},
        {"bad-setup.ogg", badSetup, "the setup header does not decode"},
        {"bad-setup-as.mp3", badSetup, "the setup header does not decode"},
        {"lost-header-page.ogg", lostPage, "a header page is missing"},
        {"cut-in-headers.ogg", good.substr(0, second + 200), "the file ends within the headers"},
    };
    vxtest::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmp.write(c.name, c.bytes);
        for (int i = 0; i < 20; ++i) {
            std::string error;
            EXPECT_FALSE(decodeNative(tmp.file(c.name), &error));
            EXPECT_EQ(error, std::string("damaged Ogg Vorbis header (") + c.why + ")");
        }
    }
    std::string error;
    EXPECT_TRUE(decodeNative(fixture("tone440_stereo_48k.ogg"), &error)) << error;
}

// A file libsndfile refuses is named for what it is, never with libsndfile's words for a file
// that is not there.
TEST(NativeDecoders, ARefusedFileIsReportedForWhatItIs) {
    const std::string mp3 = fileBytes(fixture("tone440_mono_44k.mp3"));
    std::string noise = mp3;
    for (size_t i = 4; i < noise.size(); ++i) noise[i] = char(i * 37);
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage.push_back(char(i * 91));
    vxtest::TempDir tmp;
    std::filesystem::create_directories(tmp.file("folder.wav"));
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"id3-only.mp3", "ID3 but nothing after it, not a sound at all",
         "damaged MP3 (no MPEG audio frame in it decodes)"},
        {"noise-after-sync.mp3", noise, "damaged MP3 (no MPEG audio frame in it decodes)"},
        {"garbage.mp3", garbage,
         "not a sound format libsndfile reads (WAV, Ogg, FLAC, MP3), or a damaged one"},
        {"text.wav", "not a sound at all", "unknown or damaged format (Format not recognised.)"},
        {"empty.ogg", "", "unknown or damaged format (Format not recognised.)"},
    };
    for (const auto& c : cases) {
        tmp.write(c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(decodeNative(tmp.file(c.name), &error));
        EXPECT_EQ(error, c.why) << c.name;
    }
    // libsndfile alone reads this one's LIST entry for ever: an entry size near 2^32 wraps its
    // bound check round (found by the audio fuzzer, cut down to 200 bytes).
    std::string error;
    EXPECT_FALSE(decodeNative(fixture("list-entry-wraps.wav"), &error));
    EXPECT_EQ(error, "damaged WAV (a LIST entry claims 4294967295 bytes, the file holds 200)");
    EXPECT_FALSE(decodeNative(tmp.file("missing.wav"), &error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(decodeNative(tmp.file("folder.wav"), &error));
    EXPECT_EQ(error, "not a regular file");
}

// Six channels in WAV order (left, right, centre, LFE, back left, back right): each side gets its
// own channel, the centre and its surround at -3 dB, no LFE, scaled so nothing can clip.
TEST(NativeDecoders, SixChannelsAreMixedDownToStereo) {
    vxtest::TempDir tmp;
    const std::vector<int16_t> tone = sine(440, 0.5, 44100, 1, 8000);
    const double scale = 1.0 / (1.0 + 2 * 0.70710678);
    struct Case {
        const char* name;
        int channel;
        double left, right;  // the tone's gain on each side
    } cases[] = {{"left", 0, scale, 0},
                 {"right", 1, 0, scale},
                 {"centre", 2, 0.70710678 * scale, 0.70710678 * scale},
                 {"lfe", 3, 0, 0},
                 {"back-left", 4, 0.70710678 * scale, 0}};
    for (const Case& c : cases) {
        std::vector<int16_t> samples(tone.size() * 6, 0);
        for (size_t i = 0; i < tone.size(); ++i) samples[i * 6 + size_t(c.channel)] = tone[i];
        tmp.write(std::string(c.name) + ".wav", wavBytes(samples, 44100, 6));
        std::string error;
        auto pcm = decodeNative(tmp.file(std::string(c.name) + ".wav"), &error);
        ASSERT_TRUE(pcm) << c.name << ": " << error;
        ASSERT_EQ(pcm->frames(), tone.size()) << c.name;
        const double toneRms = 0.5 / std::sqrt(2.0);
        EXPECT_NEAR(rms(pcm->samples, 0, 0, pcm->frames()), toneRms * c.left, 0.003) << c.name;
        EXPECT_NEAR(rms(pcm->samples, 1, 0, pcm->frames()), toneRms * c.right, 0.003) << c.name;
    }
}

#ifdef VX_TEST_FFMPEG
// The native set gives what FFmpeg gave: the same alignment (no priming left in or cut twice) and
// the same samples within what two decoders and two resamplers differ by. The lengths differ where
// FFmpeg plays the AAC encoder's padding after the edit list's end (up to one frame, which the
// native set cuts, so the music loops without it) and where its resampler leaves the last ~100
// frames of a 48 kHz file out.
TEST(NativeDecoders, TheSameSamplesAsFfmpeg) {
    struct Case {
        const char* name;
        size_t lengthSlack;
        double maxDifference;
    } cases[] = {{"tone440_mono_44k.mp3", 0, 0.002},
                 {"tone440_mono_44k.m4a", 1024, 0.002},
                 {"tone440_mono_44k_faststart.m4a", 1024, 0.002},
                 {"tone440_stereo_48k.ogg", 128, 0.01}};
    for (const Case& c : cases) {
        std::string error;
        auto native = decodeNative(fixture(c.name), &error);
        ASSERT_TRUE(native) << c.name << ": " << error;
        AudioDecoder::Opener previous = AudioDecoder::install(
            [](const std::string& path, std::string* e) -> std::unique_ptr<AudioDecoder> {
                return vx::FfmpegDecoder::open(path, e);
            });
        auto ffmpeg = AudioDecoder::decodeFile(fixture(c.name), &error);
        AudioDecoder::install(previous);
        ASSERT_TRUE(ffmpeg) << c.name << ": " << error;
        EXPECT_NEAR(double(native->frames()), double(ffmpeg->frames()), double(c.lengthSlack)) << c.name;
        const size_t n = std::min(native->frames(), ffmpeg->frames());
        double worst = 0;
        for (size_t i = 0; i < 2 * n; ++i)
            worst = std::max(worst, double(std::fabs(native->samples[i] - ffmpeg->samples[i])));
        EXPECT_LE(worst, c.maxDifference) << c.name;
    }
}
#endif

}  // namespace
