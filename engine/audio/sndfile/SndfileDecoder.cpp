#include "engine/audio/sndfile/SndfileDecoder.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/sndfile/OggVorbisHeaders.h"
#include "engine/audio/sndfile/RiffListCheck.h"

namespace vx {

namespace {

// Samples read from the file at a time, whatever its channel count.
constexpr size_t kBlockSamples = 8192;
// MPEG layer III's frame: the tolerance of a stated length (four of them).
constexpr int kMpegFrameSize = 1152;

// Several positions share one role, so a layout with both rear and side speakers yields
// SurroundLeft and SurroundRight twice. Positions without a case, such as height speakers, become
// Other.
ChannelRole roleOf(int map) {
    switch (map) {
        case SF_CHANNEL_MAP_MONO:
        case SF_CHANNEL_MAP_CENTER:
        case SF_CHANNEL_MAP_FRONT_CENTER:
            return ChannelRole::Center;
        case SF_CHANNEL_MAP_LEFT:
        case SF_CHANNEL_MAP_FRONT_LEFT:
        case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
            return ChannelRole::Left;
        case SF_CHANNEL_MAP_RIGHT:
        case SF_CHANNEL_MAP_FRONT_RIGHT:
        case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
            return ChannelRole::Right;
        case SF_CHANNEL_MAP_REAR_LEFT:
        case SF_CHANNEL_MAP_SIDE_LEFT:
            return ChannelRole::SurroundLeft;
        case SF_CHANNEL_MAP_REAR_RIGHT:
        case SF_CHANNEL_MAP_SIDE_RIGHT:
            return ChannelRole::SurroundRight;
        case SF_CHANNEL_MAP_REAR_CENTER:
            return ChannelRole::SurroundCenter;
        case SF_CHANNEL_MAP_LFE:
            return ChannelRole::Lfe;
        default:
            return ChannelRole::Other;
    }
}

// Vorbis orders its channels its own way (the centre second); other formats follow WAV's.
std::vector<ChannelRole> vorbisOrder(int channels) {
    using R = ChannelRole;
    // Counts without a case give an empty list, which the converter takes as WAV order.
    switch (channels) {
        case 3:
            return {R::Left, R::Center, R::Right};
        case 4:
            return {R::Left, R::Right, R::SurroundLeft, R::SurroundRight};
        case 5:
            return {R::Left, R::Center, R::Right, R::SurroundLeft, R::SurroundRight};
        case 6:
            return {R::Left, R::Center, R::Right, R::SurroundLeft, R::SurroundRight, R::Lfe};
        case 7:
            return {R::Left,          R::Center,         R::Right, R::SurroundLeft,
                    R::SurroundRight, R::SurroundCenter, R::Lfe};
        case 8:
            return {R::Left,          R::Center,       R::Right,         R::SurroundLeft,
                    R::SurroundRight, R::SurroundLeft, R::SurroundRight, R::Lfe};
        default:
            return {};
    }
}

// The file's own channel map wins, then Vorbis order, then the converter's default. Mono and
// stereo skip the lookup and use the default.
std::vector<ChannelRole> channelRoles(SNDFILE* file, const SF_INFO& info) {
    if (info.channels <= 2) return {};
    std::vector<int> map(size_t(info.channels), 0);
    if (sf_command(file, SFC_GET_CHANNEL_MAP_INFO, map.data(), int(map.size() * sizeof(int))) == SF_TRUE) {
        std::vector<ChannelRole> roles;
        for (int m : map) roles.push_back(roleOf(m));
        return roles;
    }
    if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) return vorbisOrder(info.channels);
    return {};  // the converter's WAV order
}

// Why sf_open refused the file. libsndfile 1.2.0 answers "File does not exist or is not a regular
// file (possibly a pipe?)" for any file it finds no format in, one that is there included (a
// damaged MP3 among them): its public codes and system errors are passed on, the rest is said from
// what the file is.
std::string refusalReason(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    const int code = sf_error(nullptr);
    if (code == SF_ERR_SYSTEM || code == SF_ERR_UNRECOGNISED_FORMAT || code == SF_ERR_MALFORMED_FILE ||
        code == SF_ERR_UNSUPPORTED_ENCODING)
        return std::string("unknown or damaged format (") + sf_strerror(nullptr) + ")";
    unsigned char head[3] = {};
    size_t got = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    const bool id3 = got == 3 && head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    const bool frameSync = got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (id3 || frameSync) return "damaged MP3 (no MPEG audio frame in it decodes)";
    return "not a sound format libsndfile reads (WAV, Ogg, FLAC, MP3), or a damaged one";
}

}  // namespace

