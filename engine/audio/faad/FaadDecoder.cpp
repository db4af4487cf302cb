/*
 * Decodes AAC one compressed frame at a time and feeds the result to the sample converter. read()
 * gives the converter decodeMore() as its source, which repeats decodeOne() until samples are held
 * or the pass is over. decodeOne() takes a packet from the MP4 sample table or from the ADTS bytes
 * in memory, and emit() trims priming and padding before pushing the samples on. startDecoder()
 * begins every pass, at opening and on rewind alike, and resets the state those steps share.
 * Trouble met while decoding is noted in damage_, which reports once the pass has run out.
 */
#include "engine/audio/faad/FaadDecoder.h"

#include <neaacdec.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/audio/AudioFormat.h"

namespace vx {

namespace {

// AAC's frame: 1024 samples (960 in a rare variant).
constexpr int kAacFrameSize = 1024;
// An AAC frame holds at most 6144 bits per channel; anything this large is not one.
constexpr uint32_t kMaxPacketBytes = 64 * 1024;
// Largest ADTS stream read into memory.
constexpr uint64_t kMaxAdtsBytes = 64u << 20;
// A damaged file can make every frame fail; after this many failures in a row the stream ends.
constexpr int kMaxErrorsInRow = 64;

// The mask ignores the version bit (0x08) and the CRC bit (0x01), so 0xf1 and 0xf9 both pass,
// while an MP3 header's 0xfb gives 0xf2 and fails.
bool adtsSync(const uint8_t* p, size_t size) {
    // Twelve set bits, then MPEG version, and layer 00 (an MP3 frame has 01, 10 or 11 there).
    return size >= 2 && p[0] == 0xff && (p[1] & 0xf6) == 0xf0;
}

// Converts a count between two rates, rounding down: 2112 frames at 44100 Hz become 2298 at 48000.
// The product is formed in 128 bits so it cannot overflow, the result saturates, and a zero source
// rate gives 0.
uint64_t scaled(uint64_t value, uint64_t to, uint64_t from) {
    if (from == 0) return 0;
    const unsigned __int128 v = (unsigned __int128)value * to / from;
    return v > UINT64_MAX ? UINT64_MAX : uint64_t(v);
}

// faad2 names where each output channel sits.
std::vector<ChannelRole> channelRoles(const NeAACDecFrameInfo& info) {
    std::vector<ChannelRole> roles;
    // Mono and stereo get an empty list, so roles are passed on only for more than two channels.
    if (info.channels <= 2) return roles;
    // faad2's channel_position array has 64 entries.
    for (unsigned c = 0; c < info.channels && c < 64; ++c) {
        switch (info.channel_position[c]) {
            case FRONT_CHANNEL_CENTER:
                roles.push_back(ChannelRole::Center);
                break;
            case FRONT_CHANNEL_LEFT:
                roles.push_back(ChannelRole::Left);
                break;
            case FRONT_CHANNEL_RIGHT:
                roles.push_back(ChannelRole::Right);
                break;
            case SIDE_CHANNEL_LEFT:
            case BACK_CHANNEL_LEFT:
                roles.push_back(ChannelRole::SurroundLeft);
                break;
            case SIDE_CHANNEL_RIGHT:
            case BACK_CHANNEL_RIGHT:
                roles.push_back(ChannelRole::SurroundRight);
                break;
            case BACK_CHANNEL_CENTER:
                roles.push_back(ChannelRole::SurroundCenter);
                break;
            case LFE_CHANNEL:
                roles.push_back(ChannelRole::Lfe);
                break;
            default:
                roles.push_back(ChannelRole::Other);
                break;
        }
    }
    return roles;
}

std::string faadError(unsigned char code) {
    const char* text = NeAACDecGetErrorMessage(code);
    return text ? text : "error " + std::to_string(code);
}

}  // namespace

bool FaadDecoder::recognises(const uint8_t* head, size_t size) {
    // An MP4 file carries its first box's type in bytes 4 to 7, after the box size.
    return (size >= 8 && std::memcmp(head + 4, "ftyp", 4) == 0) || adtsSync(head, size);
}

std::unique_ptr<FaadDecoder> FaadDecoder::open(const std::string& path, std::string* error) {
    std::unique_ptr<FaadDecoder> decoder(new FaadDecoder());
    decoder->path_ = path;
    if (!decoder->openFile(error)) return nullptr;
    return decoder;
}

FaadDecoder::~FaadDecoder() {
    stopDecoder();
    if (file_) std::fclose(file_);
}

bool FaadDecoder::openFile(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    file_ = std::fopen(path_.c_str(), "rb");
    if (!file_) return fail(std::string("cannot open (") + std::strerror(errno) + ")");
    if (std::fseek(file_, 0, SEEK_END) != 0) return fail("cannot seek");
    const long end = std::ftell(file_);
    if (end < 0) return fail("cannot seek");
    fileSize_ = uint64_t(end);
    uint8_t head[8] = {};
    std::rewind(file_);
    const size_t got = std::fread(head, 1, sizeof head, file_);
    // A file shorter than two bytes fails this test and goes to the MP4 reader.
    adts_ = adtsSync(head, got);
    if (adts_) {
        // Checked before the resize, so the file's size cannot ask for an unbounded allocation.
        if (fileSize_ > kMaxAdtsBytes)
            return fail("ADTS stream of " + std::to_string(fileSize_) + " bytes is beyond any sound file's");
        adtsData_.resize(size_t(fileSize_));
        std::rewind(file_);
        if (std::fread(adtsData_.data(), 1, adtsData_.size(), file_) != adtsData_.size())
            return fail("read error");
        std::fclose(file_);
        // Cleared so that the destructor does not close it again. An MP4 file stays open instead,
        // because decodeOne() reads its samples on demand.
        file_ = nullptr;
    } else if (!readMp4AudioTrack(file_, fileSize_, &track_, error)) {
        return false;
    }
    return startDecoder(error);
}

void FaadDecoder::stopDecoder() {
    if (decoder_) NeAACDecClose(static_cast<NeAACDecHandle>(decoder_));
    decoder_ = nullptr;
}

// Opens a fresh faad2 handle, so no overlap from an earlier pass leaks into this one. On failure
// decoder_ is left null, which makes decodeMore() stop decoding.
bool FaadDecoder::startDecoder(std::string* error) {
    stopDecoder();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        stopDecoder();
        return false;
    };
    NeAACDecHandle handle = NeAACDecOpen();
    if (!handle) return fail("cannot start the AAC decoder");
    // Stored before the configuration is tried, so that fail() closes the handle.
    decoder_ = handle;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(handle);
    config->outputFormat = FAAD_FMT_FLOAT;
    config->downMatrix = 1;  // 5.1 arrives as stereo, mixed by faad2
    if (!NeAACDecSetConfiguration(handle, config)) return fail("cannot configure the AAC decoder");

