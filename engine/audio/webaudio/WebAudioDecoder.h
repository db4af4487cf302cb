#pragma once
// AudioDecoder in the browser: the page decodes each sound file once with Web Audio's
// decodeAudioData (MP3, AAC in M4A, Ogg Vorbis, WAV: whatever the browser reads) into 44.1 kHz
// stereo as soon as the file has arrived, and this reads those samples. A file the browser could
// not decode, or has not decoded yet, fails to open with the page's reason.
#include <memory>
#include <string>

#include "engine/audio/AudioDecoder.h"

namespace vx {

class WebAudioDecoder final : public AudioDecoder {
  public:
    static std::unique_ptr<WebAudioDecoder> open(const std::string& path, std::string* error);
    ~WebAudioDecoder() override;
    size_t read(float* out, size_t frames) override;
    bool rewind() override;

  private:
    explicit WebAudioDecoder(int handle) : handle_(handle) {}
    int handle_ = 0;
    size_t position_ = 0;  // next frame
};

}  // namespace vx
