package com.veltrano.vexorial;

import com.veltrano.vexorial.lib.HostCallLog;

/**
 * The bridge between the host and the game, both ways. The game calls SaveImageAndroidJNI when
 * it has saved the picture to share; the host calls the native methods, on the GL thread, to
 * rescale the view for an advert banner, report the video adverts and end a share.
 */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** The game saved this file in its writable directory for the share sheet. */
    public static void SaveImageAndroidJNI(String fileName) {
        HostCallLog.record("AndroidJNI", "SaveImageAndroidJNI", fileName);
    }

    /** The share of the window the game may use, as a whole percentage in text ("90"). */
    public static native void ScaleMyView(String percent);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();
}
