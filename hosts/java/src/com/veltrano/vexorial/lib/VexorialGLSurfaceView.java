package com.veltrano.vexorial.lib;

/** The engine's GL surface view: multi-touch switched on and off (the text is not read). */
public class VexorialGLSurfaceView {
    protected VexorialGLSurfaceView() {}

    public static void multitouchon(String unused) {
        HostCallLog.record("VexorialGLSurfaceView", "multitouchon", unused);
    }

    public static void multitouchoff(String unused) {
        HostCallLog.record("VexorialGLSurfaceView", "multitouchoff", unused);
    }
}
