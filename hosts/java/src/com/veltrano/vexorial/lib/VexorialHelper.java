package com.veltrano.vexorial.lib;

/** Loads the game's library and tells it where its assets and files are, before nativeInit. */
public final class VexorialHelper {
    /** The library's name: libvexorial_jni.so, found through java.library.path. */
    public static final String LIBRARY = "vexorial_jni";

    private VexorialHelper() {}

    public static void loadLibrary() {
        System.loadLibrary(LIBRARY);
    }

    /** Directories searched for assets, first match wins. */
    public static native void nativeSetSearchPaths(String[] directories);

    /** The directory the game writes into (its settings file and the shared picture). */
    public static native void nativeSetWritablePath(String directory);
}
