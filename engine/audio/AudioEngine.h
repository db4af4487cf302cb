#pragma once
// The engine's audio service: one background music track and any number of sound effects,
// decoded from MP3, M4A (AAC), WAV or Ogg Vorbis files (through the installed AudioDecoder), mixed
// together and played through an output: the null output until the host sets its device's.
// Call it from the engine thread.
//
// File names go through the FileSystem's search paths (an absolute path is used as is). A file that
// is missing or cannot be decoded logs one line (once per name) and the call changes nothing;
// playEffect still hands out a fresh id, which later calls accept as a no-op.
//
// Every call is recorded as an AudioEvent: recentEvents() keeps the latest, and the observer sees
// each one as it happens (the headless driver prints them).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioState.h"
#include "engine/platform/FileSystem.h"

namespace vx {

class Mixer;
class MusicStream;
class NullAudioOutput;
struct PcmBuffer;

class AudioEngine {
  public:
    static AudioEngine& instance();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- Output ---
    // Switches to `output` (a host's device) and opens it; null switches to the null output. When
    // the device cannot be opened the null output takes over and one line is logged. Returns the
    // name of the output now in use. The null output is in use until this is called.
    const char* setOutput(std::unique_ptr<AudioOutput> output);
    const char* outputName() const;
    // The host calls this once per frame. With the null output it mixes exactly the samples of
    // `seconds` (carrying fractions over), so sounds end and music moves on the engine's clock.
    // With a real-time output the device sets the pace and this only tidies up finished effects.
    void advance(float seconds);
    // With the null output: mixes `frames` frames now and returns them (stereo, interleaved).
    // Empty with a real-time output. The engine's state moves on as with advance().
    std::vector<float> mixForTest(size_t frames);
    // Stops every sound, closes the output and frees all data: the service is back as at start
    // (null output, volumes 1). Hosts call it at exit. Ids keep increasing; events are kept.
    void end();

    // --- Music ---
    void preloadMusic(const std::string& file);
    // Starts `file` from its beginning (also when it is the track already playing).
    void playMusic(const std::string& file, bool loop = false);
    // Stops the music. Without `releaseData` the track stays loaded, so the next playMusic of the
    // same file does not open and decode it again.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    // Plays the loaded track again from its beginning, whatever its state.
    void rewindMusic();
    // A track is loaded (played, paused, stopped but kept, or preloaded) and can start at once.
    bool willPlayMusic() const;
    bool isMusicPlaying() const;
    float getMusicVolume() const;
    // Clamped to 0..1 (so 10.0 is full volume); applies at once to what is playing.
    void setMusicVolume(float volume);

    // --- Effects ---
    // Returns a new id per call, never 0. Loads and caches the data on first use.
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // Decodes the file into the cache ahead of its first play.
    void preloadEffect(const std::string& file);
    // Drops the cached data; plays of that file still sounding stop with it.
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const;
    // Clamped to 0..1; applies at once to every effect playing.
    void setEffectsVolume(float volume);

    // --- Observation ---
    using EventObserver = std::function<void(const AudioEvent&)>;
    void setEventObserver(EventObserver observer) { observer_ = std::move(observer); }
    std::vector<AudioEvent> recentEvents() const { return {events_.begin(), events_.end()}; }
    void clearEvents() { events_.clear(); }
    AudioState state() const;
    // Files opened for decoding so far (effects decoded, music tracks opened): shows what a cache
    // or a kept track saved.
    uint64_t decodeCount() const { return decodeCount_; }
    size_t cachedEffectCount() const { return effectCache_.size(); }

  private:
    friend class EngineContext;  // makes the one instance() gives
    static AudioEngine* current_;
    AudioEngine();

    struct Track {
        std::string file;  // as the caller named it
        std::string path;  // resolved
        std::shared_ptr<MusicStream> stream;
    };
    enum class MusicPhase { Stopped, Playing, Paused };

    std::string resolve(const std::string& file) const;
    // A file that did not decode is not opened again until it changes (its size or time): a
    // broken effect is asked for on every play, and a decoder may cost memory each time it refuses.
    bool knownRefused(const std::string& path) const;
    void rememberRefused(const std::string& path);
    void reportFailure(const std::string& file, const std::string& why);
    std::shared_ptr<MusicStream> openTrack(const std::string& file, const std::string& path);
    std::shared_ptr<const PcmBuffer> loadEffect(const std::string& file, std::string* key);
    void playMusicNow(const std::string& file, bool loop);
    void startTrack();
    void dropCurrentTrack();
    void keepStreamFed(MusicStream& stream) const;
    void openNullOutput();
    void renderNull(size_t frames, std::vector<float>* capture);
    void record(const char* op, const std::string& file, bool loop, unsigned id, float volume);

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> output_;
    NullAudioOutput* nullOutput_ = nullptr;  // output_ when it is the null output
    double clockFrames_ = 0.0;               // the null output's clock, in frames
    uint64_t framesMixed_ = 0;

    Track music_;
    Track preloaded_;
    MusicPhase phase_ = MusicPhase::Stopped;
    bool musicLoop_ = false;

    std::map<std::string, std::shared_ptr<const PcmBuffer>> effectCache_;  // by resolved path
    unsigned nextId_ = 1;
    uint64_t decodeCount_ = 0;
    std::set<std::string> reported_;            // names whose failure was logged
    std::map<std::string, FileStamp> refused_;  // resolved paths that did not decode, as they were

    std::deque<AudioEvent> events_;
    EventObserver observer_;
};

}  // namespace vx
