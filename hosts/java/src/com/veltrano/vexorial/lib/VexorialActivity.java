package com.veltrano.vexorial.lib;

/**
 * The engine's activity: the full-screen advert, the more-apps page and the language setting.
 * On a phone the host's activity derives from it; here its static methods record their calls.
 */
public class VexorialActivity {
    protected VexorialActivity() {}

    public static void showInterstitialAd() {
        HostCallLog.record("VexorialActivity", "showInterstitialAd");
    }

    public static void openMoreApps() {
        HostCallLog.record("VexorialActivity", "openMoreApps");
    }

    public static void call_multilang(String languageCode) {
        HostCallLog.record("VexorialActivity", "call_multilang", languageCode);
    }
}
