/*
 * Forwards music and effect calls to the single vx::AudioEngine instance and keeps no state of its
 * own. File names pass through name() first, which turns a C string into a std::string, while
 * volumes, flags and effect ids go through unchanged. The shorter overloads fill in false for
 * looping or releasing.
 */
#include "TIVSound.h"

#include <string>

#include "engine/audio/AudioEngine.h"

namespace {

vx::AudioEngine& audio() {
    return vx::AudioEngine::instance();
}
// A null name is passed on as an empty one: the service logs it as a missing file.
std::string name(const char* file) {
    // The test has to come first, because building a std::string from a null pointer is undefined.
    return file ? file : "";
}

}  // namespace

void TIVSound::applyPreloadMusic(const char* file) {
    audio().preloadMusic(name(file));
}
void TIVSound::playMusic(const char* file, bool loop) {
    audio().playMusic(name(file), loop);
}
void TIVSound::playMusic(const char* file) {
    audio().playMusic(name(file), false);
}
void TIVSound::stopMusic(bool release) {
    audio().stopMusic(release);
}
void TIVSound::stopMusic() {
    audio().stopMusic(false);
}
void TIVSound::pauseMusic() {
    audio().pauseMusic();
}
void TIVSound::resumeMusic() {
    audio().resumeMusic();
}
void TIVSound::rewindMusic() {
    audio().rewindMusic();
}
// Asks a different question from checkMusicPlaying, so the two answers are not interchangeable.
bool TIVSound::checkPlayMusic() {
    return audio().willPlayMusic();
}
bool TIVSound::checkMusicPlaying() {
    return audio().isMusicPlaying();
}
float TIVSound::fetchMusicVolume() {
    return audio().getMusicVolume();
}
void TIVSound::applyMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}
float TIVSound::fetchEffectsVolume() {
    return audio().getEffectsVolume();
}
void TIVSound::applyEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

// The caller has to keep the returned id, since pauseEffect, resumeEffect and stopEffect take one
// to pick out a sound.
unsigned int TIVSound::playEffect(const char* file, bool loop) {
    return audio().playEffect(name(file), loop);
}
unsigned int TIVSound::playEffect(const char* file) {
    return audio().playEffect(name(file), false);
}
void TIVSound::pauseEffect(unsigned int id) {
    audio().pauseEffect(id);
}
void TIVSound::resumeEffect(unsigned int id) {
    audio().resumeEffect(id);
}
void TIVSound::stopEffect(unsigned int id) {
    audio().stopEffect(id);
}
void TIVSound::pauseAllEffects() {
    audio().pauseAllEffects();
}
void TIVSound::resumeAllEffects() {
    audio().resumeAllEffects();
}
void TIVSound::stopAllEffects() {
    audio().stopAllEffects();
}
void TIVSound::preloadEffect(const char* file) {
    audio().preloadEffect(name(file));
}
void TIVSound::unloadEffect(const char* file) {
    audio().unloadEffect(name(file));
}
