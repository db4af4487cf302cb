#pragma once
// AudioDecoder backend on faad2: AAC from MP4/M4A files (Mp4AudioTrack finds the samples and the
// edit list, so the encoder's priming is skipped and a loop has no gap) and from ADTS streams,
// converted by PcmConverter.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/DecodeDamage.h"
#include "engine/audio/faad/Mp4AudioTrack.h"
#include "engine/audio/samplerate/PcmConverter.h"

namespace vx {

class FaadDecoder final : public AudioDecoder {
  public:
    static std::unique_ptr<FaadDecoder> open(const std::string& path, std::string* error);
    ~FaadDecoder() override;

    size_t read(float* out, size_t frames) override;
    // Restarts the decoder at the first sample, so every pass yields exactly the same samples.
    bool rewind() override;

    // Whether `head` (a file's first bytes) starts an MP4 file or an ADTS stream.
    static bool recognises(const uint8_t* head, size_t size);

  private:
    FaadDecoder() = default;
    bool openFile(std::string* error);
    bool startDecoder(std::string* error);
    void stopDecoder();
    bool decodeMore();
    bool decodeOne();
    bool nextAdtsFrame(const uint8_t** frame, size_t* size);
    bool emit(const float* samples, size_t frames, int channels, int rate, std::vector<ChannelRole> roles);

    std::string path_;
    std::FILE* file_ = nullptr;
    uint64_t fileSize_ = 0;
    bool adts_ = false;
    std::vector<uint8_t> adtsData_;  // an ADTS stream is read whole
    Mp4AudioTrack track_;
    void* decoder_ = nullptr;  // faad2's handle
    std::vector<uint8_t> packet_;

    // The pass: the next sample (MP4) or byte (ADTS), decoded frames still to skip and to play.
    size_t nextSample_ = 0;
    uint64_t adtsAt_ = 0;
    uint64_t skipFrames_ = 0;
    uint64_t playFrames_ = 0;
    bool limited_ = false;    // whether playFrames_ applies
    bool formatSet_ = false;  // whether the converter has this pass's source format
    int silentFrames_ = 0;    // frames decoded before the first that gave samples
    bool ended_ = false;
    int errorsInRow_ = 0;
    PcmConverter converter_;
    DecodeDamage damage_;
};

}  // namespace vx
