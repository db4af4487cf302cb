#pragma once
// Background music and sound effects on the engine's one audio service. It never looks at the
// game's sound switches: scenes test those before calling.
class TIVSound {
  public:
    static void applyPreloadMusic(const char* file);
    static void playMusic(const char* file, bool loop);
    static void playMusic(const char* file);  // once
    // `release` also frees the track's data.
    static void stopMusic(bool release);
    static void stopMusic();  // keeps the data loaded
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Whether a track is loaded and about to play.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);

    static unsigned int playEffect(const char* file, bool loop);
    static unsigned int playEffect(const char* file);  // never loops
    static void pauseEffect(unsigned int id);
    static void resumeEffect(unsigned int id);
    static void stopEffect(unsigned int id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void preloadEffect(const char* file);
    static void unloadEffect(const char* file);
};
