#pragma once
// Turns a decoder's interleaved float PCM, at any rate and with any number of channels, into the
// engine's format (AudioFormat.h) and holds it until read. Mono stays mono through the resampler
// and is copied to both sides on the way out, so it plays at full level on each (a generic
// up-mix gives -3 dB) and 44.1 kHz mono arrives bit for bit. More than two channels are mixed
// down to stereo: the centre and the surrounds at -3 dB into their side, the LFE left out, the
// rows scaled so a full-scale input cannot clip.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

struct SRC_STATE_tag;

namespace vx {

enum class ChannelRole { Left, Right, Center, SurroundLeft, SurroundRight, SurroundCenter, Lfe, Other };

class PcmConverter {
  public:
    PcmConverter() = default;
    ~PcmConverter();
    PcmConverter(const PcmConverter&) = delete;
    PcmConverter& operator=(const PcmConverter&) = delete;

    // Sets the source format and drops everything held; false (with `error`) for a rate or channel
    // count no sound file has. `roles` names each channel; empty means the WAV order for the count
    // (left, right, centre, LFE, back left, back right, side left, side right).
    bool setSource(int rate, int channels, std::vector<ChannelRole> roles, std::string* error);
    int sourceRate() const { return rate_; }
    int sourceChannels() const { return channels_; }

    // Converts `frames` interleaved source frames; returns the engine frames this added.
    size_t push(const float* in, size_t frames);
    // At the end of the stream: what the resampler still holds. Returns the frames this added.
    size_t finish();
    // Copies up to `frames` converted frames (interleaved stereo) to `out`; returns how many.
    size_t take(float* out, size_t frames);
    size_t held() const { return (pending_.size() - pendingPos_) / size_t(outChannels_); }
    // A decoder's read(): takes up to `frames`, asking `decodeMore` for more whenever what is held
    // runs out, until it returns false (the end of the stream).
    template <class DecodeMore>
    size_t read(float* out, size_t frames, DecodeMore&& decodeMore) {
        size_t done = 0;
        while (done < frames) {
            done += take(out + audioSamples(done), frames - done);
            if (done == frames || !decodeMore()) break;
        }
        return done;
    }
    // Drops the source format and everything held (a decoder starting over).
    void reset() { clear(); }

    // Most channels any file may have (libsndfile's own limit is 1024).
    static constexpr int kMaxChannels = 64;

  private:
    size_t resample(const float* in, size_t frames, bool last);
    void clear();

    int rate_ = 0;
    int channels_ = 0;
    int outChannels_ = 2;                 // 1 for mono sources, doubled in take()
    std::vector<float> matrix_;           // the mix-down, 2 rows of channels_ gains; empty when none
    std::vector<float> mixed_;            // one block after the mix-down
    SRC_STATE_tag* resampler_ = nullptr;  // null when the source is at the engine's rate
    double ratio_ = 1.0;
    bool finished_ = false;
    std::vector<float> pending_;  // converted samples (outChannels_ per frame) not yet taken
    size_t pendingPos_ = 0;
};

}  // namespace vx