    unsigned long rate = 0;
    unsigned char channels = 0;
    nextSample_ = 0;
    adtsAt_ = 0;
    if (adts_) {
        const long skipped = NeAACDecInit(handle, adtsData_.data(), adtsData_.size(), &rate, &channels);
        if (skipped < 0) return fail("unreadable ADTS header");
        // faad2 returns how many bytes to pass over before the first frame.
        adtsAt_ = uint64_t(skipped);
    } else {
        if (NeAACDecInit2(handle, track_.decoderConfig.data(),
                          static_cast<unsigned long>(track_.decoderConfig.size()), &rate, &channels) < 0)
            return fail("unsupported AudioSpecificConfig");
    }
    if (rate == 0 || rate > unsigned(kMaxSourceSampleRate) || channels == 0)
        return fail("sample rate " + std::to_string(rate) + " Hz is beyond any sound file's");

    // The edit list's priming and length are applied once the first frame tells the output rate.
    skipFrames_ = playFrames_ = 0;
    limited_ = false;
    formatSet_ = false;
    silentFrames_ = 0;
    converter_.reset();
    ended_ = false;
    errorsInRow_ = 0;
    uint64_t expected = 0;
    if (!adts_) {
        // In the track's timescale: the edit list's length if it has one, otherwise the duration
        // less the priming, held at 0 when the priming is longer. An ADTS stream leaves the
        // expected length at 0.
        const uint64_t length = track_.playLength > 0
                                    ? track_.playLength
                                    : (track_.duration > track_.skip ? track_.duration - track_.skip : 0);
        expected = scaled(length, kAudioSampleRate, track_.timescale);
    }
    damage_.startPass(expected, decodeShortfallTolerance(kAacFrameSize, int(rate)));
    return true;
}

bool FaadDecoder::rewind() {
    std::string error;
    return startDecoder(&error);
}

size_t FaadDecoder::read(float* out, size_t frames) {
    return converter_.read(out, frames, [this] { return decodeMore(); });
}

bool FaadDecoder::decodeMore() {
    // Loops because a packet may yield no samples, as with an empty or damaged one, or one that is
    // all priming.
    while (decoder_ && converter_.held() == 0 && !ended_) {
        if (!decodeOne()) {
            // Finishing may leave last frames in the converter, so the held() test below still
            // hands them out; the end is reported only on a call that finds nothing held.
            damage_.produced(converter_.finish());
            ended_ = true;
        }
    }
    if (converter_.held() > 0) return true;
    damage_.reportAtEnd(path_);
    return false;
}

