package com.veltrano.vexorial.lib;

/**
 * The engine side of the host's GL renderer. Every method must be called on the GL thread, the
 * one the game runs on. Touch points are view pixels with the origin at the top left, one id and
 * point per index of the three arrays.
 */
public final class VexorialRenderer {
    private VexorialRenderer() {}

    /**
     * For a host with no GL surface of its own (a desktop JVM): an EGL surfaceless context made
     * current on this thread. Called again it replaces the context, as a lost one would be.
     * False when EGL cannot give one; the game then runs without drawing.
     */
    public static native boolean nativeCreateSurfacelessContext();

    /** The GL surface was created: the first call launches the game, later ones rebuild GL state. */
    public static native void nativeInit(int width, int height);

    /** One frame, the engine's clock moving on by the seconds since the last one. */
    public static native void nativeRender(float seconds);

    public static native void nativeTouchesBegan(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesMoved(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesEnded(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancelled(int[] ids, float[] xs, float[] ys);

    public static native void nativeBackKey();

    /** The activity pauses (the game goes to the background) and resumes. */
    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** Tears the game down before the host exits. */
    public static native void nativeShutdown();
}
