package com.veltrano.vexorial.lib;

import java.nio.file.Path;
import java.nio.file.Paths;

/** Loads the game's library and tells it where its assets and files are, before nativeInit. */
public final class VexorialHelper {
    /** The library's name: libvexorial_jni.so, found through java.library.path. */
    public static final String LIBRARY = "vexorial_jni";

    private static volatile Path writable = Paths.get("").toAbsolutePath();
    private static volatile Path pictures =
            Paths.get(System.getProperty("vexorial.pictures", System.getProperty("user.home") + "/Pictures"));

    private VexorialHelper() {}

    public static void loadLibrary() {
        System.loadLibrary(LIBRARY);
    }

    /** Directories searched for assets, first match wins. */
    public static native void nativeSetSearchPaths(String[] directories);

    /** The directory the game writes into (its settings file, the shared picture and the photos). */
    public static void setWritablePath(String directory) {
        writable = Paths.get(directory).toAbsolutePath();
        nativeSetWritablePath(directory);
    }

    public static Path writablePath() {
        return writable;
    }

    /** Where the camera's photos go (the system property vexorial.pictures, else ~/Pictures). */
    public static void setPicturesPath(String directory) {
        pictures = Paths.get(directory).toAbsolutePath();
    }

    public static Path picturesPath() {
        return pictures;
    }

    private static native void nativeSetWritablePath(String directory);
}