// Finds the next whole ADTS frame, moving a byte at a time past data that is not one. The result
// points into adtsData_ and nothing is copied. Fewer than 7 bytes left, less than a header, end
// the stream without a note.
bool FaadDecoder::nextAdtsFrame(const uint8_t** frame, size_t* size) {
    const size_t total = adtsData_.size();
    bool lost = false;
    while (adtsAt_ + 7 <= total) {
        const uint8_t* p = adtsData_.data() + adtsAt_;
        // The 13-bit frame length, header included, spans three bytes: low bits 1 in p[3], 0x10 in
        // p[4] and 0x40 in p[5] give 2048 + 128 + 2 = 2178.
        const size_t length = size_t((p[3] & 0x03) << 11 | p[4] << 3 | p[5] >> 5);
        if (adtsSync(p, 7) && length >= 7 && length <= total - adtsAt_) {
            // Noted once per gap, when sync is found again, not for each byte passed over.
            if (lost) damage_.note("lost the ADTS sync");
            *frame = p;
            *size = length;
            adtsAt_ += length;
            return true;
        }
        if (adtsSync(p, 7) && length > total - adtsAt_) {
            damage_.note("cut short inside an ADTS frame");
            return false;
        }
        lost = true;
        ++adtsAt_;
    }
    return false;
}

// Decodes one AAC frame into the converter; false at the end of the stream.
bool FaadDecoder::decodeOne() {
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (adts_) {
        if (!nextAdtsFrame(&data, &size)) return false;
    } else {
        if (nextSample_ >= track_.samples.size()) return false;
        const Mp4AudioTrack::Sample sample = track_.samples[nextSample_++];
        if (sample.size > kMaxPacketBytes) {
            damage_.note("a sample of " + std::to_string(sample.size) + " bytes is beyond any AAC frame's");
            return false;
        }
        // Written as a subtraction, because offset + size could overflow on a damaged table.
        if (sample.offset > fileSize_ || sample.size > fileSize_ - sample.offset) {
            damage_.note("cut short inside the media data");
            return false;
        }
        packet_.resize(sample.size);
        if (std::fseek(file_, long(sample.offset), SEEK_SET) != 0 ||
            std::fread(packet_.data(), 1, packet_.size(), file_) != packet_.size()) {
            damage_.note("read error");
            return false;
        }
        data = packet_.data();
        size = packet_.size();
    }
    // True without samples makes decodeMore() go on to the next packet.
    if (size == 0) return true;

    NeAACDecFrameInfo info{};
    auto* pcm = static_cast<const float*>(NeAACDecDecode(static_cast<NeAACDecHandle>(decoder_), &info,
                                                         const_cast<uint8_t*>(data),
                                                         static_cast<unsigned long>(size)));
    if (info.error != 0 || !pcm) {
        if (info.error != 0) damage_.note("undecodable data: " + faadError(info.error));
        // A bad packet is dropped and decoding goes on; the 65th failure in a row ends the pass.
        return ++errorsInRow_ <= kMaxErrorsInRow;
    }
    errorsInRow_ = 0;
    if (info.samples == 0 || info.channels == 0) {
        // Counted only until the first output, where emit() takes these frames off the priming.
        if (!formatSet_) ++silentFrames_;
        return true;
    }
    // info.samples counts every channel's samples together, so the division gives frames.
    return emit(pcm, info.samples / info.channels, info.channels, int(info.samplerate), channelRoles(info));
}

// Trims a decoded block to the part that should be heard and pushes it; false ends the pass. The
// trimming counts are in source frames, before any resampling.
bool FaadDecoder::emit(const float* samples, size_t frames, int channels, int rate,
                       std::vector<ChannelRole> roles) {
    // formatSet_ is tested as well, because the converter may still show the previous pass's
    // format.
    if (!formatSet_ || converter_.sourceRate() != rate || converter_.sourceChannels() != channels) {
        // A stream that changes its format on the way starts the converter afresh (the old
        // resampler's last few samples are dropped).
        std::string why;
        if (!converter_.setSource(rate, channels, std::move(roles), &why)) {
            damage_.note(why);
            return false;
        }
        // Only on the pass's first format: a later change of format must not skip the priming
        // again.
        if (!formatSet_ && !adts_) {
            // faad2 gives nothing for the first frame (its overlap is still empty), which is part of
            // the priming the edit list counts: only the rest is skipped here.
            const uint64_t held = uint64_t(silentFrames_) * frames;
            const uint64_t priming = scaled(track_.skip, uint64_t(rate), track_.timescale);
            // With priming of 2112 frames and one silent frame of 1024, 1088 are left to skip.
            skipFrames_ = priming > held ? priming - held : 0;
            limited_ = track_.playLength > 0;
            playFrames_ = scaled(track_.playLength, uint64_t(rate), track_.timescale);
        }
        formatSet_ = true;
    }
    // Priming can span blocks: 1088 frames take all of one 1024-frame block and the first 64 of
    // the next.
    const size_t skipped = size_t(std::min<uint64_t>(skipFrames_, frames));
    skipFrames_ -= skipped;
    size_t n = frames - skipped;
    if (limited_) {
        n = size_t(std::min<uint64_t>(n, playFrames_));
        playFrames_ -= n;
    }
    damage_.produced(converter_.push(samples + skipped * size_t(channels), n));
    // The edit list's length is reached: what follows is the encoder's padding.
    return !(limited_ && playFrames_ == 0);
}

}  // namespace vx
