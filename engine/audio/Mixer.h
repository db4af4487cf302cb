#pragma once
// Mixes the music and any number of effects into the output format. render() runs on the output's
// thread (the SDL audio callback); every other call comes from the engine thread. They share one
// short mutex: the engine holds it only to edit the voice list, and the callback only try-locks it,
// so the callback never waits (a buffer that meets a held lock is rendered silent).
//
// The sum passes through a soft limiter before it leaves: the shower, the music and a few effects
// together can add up past full scale, and clipped samples crackle. Below kLimiterThreshold (and
// once the gain has recovered) the mix passes bit for bit, so a single sound at a normal level is
// never touched; above it the gain of both channels dips at once, just enough to keep every sample
// under kLimiterCeiling along a smooth knee, and comes back over about kLimiterRelease seconds.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioState.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/PcmBuffer.h"

namespace vx {

class Mixer {
  public:
    static constexpr size_t kChunkFrames = 512;       // mixed per step with stack buffers, no allocation
    static constexpr float kLimiterThreshold = 0.9f;  // -0.9 dBFS: the pack's loudest sound peaks at -1.2
    static constexpr float kLimiterCeiling = 0.98f;   // what the loudest peak is brought down towards
    static constexpr double kLimiterRelease = 0.1;    // seconds (time constant of the gain's recovery)

    Mixer();

    // Volumes in 0..1 (the caller clamps); they take effect from the next chunk mixed.
    void setMusicVolume(float volume) { musicVolume_.store(volume, std::memory_order_relaxed); }
    float musicVolume() const { return musicVolume_.load(std::memory_order_relaxed); }
    void setEffectsVolume(float volume) { effectsVolume_.store(volume, std::memory_order_relaxed); }
    float effectsVolume() const { return effectsVolume_.load(std::memory_order_relaxed); }

    // Effects. `key` names the cached data (unloading it stops its voices), `file` is for reports.
    void addEffect(unsigned id, std::string file, std::string key, std::shared_ptr<const PcmBuffer> pcm,
                   bool loop);
    void setEffectPaused(unsigned id, bool paused);
    void setAllEffectsPaused(bool paused);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void stopEffectsOf(const std::string& key);
    // Removes effects that played to their end; their data is then freed on this thread.
    void collectFinished();
    std::vector<EffectState> effects() const;   // playing or paused, by increasing id
    std::string effectFile(unsigned id) const;  // "" when no such voice

    // Music: at most one stream, attached while it is playing or paused.
    void attachMusic(std::shared_ptr<MusicStream> stream, bool paused);
    std::shared_ptr<MusicStream> detachMusic();
    void setMusicPaused(bool paused);
    // The attached stream played its last frame (reset by attachMusic).
    bool musicFinished() const { return musicFinished_.load(std::memory_order_acquire); }

    // Mixing thread. `wait` takes the lock even if held (the null output mixes on the engine thread
    // and must never drop a buffer).
    void render(float* out, size_t frames, bool wait = false);

    uint64_t framesRendered() const { return framesRendered_.load(std::memory_order_relaxed); }
    uint64_t buffersMissed() const { return buffersMissed_.load(std::memory_order_relaxed); }
    uint64_t musicUnderruns() const { return musicUnderruns_.load(std::memory_order_relaxed); }
    // Frames the limiter has turned down so far (0 while nothing came near full scale).
    uint64_t framesLimited() const { return framesLimited_.load(std::memory_order_relaxed); }

  private:
    struct Voice {
        unsigned id = 0;
        std::string file;
        std::string key;
        std::shared_ptr<const PcmBuffer> pcm;
        size_t pos = 0;  // next frame
        bool loop = false;
        bool paused = false;
        bool finished = false;
    };

    void mixChunk(float* out, size_t frames);
    void mixVoice(Voice& voice, float* out, size_t frames, float volume);
    void limit(float* out, size_t frames);
    void releaseLimiterIfIdle();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::shared_ptr<MusicStream> music_;
    bool musicPaused_ = false;
    std::atomic<bool> musicFinished_{false};

    std::atomic<float> musicVolume_{1.0f};
    std::atomic<float> effectsVolume_{1.0f};
    std::atomic<uint64_t> framesRendered_{0};
    std::atomic<uint64_t> buffersMissed_{0};
    std::atomic<uint64_t> musicUnderruns_{0};
    std::atomic<uint64_t> framesLimited_{0};
    double limiterGain_ = 1.0;  // mixing thread only
};

}  // namespace vx
