package com.veltrano.vexorial.lib;

/** The engine library's activity that shows the video adverts. */
public class VeltranoActivityWithoutMoreRate extends VexorialActivity {
    protected VeltranoActivityWithoutMoreRate() {}

    public static void showAdColonyVideoAd() {
        HostCallLog.record("VeltranoActivityWithoutMoreRate", "showAdColonyVideoAd");
    }
}
