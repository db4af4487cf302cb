/*
 * Decodes a file through FFmpeg into interleaved stereo floats at the engine's rate. openInput
 * sets up the demuxer, the decoder and the buffers for one pass; read then copies from pending_
 * and, when that is empty, has decodeSome run packets through the decoder and convert fill it
 * again. At the end of the input the decoder is drained first and the resampler flushed after it,
 * so the last samples come out. DecodeDamage gathers errors and the count of frames produced, and
 * is told to report when a pass ends. rewind closes it all and opens the same path again.
 */
#include "engine/audio/ffmpeg/FfmpegDecoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "engine/audio/DecodeDamage.h"

namespace vx {

namespace {

// A damaged file can make every packet fail; after this many failures in a row the stream ends.
constexpr int kMaxErrorsInRow = 64;

std::string ffmpegError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

void quietFfmpegLog() {
    // FFmpeg would print its own lines to stderr; the engine reports failures in one line itself.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

std::unique_ptr<FfmpegDecoder> FfmpegDecoder::open(const std::string& path, std::string* error) {
    quietFfmpegLog();
    std::unique_ptr<FfmpegDecoder> decoder(new FfmpegDecoder());
    decoder->path_ = path;
    if (!decoder->openInput(error)) return nullptr;
    return decoder;
}

FfmpegDecoder::~FfmpegDecoder() {
    closeInput();
}

// Runs for the first open and for each rewind, so the state of a pass is reset here. Every failure
// goes through fail, which frees what was opened so far.
bool FfmpegDecoder::openInput(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        closeInput();
        return false;
    };
    int r = avformat_open_input(&format_, path_.c_str(), nullptr, nullptr);
    if (r < 0) {
        format_ = nullptr;
        return fail("unknown or damaged format (" + ffmpegError(r) + ")");
    }
    // Probing packets is slow (milliseconds for a WAV) and only needed when the header leaves the
    // codec, rate or channels open; the decoder itself follows what each frame says.
    if (!headerDescribesAudio()) {
        r = avformat_find_stream_info(format_, nullptr);
        if (r < 0) return fail("no readable stream: " + ffmpegError(r));
    }
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return fail("no audio stream");
    // The demuxer then drops packets of the other streams, such as cover pictures, instead of
    // handing them out to be thrown away.
    for (unsigned i = 0; i < format_->nb_streams; ++i)
        if (static_cast<int>(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    const AVStream* stream = format_->streams[stream_];

    codec_ = avcodec_alloc_context3(codec);
    if (!codec_) return fail("out of memory");
    r = avcodec_parameters_to_context(codec_, stream->codecpar);
    if (r < 0) return fail("bad codec parameters: " + ffmpegError(r));
    // No sound file runs faster than this; a header claiming more (a 550-byte WAV at 553 MHz)
    // would have the resampler spend seconds of CPU on nothing.
    if (codec_->sample_rate > kMaxSourceSampleRate)
        return fail("sample rate " + std::to_string(codec_->sample_rate) + " Hz is beyond any sound file's");
    codec_->pkt_timebase = stream->time_base;
    codec_->thread_count = 1;
    r = avcodec_open2(codec_, codec, nullptr);
    if (r < 0) return fail("cannot start the " + std::string(codec->name) + " decoder: " + ffmpegError(r));

    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!packet_ || !frame_) return fail("out of memory");
    inputEnded_ = false;
    resamplerFlushed_ = false;
    errorsInRow_ = 0;
    pending_.clear();
    pendingPos_ = 0;

    // Only a length the file states (an MP3's frame count, an M4A's track length) can show a cut;
    // a length guessed from the bitrate follows the cut file (FFmpeg fits a WAV's to the file too).
    uint64_t expectedFrames = 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0 &&
        format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
        expectedFrames = static_cast<uint64_t>(
            av_rescale_q(stream->duration, stream->time_base, AVRational{1, kAudioSampleRate}));
    damage_.startPass(expectedFrames, decodeShortfallTolerance(codec_->frame_size, codec_->sample_rate));
    return true;
}

// Without a stream yet this says no, so openInput probes; some formats show their streams only
// once packets are read.
bool FfmpegDecoder::headerDescribesAudio() const {
    const int index = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return false;
    const AVCodecParameters* par = format_->streams[index]->codecpar;
    return par->codec_id != AV_CODEC_ID_NONE && par->sample_rate > 0 && par->ch_layout.nb_channels > 0;
}

// The free calls accept null and set their pointers to null, so this can run after a partial open
// and again from the destructor.
void FfmpegDecoder::closeInput() {
    swr_free(&swr_);
    swrRate_ = 0;
    swrFormat_ = -1;
    swrChannels_ = 0;
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    if (format_) avformat_close_input(&format_);
    stream_ = -1;
}

bool FfmpegDecoder::rewind() {
    closeInput();
    std::string error;
    return openInput(&error);
}

// Gives fewer frames than asked only when decoding has ended. out must hold two floats per frame,
// for mono sources too.
size_t FfmpegDecoder::read(float* out, size_t frames) {
    size_t done = 0;
    while (done < frames) {
        // pending_ counts floats, so the division turns them into frames: 960 floats are 480
        // stereo or 960 mono frames.
        const size_t available = (pending_.size() - pendingPos_) / static_cast<size_t>(outChannels_);
        if (available == 0) {
            pending_.clear();
            pendingPos_ = 0;
            if (!codec_ || !decodeMore()) break;
            continue;
        }
        const size_t n = std::min(available, frames - done);
        const float* src = pending_.data() + pendingPos_;
        float* dst = out + audioSamples(done);
        if (outChannels_ == 2) {
            std::memcpy(dst, src, audioSamples(n) * sizeof(float));
        } else {
            for (size_t i = 0; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
        }
        pendingPos_ += n * static_cast<size_t>(outChannels_);
        done += n;
    }
    return done;
}

bool FfmpegDecoder::decodeMore() {
    if (decodeSome()) return true;
    damage_.reportAtEnd(path_);
    return false;
}

// Runs the demuxer and the decoder until some converted samples are pending; false at the end.
bool FfmpegDecoder::decodeSome() {
    while (pending_.empty()) {
        // Takes out finished frames before it sends a packet: one packet can give several frames,
        // and a decoder with output waiting may refuse more input.
        int r = avcodec_receive_frame(codec_, frame_);
        if (r == 0) {
            errorsInRow_ = 0;
            convert(frame_);
            av_frame_unref(frame_);
            continue;
        }
        // The flag lets the resampler be flushed once: the first time here returns its tail if
        // there is one, and the next call returns false.
        if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && inputEnded_)) {
            if (resamplerFlushed_) return false;
            resamplerFlushed_ = true;
            flushResampler();
            return !pending_.empty();
        }
        // Other errors are counted and the next packet is tried; with kMaxErrorsInRow at 64, the
        // 65th failure without a frame in between ends the stream.
        if (r != AVERROR(EAGAIN)) {
            damage_.note("undecodable data: " + ffmpegError(r));
            if (++errorsInRow_ > kMaxErrorsInRow) return false;
        }

        r = av_read_frame(format_, packet_);
        if (r < 0) {
            if (r != AVERROR_EOF) damage_.note("read error: " + ffmpegError(r));
            inputEnded_ = true;
            avcodec_send_packet(codec_, nullptr);  // drain what the decoder still holds
            continue;
        }
        if (packet_->stream_index == stream_) {
            r = avcodec_send_packet(codec_, packet_);
            // A damaged packet is skipped; the next one may decode again.
            if (r < 0 && r != AVERROR(EAGAIN)) {
                damage_.note("undecodable data: " + ffmpegError(r));
                if (++errorsInRow_ > kMaxErrorsInRow) {
                    av_packet_unref(packet_);
                    return false;
                }
            }
        }
        // av_read_frame hands over a reference each time, so it is released before the next read,
        // whatever stream the packet came from.
        av_packet_unref(packet_);
    }
    return true;
}

bool FfmpegDecoder::ensureResampler(const AVFrame* frame) {
    const int channels = frame->ch_layout.nb_channels;
    if (channels <= 0 || frame->sample_rate <= 0 || frame->sample_rate > kMaxSourceSampleRate) return false;
    if (swr_ && swrRate_ == frame->sample_rate && swrFormat_ == frame->format && swrChannels_ == channels)
        return true;
    swr_free(&swr_);
    // Changing this while samples wait in pending_ would make read count them wrongly; that cannot
    // happen, as convert is only called from decodeSome while pending_ is empty.
    outChannels_ = channels == 1 ? 1 : 2;

    AVChannelLayout in{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, channels);
    else if (av_channel_layout_copy(&in, &frame->ch_layout) < 0)
        return false;
    AVChannelLayout out{};
    av_channel_layout_default(&out, outChannels_);
    int r = swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_FLT, kAudioSampleRate, &in,
                                static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (r < 0 || swr_init(swr_) < 0) {
        swr_free(&swr_);
        return false;
    }
    swrRate_ = frame->sample_rate;
    swrFormat_ = frame->format;
    swrChannels_ = channels;
    return true;
}

void FfmpegDecoder::convert(const AVFrame* frame) {
    if (!ensureResampler(frame)) return;
    // An upper bound that counts what the resampler still holds. The buffer grows to it and
    // shrinks to what came: room for 1000 stereo frames is 2000 floats, and 940 frames made leave
    // 1880.
    const int capacity = swr_get_out_samples(swr_, frame->nb_samples);
    if (capacity <= 0) return;
    const size_t base = pending_.size();
    pending_.resize(base + static_cast<size_t>(capacity) * static_cast<size_t>(outChannels_));
    auto* dst = reinterpret_cast<uint8_t*>(pending_.data() + base);
    // extended_data rather than data, because planar sound with more channels than data has
    // entries only fits there.
    const int got = swr_convert(swr_, &dst, capacity, const_cast<const uint8_t**>(frame->extended_data),
                                frame->nb_samples);
    pending_.resize(base + static_cast<size_t>(std::max(got, 0)) * static_cast<size_t>(outChannels_));
    damage_.produced(static_cast<uint64_t>(std::max(got, 0)));
}

// Null input makes swr_convert give out the samples its filter still holds. They count as produced
// too, or the pass would look shorter than it is.
void FfmpegDecoder::flushResampler() {
    if (!swr_) return;
    const int capacity = swr_get_out_samples(swr_, 0);
    if (capacity <= 0) return;
    const size_t base = pending_.size();
    pending_.resize(base + static_cast<size_t>(capacity) * static_cast<size_t>(outChannels_));
    auto* dst = reinterpret_cast<uint8_t*>(pending_.data() + base);
    const int got = swr_convert(swr_, &dst, capacity, nullptr, 0);
    pending_.resize(base + static_cast<size_t>(std::max(got, 0)) * static_cast<size_t>(outChannels_));
    damage_.produced(static_cast<uint64_t>(std::max(got, 0)));
}

}  // namespace vx
