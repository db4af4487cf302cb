#pragma once
// AudioDecoder backend on libsndfile: WAV, Ogg Vorbis, FLAC and MP3 (libsndfile decodes MPEG
// through mpg123, skipping the encoder's delay and padding), converted by PcmConverter.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/DecodeDamage.h"
#include "engine/audio/samplerate/PcmConverter.h"

struct sf_private_tag;

namespace vx {

class SndfileDecoder final : public AudioDecoder {
  public:
    static std::unique_ptr<SndfileDecoder> open(const std::string& path, std::string* error);
    ~SndfileDecoder() override;

    size_t read(float* out, size_t frames) override;
    // Reopens the file rather than seeking, so every pass starts with exactly the same samples.
    bool rewind() override;

  private:
    SndfileDecoder() = default;
    bool openFile(std::string* error);
    void closeFile();
    bool decodeMore();

    std::string path_;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    bool ended_ = false;
    std::vector<float> block_;  // one read's source frames
    PcmConverter converter_;
    DecodeDamage damage_;
};

}  // namespace vx
