/*
 * Turns interleaved float PCM of various rates and channel counts into stereo at the engine's
 * rate. setSource comes first and picks the steps: a mixing matrix for more than two channels and
 * a libsamplerate resampler when the rate differs. push runs a block through them into pending_,
 * finish draws out the resampler's tail once the input is over, and take hands out what is held.
 * Mono stays one channel inside and is doubled in take.
 */
#include "engine/audio/samplerate/PcmConverter.h"

#include <samplerate.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/DecodeDamage.h"

namespace vx {

namespace {

constexpr float kMinus3dB = 0.70710678f;

std::vector<ChannelRole> wavOrder(int channels) {
    static const ChannelRole order[] = {ChannelRole::Left,         ChannelRole::Right,
                                        ChannelRole::Center,       ChannelRole::Lfe,
                                        ChannelRole::SurroundLeft, ChannelRole::SurroundRight,
                                        ChannelRole::SurroundLeft, ChannelRole::SurroundRight};
    std::vector<ChannelRole> roles;
    // A seventh and eighth channel count as surrounds again; those past eight have no known side.
    for (int c = 0; c < channels; ++c) roles.push_back(c < 8 ? order[c] : ChannelRole::Other);
    return roles;
}

// Gains of one channel on the left and right outputs.
std::pair<float, float> gains(ChannelRole role) {
    switch (role) {
        case ChannelRole::Left:
            return {1.0f, 0.0f};
        case ChannelRole::Right:
            return {0.0f, 1.0f};
        case ChannelRole::SurroundLeft:
            return {kMinus3dB, 0.0f};
        case ChannelRole::SurroundRight:
            return {0.0f, kMinus3dB};
        case ChannelRole::Center:
        case ChannelRole::SurroundCenter:
        case ChannelRole::Other:
            return {kMinus3dB, kMinus3dB};
        case ChannelRole::Lfe:
            return {0.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

PcmConverter::~PcmConverter() {
    if (resampler_) src_delete(resampler_);
}

void PcmConverter::clear() {
    if (resampler_) src_delete(resampler_);
    resampler_ = nullptr;
    matrix_.clear();
    pending_.clear();
    pendingPos_ = 0;
    finished_ = false;
    rate_ = channels_ = 0;
}

// clear runs first and channels_ is set last, so after a failure push takes nothing. Roles whose
// number does not match the channels are replaced by wavOrder.
bool PcmConverter::setSource(int rate, int channels, std::vector<ChannelRole> roles, std::string* error) {
    clear();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (rate <= 0 || rate > kMaxSourceSampleRate)
        return fail("sample rate " + std::to_string(rate) + " Hz is beyond any sound file's");
    if (channels <= 0 || channels > kMaxChannels)
        return fail(std::to_string(channels) + " channels are beyond any sound file's");
    if (roles.size() != size_t(channels)) roles = wavOrder(channels);

    outChannels_ = channels == 1 ? 1 : 2;
    if (channels > 2) {
        // Left gains fill the first half, right gains the second: with 6 channels, entry 2 is the
        // third channel's left gain and entry 8 its right.
        matrix_.assign(2 * size_t(channels), 0.0f);
        float sumLeft = 0, sumRight = 0;
        for (int c = 0; c < channels; ++c) {
            const auto [l, r] = gains(roles[size_t(c)]);
            matrix_[size_t(c)] = l;
            matrix_[size_t(channels + c)] = r;
            sumLeft += l;
            sumRight += r;
        }
        // Nothing of the file reached a side (only LFE, say): take the first two channels instead.
        if (sumLeft == 0 || sumRight == 0) {
            std::fill(matrix_.begin(), matrix_.end(), 0.0f);
            matrix_[0] = 1.0f;
            matrix_[size_t(channels + 1)] = 1.0f;
            sumLeft = sumRight = 1.0f;
        }
        // Both sides share one scale, so the balance stays and a mix of full-scale channels keeps
        // within full scale. With left, center and surround left at 1, 0.707 and 0.707 the sum is
        // 2.414 and the scale about 0.414.
        const float scale = 1.0f / std::max(sumLeft, sumRight);
        for (float& g : matrix_) g *= scale;
    }
    if (rate != kAudioSampleRate) {
        int code = 0;
        resampler_ = src_new(SRC_SINC_FASTEST, outChannels_, &code);
        if (!resampler_) return fail(std::string("cannot start the resampler: ") + src_strerror(code));
        ratio_ = double(kAudioSampleRate) / double(rate);
    }
    rate_ = rate;
    channels_ = channels;
    return true;
}

// Returns the frames added to pending_, not those taken in; with a resampler the two differ, by
// the ratio and by what its filter holds back. After finish it takes nothing until setSource is
// called again.
size_t PcmConverter::push(const float* in, size_t frames) {
    if (frames == 0 || channels_ == 0 || finished_) return 0;
    const float* src = in;
    if (!matrix_.empty()) {
        const auto n = size_t(channels_);
        mixed_.resize(2 * frames);
        for (size_t f = 0; f < frames; ++f) {
            const float* frame = in + f * n;
            float l = 0, r = 0;
            for (size_t c = 0; c < n; ++c) {
                l += matrix_[c] * frame[c];
                r += matrix_[n + c] * frame[c];
            }
            mixed_[2 * f] = l;
            mixed_[2 * f + 1] = r;
        }
        src = mixed_.data();
    }
    if (resampler_) return resample(src, frames, false);
    const size_t samples = frames * size_t(outChannels_);
    pending_.insert(pending_.end(), src, src + samples);
    return frames;
}

size_t PcmConverter::finish() {
    // Without a resampler nothing is held back, so only the flag is set.
    if (finished_ || !resampler_) {
        finished_ = true;
        return 0;
    }
    const size_t added = resample(nullptr, 0, true);
    finished_ = true;
    return added;
}

size_t PcmConverter::resample(const float* in, size_t frames, bool last) {
    const auto ch = size_t(outChannels_);
    size_t added = 0;
    for (;;) {
        // Room for this block's output and the filter's tail; the loop goes on while output was full.
        const size_t room = size_t(double(frames) * ratio_) + 256;
        const size_t base = pending_.size();
        // 1000 frames at a ratio of 2 get room for 2256. The resize can move the buffer, so
        // data_out is taken anew on each turn.
        pending_.resize(base + room * ch);
        SRC_DATA data{};
        data.data_in = in;
        data.input_frames = long(frames);
        data.data_out = pending_.data() + base;
        data.output_frames = long(room);
        data.end_of_input = last ? 1 : 0;
        data.src_ratio = ratio_;
        const int code = src_process(resampler_, &data);
        const size_t made = code == 0 ? size_t(data.output_frames_gen) : 0;
        pending_.resize(base + made * ch);
        added += made;
        if (code != 0) break;
        const auto used = size_t(data.input_frames_used);
        in = in ? in + used * ch : in;
        frames -= std::min(frames, used);
        // On the last call the filter's tail may need several turns, so it goes on until one makes
        // nothing.
        if (frames == 0 && (!last || made == 0)) break;
        // A turn that neither used nor made a frame would repeat for ever.
        if (used == 0 && made == 0) break;
    }
    return added;
}

size_t PcmConverter::take(float* out, size_t frames) {
    const size_t n = std::min(frames, held());
    if (n == 0) return 0;
    const float* src = pending_.data() + pendingPos_;
    if (outChannels_ == 2) {
        std::memcpy(out, src, audioSamples(n) * sizeof(float));
    } else {
        for (size_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = src[i];
    }
    pendingPos_ += n * size_t(outChannels_);
    // The buffer is emptied only when all of it is read; until then pendingPos_ marks the first
    // unread float.
    if (pendingPos_ == pending_.size()) {
        pending_.clear();
        pendingPos_ = 0;
    }
    return n;
}

}  // namespace vx
