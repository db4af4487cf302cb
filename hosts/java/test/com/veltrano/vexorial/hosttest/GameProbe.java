package com.veltrano.vexorial.hosttest;

/** Test-only natives of the game's library: a look at the running game and direct host calls. */
final class GameProbe {
    private GameProbe() {}

    /** The game class of the running scene ("SplashActivity"); "" during a transition. */
    static native String runningScene();

    static native float runningSceneScaleY();

    static native long totalFrames();

    /** Keeps every log line from now on, as "LEVEL|tag|text". */
    static native void startLogCapture();

    /** The lines kept since the last call. */
    static native String[] takeLog();

    /** A static host call (Boolean, Integer and String arguments); whether the host had the method. */
    static native boolean callStatic(String classPath, String method, String signature, Object[] args);

    /** An object-returning static call, then an instance call on its result; whether that one was made. */
    static native boolean callOnReturnedObject(String classPath, String method, String signature,
            String instanceMethod, String instanceSignature, Object[] args);

    /** The text through the native string conversions and back. */
    static native String echo(String text);

    /** One of the game's host facades that no scene calls, with the argument it takes. */
    static native boolean gameHostCall(String facade, String text, int number, boolean flag);
}
