#include "engine/audio/AudioDecoder.h"

#include "engine/audio/ffmpeg/FfmpegDecoder.h"

namespace vx {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path, std::string* error) {
    return FfmpegDecoder::open(path, error);
}

std::shared_ptr<PcmBuffer> AudioDecoder::decodeFile(const std::string& path, std::string* error) {
    std::unique_ptr<AudioDecoder> decoder = open(path, error);
    if (!decoder) return nullptr;
    auto pcm = std::make_shared<PcmBuffer>();
    constexpr size_t kChunk = 4096;
    for (;;) {
        const size_t have = pcm->samples.size();
        pcm->samples.resize(have + audioSamples(kChunk));
        const size_t got = decoder->read(pcm->samples.data() + have, kChunk);
        pcm->samples.resize(have + audioSamples(got));
        if (got == 0) break;
    }
    if (pcm->samples.empty()) {
        if (error) *error = "no audio could be decoded";
        return nullptr;
    }
    pcm->samples.shrink_to_fit();
    return pcm;
}

}  // namespace vx
