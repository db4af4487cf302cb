package com.veltrano.vexorial;

import com.veltrano.vexorial.lib.HostCallLog;
import com.veltrano.vexorial.lib.LookPhotos;

import java.io.IOException;

/**
 * The bridge between the host and the game, both ways. The game calls SaveImageAndroidJNI when
 * it has saved the picture to share, and SaveLookJNI when its camera has written a photo; the host
 * calls the native methods, on the GL thread, to rescale the view for an advert banner, report the
 * video adverts, end a share and say what became of a photo.
 */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** The game saved this file in its writable directory for the share sheet. */
    public static void SaveImageAndroidJNI(String fileName) {
        HostCallLog.record("AndroidJNI", "SaveImageAndroidJNI", fileName);
    }

    /**
     * The camera wrote this photo in the game's writable directory: it goes where photos go
     * (LookPhotos), and the game hears where, or why not, before this returns.
     */
    public static void SaveLookJNI(String fileName) {
        HostCallLog.record("AndroidJNI", "SaveLookJNI", fileName);
        String where;
        try {
            where = LookPhotos.save(fileName).toString();
        } catch (IOException | RuntimeException e) {
            String why = e.getMessage() != null ? e.getMessage() : e.toString();
            lookNotSaved(why);
            return;
        }
        lookSaved(where);
    }

    /** The share of the window the game may use, as a whole percentage in text ("90"). */
    public static native void ScaleMyView(String percent);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();

    /** A photo handed over with SaveLookJNI is kept there. */
    public static native void lookSaved(String where);

    /** A photo handed over with SaveLookJNI is not kept, for this reason. */
    public static native void lookNotSaved(String why);
}
