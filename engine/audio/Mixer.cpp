#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

Mixer::Mixer() {
    // Room for many effects up front, so adding one rarely reallocates while the lock is held.
    voices_.reserve(64);
}

void Mixer::addEffect(unsigned id, std::string file, std::string key, std::shared_ptr<const PcmBuffer> pcm,
                      bool loop) {
    Voice voice;
    voice.id = id;
    voice.file = std::move(file);
    voice.key = std::move(key);
    voice.pcm = std::move(pcm);
    voice.loop = loop;
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.push_back(std::move(voice));
}

void Mixer::setEffectPaused(unsigned id, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) v.paused = paused;
}

void Mixer::setAllEffectsPaused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) v.paused = paused;
}

// The removed voices are destroyed after the lock is released (declared before the guard), so the
// callback never waits on freeing sample data.
void Mixer::stopEffect(unsigned id) {
    std::vector<Voice> removed;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it =
        std::stable_partition(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id != id; });
    std::move(it, voices_.end(), std::back_inserter(removed));
    voices_.erase(it, voices_.end());
    releaseLimiterIfIdle();
}

void Mixer::stopAllEffects() {
    std::vector<Voice> removed;
    std::lock_guard<std::mutex> lock(mutex_);
    removed.swap(voices_);
    voices_.reserve(removed.capacity());
    releaseLimiterIfIdle();
}

void Mixer::stopEffectsOf(const std::string& key) {
    std::vector<Voice> removed;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it =
        std::stable_partition(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key != key; });
    std::move(it, voices_.end(), std::back_inserter(removed));
    voices_.erase(it, voices_.end());
    releaseLimiterIfIdle();
}

void Mixer::collectFinished() {
    std::vector<Voice> removed;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it =
        std::stable_partition(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.finished; });
    std::move(it, voices_.end(), std::back_inserter(removed));
    voices_.erase(it, voices_.end());
    releaseLimiterIfIdle();
}

std::vector<EffectState> Mixer::effects() const {
    std::vector<EffectState> out;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Voice& v : voices_)
        if (!v.finished) out.push_back(EffectState{v.id, v.file, v.loop, v.paused});
    return out;
}

std::string Mixer::effectFile(unsigned id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Voice& v : voices_)
        if (v.id == id && !v.finished) return v.file;
    return {};
}

void Mixer::attachMusic(std::shared_ptr<MusicStream> stream, bool paused) {
    std::shared_ptr<MusicStream> previous;
    std::lock_guard<std::mutex> lock(mutex_);
    previous = std::move(music_);
    music_ = std::move(stream);
    musicPaused_ = paused;
    musicFinished_.store(false, std::memory_order_release);
}

std::shared_ptr<MusicStream> Mixer::detachMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    musicFinished_.store(false, std::memory_order_release);
    std::shared_ptr<MusicStream> stream = std::move(music_);
    music_.reset();
    releaseLimiterIfIdle();
    return stream;
}

void Mixer::setMusicPaused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicPaused_ = paused;
}

void Mixer::render(float* out, size_t frames, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
    if (wait)
        lock.lock();
    else if (!lock.try_lock()) {
        std::memset(out, 0, audioSamples(frames) * sizeof(float));
        buffersMissed_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    for (size_t done = 0; done < frames;) {
        const size_t n = std::min(kChunkFrames, frames - done);
        mixChunk(out + audioSamples(done), n);
        done += n;
    }
    framesRendered_.fetch_add(frames, std::memory_order_relaxed);
}

void Mixer::mixChunk(float* out, size_t frames) {
    const size_t samples = audioSamples(frames);
    std::memset(out, 0, samples * sizeof(float));

    if (music_ && !musicPaused_ && !musicFinished_.load(std::memory_order_relaxed)) {
        float buffer[audioSamples(kChunkFrames)];
        // Read `ended` first: if it was already set, a short read really is the end of the track.
        const bool ended = music_->ended();
        const size_t got = music_->read(buffer, frames);
        const float volume = musicVolume();
        for (size_t i = 0; i < audioSamples(got); ++i) out[i] = buffer[i] * volume;
        if (got < frames) {
            if (ended)
                musicFinished_.store(true, std::memory_order_release);
            else
                musicUnderruns_.fetch_add(1, std::memory_order_relaxed);
        }
    }

    const float volume = effectsVolume();
    for (Voice& v : voices_)
        if (!v.paused && !v.finished) mixVoice(v, out, frames, volume);

    limit(out, frames);
}

// With nothing left to play there is nothing to hold down: the next sound starts at full gain
// instead of inheriting the dip of a loud moment that has been stopped.
void Mixer::releaseLimiterIfIdle() {
    if (voices_.empty() && !music_) limiterGain_ = 1.0;
}

void Mixer::limit(float* out, size_t frames) {
    static_assert(kAudioChannels == 2, "the limiter reads frames as left-right pairs");
    constexpr double threshold = kLimiterThreshold, knee = kLimiterCeiling - kLimiterThreshold;
    // Per-frame approach of the gain to 1, and how close counts as back (a gain that crept towards
    // 1 for ever would keep scaling quiet sound by 0.99999...).
    static const double recover = 1.0 - std::exp(-1.0 / (kLimiterRelease * kAudioSampleRate));
    constexpr double kBack = 1e-4;
    if (limiterGain_ == 1.0) {
        // The usual case, nothing near full scale: one quick scan and the chunk leaves untouched.
        bool over = false;
        for (size_t i = 0; i < audioSamples(frames); ++i) over |= std::fabs(out[i]) > kLimiterThreshold;
        if (!over) return;
    }
    uint64_t limited = 0;
    for (size_t f = 0; f < frames; ++f) {
        float* frame = out + audioSamples(f);
        const double peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        double gain = limiterGain_;
        if (gain < 1.0) {
            gain += (1.0 - gain) * recover;
            if (1.0 - gain < kBack) gain = 1.0;
        }
        if (peak * gain > threshold) {
            // Above the threshold the peak is bent along tanh onto a curve that meets the straight
            // line smoothly and never reaches the ceiling; the gain drops at once to what that takes.
            const double bent = threshold + knee * std::tanh((peak - threshold) / knee);
            gain = std::min(gain, bent / peak);
        }
        limiterGain_ = gain;
        if (gain < 1.0) {
            frame[0] = static_cast<float>(frame[0] * gain);
            frame[1] = static_cast<float>(frame[1] * gain);
            ++limited;
        }
    }
    if (limited) framesLimited_.fetch_add(limited, std::memory_order_relaxed);
}

void Mixer::mixVoice(Voice& voice, float* out, size_t frames, float volume) {
    const size_t length = voice.pcm ? voice.pcm->frames() : 0;
    if (length == 0) {
        voice.finished = true;
        return;
    }
    const float* src = voice.pcm->samples.data();
    size_t done = 0;
    while (done < frames) {
        if (voice.pos >= length) {
            if (!voice.loop) {
                voice.finished = true;
                return;
            }
            voice.pos = 0;
        }
        const size_t n = std::min(frames - done, length - voice.pos);
        const float* s = src + audioSamples(voice.pos);
        float* d = out + audioSamples(done);
        for (size_t i = 0; i < audioSamples(n); ++i) d[i] += s[i] * volume;
        voice.pos += n;
        done += n;
    }
    // A one-shot that ends exactly on the chunk's last frame is done now, not one chunk later.
    if (voice.pos >= length && !voice.loop) voice.finished = true;
}

}  // namespace vx
