#pragma once
// AudioDecoder backend on FFmpeg's libraries: libavformat finds the audio stream, libavcodec decodes
// it (MP3, AAC in M4A, WAV PCM, Vorbis, ...) and libswresample converts it to the engine's format.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/DecodeDamage.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwrContext;

namespace vx {

class FfmpegDecoder final : public AudioDecoder {
  public:
    static std::unique_ptr<FfmpegDecoder> open(const std::string& path, std::string* error);
    ~FfmpegDecoder() override;

    size_t read(float* out, size_t frames) override;
    // Reopens the file rather than seeking: every pass then starts with exactly the same samples
    // (encoder priming is skipped the same way), which keeps loops seamless and runs repeatable.
    bool rewind() override;

  private:
    FfmpegDecoder() = default;
    bool openInput(std::string* error);
    void closeInput();
    bool headerDescribesAudio() const;
    bool decodeMore();
    bool decodeSome();
    void convert(const AVFrame* frame);
    void flushResampler();
    bool ensureResampler(const AVFrame* frame);

    std::string path_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwrContext* swr_ = nullptr;
    int stream_ = -1;

    // What the resampler was built for, to rebuild it if the stream changes on the way.
    int swrRate_ = 0;
    int swrFormat_ = -1;
    int swrChannels_ = 0;

    // Mono sources are converted as mono and doubled on the way out, so they sound at full level
    // on both sides instead of the -3 dB a generic up-mix would give.
    int outChannels_ = 2;
    std::vector<float> pending_;  // converted samples (outChannels_ per frame) not yet read
    size_t pendingPos_ = 0;
    bool inputEnded_ = false;
    bool resamplerFlushed_ = false;
    int errorsInRow_ = 0;

    // What the container promises against what this pass has produced: a file cut short yields far
    // less, with no error from FFmpeg.
    DecodeDamage damage_;
};

}  // namespace vx
