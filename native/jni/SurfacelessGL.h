#pragma once
// The GL surface of a Java host that has none of its own (a desktop or test JVM): an EGL
// surfaceless context with the GL renderer installed as current. A phone's GLSurfaceView makes
// its context itself and never uses this.
class SurfacelessGL {
  public:
    // Makes the context and the renderer. Called again, it replaces the context as a lost one
    // would be, and the renderer carries on with the new one (nativeInit then rebuilds GL state).
    // False, with the null renderer in use, when EGL cannot give a context.
    static bool createOrReplace();
    // The renderer and the context go; the null renderer is current again.
    static void destroy();
};
