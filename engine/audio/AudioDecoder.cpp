/*
 * Opens sound files through one process-wide opener and turns a whole file into a single PCM
 * buffer. decodeFile goes through open, then reads chunks of at most 4096 frames until the decoder
 * returns 0 or the frame limit is reached. install swaps the opener and hands back the previous
 * one, so a caller can restore it.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <utility>

#include "engine/base/BackendSlot.h"

namespace vx {

namespace {
constinit BackendSlot<const AudioDecoder::Opener> g_installed;
}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path, std::string* error) {
    if (const auto open = g_installed.get(); open && *open) return (*open)(path, error);
    if (error) *error = "no audio decoder installed";
    return nullptr;
}

AudioDecoder::Opener AudioDecoder::install(Opener next) {
    auto previous = g_installed.swap(next ? std::make_shared<const Opener>(std::move(next)) : nullptr);
    return previous ? *previous : Opener();
}

std::shared_ptr<PcmBuffer> AudioDecoder::decodeFile(const std::string& path, std::string* error,
                                                    size_t maxFrames, bool* truncated) {
    if (truncated) *truncated = false;
    std::unique_ptr<AudioDecoder> decoder = open(path, error);
    if (!decoder) return nullptr;
    auto pcm = std::make_shared<PcmBuffer>();
    constexpr size_t kChunk = 4096;
    for (;;) {
        const size_t have = pcm->samples.size();
        const size_t room = maxFrames - pcm->frames();
        // The limit is reached: asking for one more frame tells a file of exactly maxFrames, which
        // is not truncated, from a longer one.
        if (room == 0) {
            float probe[audioSamples(1)];
            if (truncated) *truncated = decoder->read(probe, 1) > 0;
            break;
        }
        const size_t want = std::min(kChunk, room);
        // Grown for the full request, then cut back to the frames really read, so a short read
        // leaves no stray zeros at the end.
        pcm->samples.resize(have + audioSamples(want));
        const size_t got = decoder->read(pcm->samples.data() + have, want);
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