std::unique_ptr<SndfileDecoder> SndfileDecoder::open(const std::string& path, std::string* error) {
    std::unique_ptr<SndfileDecoder> decoder(new SndfileDecoder());
    decoder->path_ = path;
    if (!decoder->openFile(error)) return nullptr;
    return decoder;
}

SndfileDecoder::~SndfileDecoder() {
    closeFile();
}

void SndfileDecoder::closeFile() {
    if (file_) sf_close(file_);
    file_ = nullptr;
}

bool SndfileDecoder::openFile(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        closeFile();
        return false;
    };
    std::string damaged;
    if (!oggVorbisHeadersDecode(path_, &damaged) || !riffListsSound(path_, &damaged)) return fail(damaged);
    SF_INFO info{};
    file_ = sf_open(path_.c_str(), SFM_READ, &info);
    if (!file_) return fail(refusalReason(path_));
    if (!converter_.setSource(info.samplerate, info.channels, channelRoles(file_, info), error))
        return fail(*error);
    channels_ = info.channels;
    block_.resize(std::max<size_t>(kBlockSamples / size_t(channels_), 1) * size_t(channels_));
    ended_ = false;

    // libsndfile states every format's length: a WAV's and an unmarked MP3's from the file's size
    // (they follow a cut), an Ogg's from its last page, a marked MP3's from its frame count.
    uint64_t expected = 0;
    if (info.frames > 0 && info.frames < SF_COUNT_MAX / kAudioSampleRate)
        expected = uint64_t(info.frames) * kAudioSampleRate / uint64_t(info.samplerate);
    const bool mpeg = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    damage_.startPass(expected, decodeShortfallTolerance(mpeg ? kMpegFrameSize : 0, info.samplerate));
    return true;
}

bool SndfileDecoder::rewind() {
    closeFile();
    std::string error;
    return openFile(&error);
}

size_t SndfileDecoder::read(float* out, size_t frames) {
    return converter_.read(out, frames, [this] { return decodeMore(); });
}

// Reads and converts until some frames are held; false at the end of the pass.
bool SndfileDecoder::decodeMore() {
    // A push may add nothing while the resampler is still gathering input, so reading goes on
    // until frames are held or the file ends.
    while (file_ && converter_.held() == 0) {
        if (ended_) break;
        const auto want = sf_count_t(block_.size() / size_t(channels_));
        const sf_count_t got = sf_readf_float(file_, block_.data(), want);
        if (got > 0) {
            damage_.produced(converter_.push(block_.data(), size_t(got)));
            continue;
        }
        // A read of zero frames means either the end or a failure; only the error state tells them
        // apart.
        if (sf_error(file_) != SF_ERR_NO_ERROR)
            damage_.note(std::string("read error: ") + sf_strerror(file_));
        // Runs once per pass, guarded by ended_, and comes after the last push because it empties
        // the resampler.
        damage_.produced(converter_.finish());
        ended_ = true;
    }
    // Frames from the flush still count as more data, so the end is reported on a later call, when
    // they have been taken.
    if (converter_.held() > 0) return true;
    damage_.reportAtEnd(path_);
    return false;
}

}  // namespace vx
