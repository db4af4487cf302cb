#pragma once
// The game's side of the host activity: every operation is a fire-and-forget static call into
// the host (a host without the method makes it a no-op), plus the global view rescale the host
// asks for through AndroidJNI::ScaleMyView.
#include <string>

class demoClass {
  public:
    // The back key of the splash and of the home screen.
    static void getInstance();
    static void TIVPromotion_ShowMoreButton();
    static void TIVPromotion_HideMoreButton();
    static void TIVPromotion_ShowHomeScreenPopup(bool show);
    // Through the application object, which makes the host call.
    static void ShowFullScreenAd();
    // Hands the saved "Image_Save.png" to the host's share sheet.
    static void Open_Share_Sheet();
    // Hands a photo of the girl, written as `fileName` in the writable directory, to the host,
    // which puts it where photos go and answers with AndroidJNI::lookSaved or lookNotSaved.
    // False when the host has no such method (nothing will answer).
    static bool SaveLookPhoto(const std::string& fileName);

    // Not called by any scene.
    static void OpenMorePage();
    static void setMultiTouchOn(bool on);
    static void Show_Banner();
    static void Hide_Banner();
    static void My_LanguageCodeIs(int code);
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static void LoadTIVPromotion();
    static void Initialize_AdmobBanner();
    static void ShowAdmobBanner(bool show);
    static void StartAnimation();
    static void StopAnimation();
    static void ConfigureAdColony();
    static bool isValidForAdColonyAd();

    // Squeezes the running scene vertically to the host's last percentage (ScalePixels), about
    // its bottom centre ("Ad_Gravity_Bottom" false) or its top centre, in 0.5 s, and stores the
    // scale as "Scale_Ratio" for every later scene. The same scale again does nothing.
    static void ScaleMyView_Global();
};
