#pragma once
// The calls the host makes into the game (the native methods of its bridge class). The host must
// make them on the engine's GL thread: they act on the running scene and the key-value store.
#include <string>

class AndroidJNI {
  public:
    // The host's share of the window as a percentage n, as text. Sets IsScaleWithAnimation,
    // stores n - 1 in ScalePixels, rescales the running scene (demoClass::ScaleMyView_Global) and
    // logs "%d View Scale". The leading decimal number is used and kept within 1-100, so a
    // strange percentage can never squeeze the picture to nothing; a text with no leading number
    // changes nothing (one log line).
    static void ScaleMyView(const std::string& percent);
    // The video-advert network has a video ready / has shown one.
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    // The host's share sheet has finished.
    static void saveShareCallback();
    // The host's answers to demoClass::SaveLookPhoto: the photo is where photos go (`where` says
    // where, in the host's words), or it is not kept (`why`). The camera shows which.
    static void lookSaved(const std::string& where);
    static void lookNotSaved(const std::string& why);
};
