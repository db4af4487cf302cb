/*
 * Plays one music track and many effects through a Mixer that the current output reads from. A
 * play call resolves the name to a path, reuses a kept track, the preloaded one or a cached effect
 * where it can, decodes otherwise, and hands the result to the mixer. With the null output,
 * advance turns elapsed time into rendered frames. Music is detached from the mixer before its
 * stream is rewound or dropped, and phase_ follows what was last asked of it. Playback and volume
 * calls finish by recording an event, even when they changed nothing.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/null/NullAudioOutput.h"
#include "engine/base/EngineService.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace vx {

namespace {

constexpr size_t kMaxEvents = 4096;
// The null output mixes in steps no larger than the music ring, so a long mixForTest never
// outruns the decoder.
constexpr size_t kNullStepFrames = 4096;
// Effects are decoded whole on the engine thread; a long file played as an effect keeps only its
// first minute (about 21 MB decoded) rather than stalling the game and filling memory.
constexpr size_t kMaxEffectFrames = 60 * kAudioSampleRate;

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // negatives and NaN
    return std::min(volume, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::current_ = nullptr;

AudioEngine& AudioEngine::instance() {
    return engineService(current_, "audio engine");
}

AudioEngine::AudioEngine() : mixer_(std::make_unique<Mixer>()) {
    openNullOutput();
}

AudioEngine::~AudioEngine() {
    // Streams' worker threads and the device thread must stop before the mixer goes.
    if (output_) output_->close();
    mixer_->detachMusic();
    music_ = {};
    preloaded_ = {};
}

// --- Output ---

void AudioEngine::openNullOutput() {
    auto output = std::make_unique<NullAudioOutput>();
    output->open(*mixer_, nullptr);
    // A borrowed pointer into what output_ owns, which also serves as the test for the null output
    // being in use. It must be cleared whenever output_ is reset, or advance and mixForTest would
    // use a destroyed object.
    nullOutput_ = output.get();
    output_ = std::move(output);
}

const char* AudioEngine::setOutput(std::unique_ptr<AudioOutput> output) {
    // The old output is closed and destroyed before the next one opens, so two outputs do not draw
    // on the mixer at once.
    if (output_) output_->close();
    output_.reset();
    nullOutput_ = nullptr;
    if (output) {
        std::string error;
        if (output->open(*mixer_, &error))
            output_ = std::move(output);
        else
            logWarn("AudioEngine: cannot open the %s (%s); using the null output", output->name(),
                    error.c_str());
    }
    if (!output_) openNullOutput();
    // advance renders the difference between these two counters, so they have to restart together.
    clockFrames_ = 0.0;
    framesMixed_ = 0;
    // A playing or paused track keeps its worker across the switch; a stopped one gets it back in
    // startTrack.
    if (music_.stream && phase_ != MusicPhase::Stopped) keepStreamFed(*music_.stream);
    return output_->name();
}

const char* AudioEngine::outputName() const {
    return output_->name();
}

void AudioEngine::keepStreamFed(MusicStream& stream) const {
    // With either output: the null one still fills what it mixes itself (renderNull), so the worker
    // only takes decoding off the caller's thread, never changes what is heard.
    stream.startWorker();
}

// The target is rounded from the running total, not from each step, so rounding errors do not add
// up. At 100.4 frames a call, five calls render 100, 101, 100, 101 and 100 frames, 502 in all.
// Zero, negative or NaN seconds render nothing, but finished effects are still collected.
void AudioEngine::advance(float seconds) {
    if (nullOutput_ && seconds > 0.0f) {
        clockFrames_ += static_cast<double>(seconds) * kAudioSampleRate;
        const auto target = static_cast<uint64_t>(std::llround(clockFrames_));
        if (target > framesMixed_) {
            renderNull(target - framesMixed_, nullptr);
            framesMixed_ = target;
        }
    }
    mixer_->collectFinished();
}

std::vector<float> AudioEngine::mixForTest(size_t frames) {
    std::vector<float> out;
    if (!nullOutput_) return out;
    out.reserve(audioSamples(frames));
    renderNull(frames, &out);
    // Both counters move by the same amount, so the next advance does not render these frames
    // again and the pending fraction is kept.
    clockFrames_ += static_cast<double>(frames);
    framesMixed_ += frames;
    mixer_->collectFinished();
    return out;
}

void AudioEngine::renderNull(size_t frames, std::vector<float>* capture) {
    for (size_t done = 0; done < frames;) {
        // 10000 frames are rendered as 4096, 4096 and 1808. While music plays, each step first
        // fills the stream with what it is about to mix, so the result does not depend on how far
        // the worker has got. advance passes no capture and the samples are dropped.
        const size_t n = std::min(kNullStepFrames, frames - done);
        if (music_.stream && phase_ == MusicPhase::Playing) music_.stream->fill(n);
        const std::vector<float>& mixed = nullOutput_->render(n);
        if (music_.stream) music_.stream->nudge();
        if (capture) capture->insert(capture->end(), mixed.begin(), mixed.end());
        done += n;
    }
}

void AudioEngine::end() {
    // The output stops first, so nothing reads the mixer while its music and effects are taken
    // away. A new null output opens only after the volumes are back at 1. The observer and
    // decodeCount_ are left as they are.
    if (output_) output_->close();
    output_.reset();
    nullOutput_ = nullptr;
    mixer_->detachMusic();
    mixer_->stopAllEffects();
    music_ = {};
    preloaded_ = {};
    phase_ = MusicPhase::Stopped;
    musicLoop_ = false;
    effectCache_.clear();
    reported_.clear();
    refused_.clear();
    mixer_->setMusicVolume(1.0f);
    mixer_->setEffectsVolume(1.0f);
    openNullOutput();
    clockFrames_ = 0.0;
    framesMixed_ = 0;
}

// --- Files ---

// findFile, not fullPathForFilename: the audio service writes its own line for a missing sound.
std::string AudioEngine::resolve(const std::string& file) const {
    return FileSystem::instance().findFile(file);
}

void AudioEngine::reportFailure(const std::string& file, const std::string& why) {
    // The set is keyed by the caller's name, and one entry covers both a missing and an
    // undecodable file. A later successful decode erases the entry, so a new failure is logged
    // again.
    if (!reported_.insert(file).second) return;
    logWarn("AudioEngine: sound file \"%s\" %s", file.c_str(), why.c_str());
}

bool AudioEngine::knownRefused(const std::string& path) const {
    auto it = refused_.find(path);
    FileStamp now;
    // If the stamp cannot be read, the file does not count as refused and is tried again.
    return it != refused_.end() && fileStamp(path, now) && now == it->second;
}

void AudioEngine::rememberRefused(const std::string& path) {
    FileStamp now;
    if (fileStamp(path, now)) refused_[path] = now;
}

std::shared_ptr<MusicStream> AudioEngine::openTrack(const std::string& file, const std::string& path) {
    if (knownRefused(path)) return nullptr;  // logged when it was refused
    // Counts attempts: a file that then fails to open is included, one skipped as refused is not.
    ++decodeCount_;
    std::string error;
    std::shared_ptr<MusicStream> stream = MusicStream::open(path, &error);
    if (!stream) {
        rememberRefused(path);
        reportFailure(file, "cannot be decoded: " + error);
        return nullptr;
    }
    refused_.erase(path);
    reported_.erase(file);
    return stream;
}

std::shared_ptr<const PcmBuffer> AudioEngine::loadEffect(const std::string& file, std::string* key) {
    const std::string path = resolve(file);
    if (path.empty()) {
        reportFailure(file, "not found");
        return nullptr;
    }
    // The key is the resolved path; playEffect passes it on to the mixer so that unloadEffect can
    // later find the plays of this file.
    if (key) *key = path;
    // A cache hit does not look at the file again, so a file changed on disk is heard only after
    // unloadEffect or end has dropped the old data.
    auto cached = effectCache_.find(path);
    if (cached != effectCache_.end()) return cached->second;
    if (knownRefused(path)) return nullptr;  // logged when it was refused
    ++decodeCount_;
    std::string error;
    bool truncated = false;
    std::shared_ptr<const PcmBuffer> pcm =
        AudioDecoder::decodeFile(path, &error, kMaxEffectFrames, &truncated);
    if (!pcm) {
        rememberRefused(path);
        reportFailure(file, "cannot be decoded: " + error);
        return nullptr;
    }
    refused_.erase(path);
    if (truncated)
        logWarn("AudioEngine: sound effect \"%s\" is longer than %zu s; only its start is kept", file.c_str(),
                kMaxEffectFrames / kAudioSampleRate);
    reported_.erase(file);
    effectCache_.emplace(path, pcm);
    return pcm;
}

// --- Music ---

void AudioEngine::preloadMusic(const std::string& file) {
    const std::string path = resolve(file);
    if (path.empty()) {
        reportFailure(file, "not found");
    } else if (path != music_.path && path != preloaded_.path) {
        // There is a single preload slot: a track that opens replaces the one waiting there, a
        // failed open leaves it in place.
        if (std::shared_ptr<MusicStream> stream = openTrack(file, path))
            preloaded_ = Track{file, path, stream};
    }
    record("preloadMusic", file, false, 0, getMusicVolume());
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    playMusicNow(file, loop);
    record("playMusic", file, loop, 0, getMusicVolume());
}

void AudioEngine::playMusicNow(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    if (path.empty()) {
        reportFailure(file, "not found");
        return;
    }
    if (music_.stream && music_.path == path) {
        // The kept track: no new decoder, just back to its start. The loop first: its worker may
        // decode a short track's whole pass the moment it is rewound.
        mixer_->detachMusic();
        music_.stream->setLoop(loop);
        music_.stream->rewind();
    } else if (preloaded_.stream && preloaded_.path == path) {
        dropCurrentTrack();
        music_ = std::move(preloaded_);
        // A moved-from string has no guaranteed value, so the slot is reset; a leftover path could
        // make preloadMusic skip a file that is no longer preloaded.
        preloaded_ = {};
    } else {
        // Open the new track before touching the current one: a bad file leaves the music as it was.
        std::shared_ptr<MusicStream> stream = openTrack(file, path);
        if (!stream) return;
        dropCurrentTrack();
        music_ = Track{file, path, stream};
    }
    // Two names can resolve to the same path; events and state() should show the one used last.
    music_.file = file;
    musicLoop_ = loop;
    // For a preloaded or newly opened track this is the first time the loop is set, and it has to
    // come before startTrack lets the worker decode.
    music_.stream->setLoop(loop);
    startTrack();
}

// Needs a loaded stream, already at its beginning. The worker starts before the mixer gets the
// stream, so decoding can be under way when the output first asks for samples.
void AudioEngine::startTrack() {
    keepStreamFed(*music_.stream);
    mixer_->attachMusic(music_.stream, false);
    phase_ = MusicPhase::Playing;
}

void AudioEngine::dropCurrentTrack() {
    mixer_->detachMusic();
    music_ = {};
    phase_ = MusicPhase::Stopped;
}

void AudioEngine::stopMusic(bool releaseData) {
    // Copied first, because releasing the track clears music_ and the event still needs the name.
    const std::string file = music_.file;
    if (music_.stream) {
        mixer_->detachMusic();
        // The worker is stopped even when the track is kept; startTrack starts it again. A track
        // in the preload slot is not touched, even with releaseData.
        music_.stream->stopWorker();
        phase_ = MusicPhase::Stopped;
        if (releaseData) music_ = {};
    }
    record("stopMusic", file, musicLoop_, 0, getMusicVolume());
}

void AudioEngine::pauseMusic() {
    // A track that has run to its end does not count as playing, so pausing it leaves the phase
    // alone and a later resumeMusic does nothing.
    if (isMusicPlaying()) {
        mixer_->setMusicPaused(true);
        phase_ = MusicPhase::Paused;
    }
    record("pauseMusic", music_.file, musicLoop_, 0, getMusicVolume());
}

void AudioEngine::resumeMusic() {
    if (music_.stream && phase_ == MusicPhase::Paused) {
        mixer_->setMusicPaused(false);
        phase_ = MusicPhase::Playing;
    }
    record("resumeMusic", music_.file, musicLoop_, 0, getMusicVolume());
}

void AudioEngine::rewindMusic() {
    // Only the current track can be rewound; one that is merely preloaded is left waiting. The
    // loop setting stays as it was.
    if (music_.stream) {
        mixer_->detachMusic();
        music_.stream->rewind();
        startTrack();
    }
    record("rewindMusic", music_.file, musicLoop_, 0, getMusicVolume());
}

bool AudioEngine::willPlayMusic() const {
    return music_.stream != nullptr || preloaded_.stream != nullptr;
}

bool AudioEngine::isMusicPlaying() const {
    // phase_ stays Playing when a track without loop runs out, so the mixer has to be asked
    // whether the music has finished.
    return music_.stream && phase_ == MusicPhase::Playing && !mixer_->musicFinished();
}

float AudioEngine::getMusicVolume() const {
    return mixer_->musicVolume();
}

void AudioEngine::setMusicVolume(float volume) {
    mixer_->setMusicVolume(clampVolume(volume));
    // The event carries the value as given, not the clamped one: a call with 10 sets the volume to
    // 1 but records 10.
    record("setMusicVolume", "", false, 0, volume);
}

// --- Effects ---

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    mixer_->collectFinished();  // keeps the voice list short even if the host never calls advance()
    // Taken before the file is loaded, so a failed play uses up an id too.
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 is never an effect id
    std::string key;
    if (std::shared_ptr<const PcmBuffer> pcm = loadEffect(file, &key))
        mixer_->addEffect(id, file, key, pcm, loop);
    record("playEffect", file, loop, id, getEffectsVolume());
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    mixer_->setEffectPaused(id, true);
    record("pauseEffect", mixer_->effectFile(id), false, id, getEffectsVolume());
}

void AudioEngine::resumeEffect(unsigned id) {
    mixer_->setEffectPaused(id, false);
    record("resumeEffect", mixer_->effectFile(id), false, id, getEffectsVolume());
}

void AudioEngine::stopEffect(unsigned id) {
    // The mixer looks the name up by id, so it is read while the effect is still there.
    const std::string file = mixer_->effectFile(id);
    mixer_->stopEffect(id);
    record("stopEffect", file, false, id, getEffectsVolume());
}

void AudioEngine::pauseAllEffects() {
    mixer_->setAllEffectsPaused(true);
    record("pauseAllEffects", "", false, 0, getEffectsVolume());
}

void AudioEngine::resumeAllEffects() {
    mixer_->setAllEffectsPaused(false);
    record("resumeAllEffects", "", false, 0, getEffectsVolume());
}

void AudioEngine::stopAllEffects() {
    mixer_->stopAllEffects();
    record("stopAllEffects", "", false, 0, getEffectsVolume());
}

void AudioEngine::preloadEffect(const std::string& file) {
    loadEffect(file, nullptr);
    record("preloadEffect", file, false, 0, getEffectsVolume());
}

void AudioEngine::unloadEffect(const std::string& file) {
    const std::string path = resolve(file);
    if (!path.empty()) {
        // Matched by resolved path, so plays started under another name for the same file stop as
        // well.
        mixer_->stopEffectsOf(path);
        effectCache_.erase(path);
    }
    record("unloadEffect", file, false, 0, getEffectsVolume());
}

float AudioEngine::getEffectsVolume() const {
    return mixer_->effectsVolume();
}

void AudioEngine::setEffectsVolume(float volume) {
    mixer_->setEffectsVolume(clampVolume(volume));
    record("setEffectsVolume", "", false, 0, volume);
}

// --- Observation ---

AudioState AudioEngine::state() const {
    AudioState s;
    s.musicVolume = getMusicVolume();
    s.effectsVolume = getEffectsVolume();
    // A track that was stopped but kept is still reported, with its playing flag false; with no
    // track loaded the music entry keeps its default.
    if (music_.stream) s.music = MusicState{music_.file, musicLoop_, isMusicPlaying()};
    s.effects = mixer_->effects();
    return s;
}

void AudioEngine::record(const char* op, const std::string& file, bool loop, unsigned id, float volume) {
    AudioEvent event{op, file, loop, id, volume};
    events_.push_back(event);
    // The 4097th event pushes out the oldest one. The observer then gets the local copy, so it may
    // call clearEvents without losing the event it is reading.
    if (events_.size() > kMaxEvents) events_.pop_front();
    if (observer_) observer_(event);
}

}  // namespace vx
