// The natives of the engine's Java renderer class, com.veltrano.vexorial.lib.VexorialRenderer.
// The host calls them all on its GL thread: the game runs there and nothing is locked.
#include <jni.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/render/TextureCache.h"
#include "native/NativeEntry.h"
#include "native/jni/JniGuard.h"
#include "native/jni/SurfacelessGL.h"

namespace {

using vx::TouchPhase;

// The game's view once it has launched; null before the first nativeInit.
vx::GLView* view() {
    return vx::Director::instance().getOpenGLView();
}

// Touches in view pixels (origin top-left), one id and point per index. Arrays of different
// lengths give the touches all three describe; a null array gives none.
void touches(JNIEnv* env, const char* native, TouchPhase phase, jintArray ids, jfloatArray xs,
             jfloatArray ys) {
    guarded(native, [&] {
        vx::GLView* v = view();
        if (!v) return;
        if (!ids || !xs || !ys) {
            vx::logWarn("%s: a touch array is missing; touches ignored", native);
            return;
        }
        const jsize n =
            std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
        if (n != env->GetArrayLength(ids) || n != env->GetArrayLength(xs) || n != env->GetArrayLength(ys))
            vx::logWarn("%s: touch arrays of different lengths; the first %d touches used", native, int(n));
        if (n <= 0) return;
        const auto count = static_cast<size_t>(n);
        std::vector<jint> id(count);
        std::vector<jfloat> x(count), y(count);
        env->GetIntArrayRegion(ids, 0, n, id.data());
        env->GetFloatArrayRegion(xs, 0, n, x.data());
        env->GetFloatArrayRegion(ys, 0, n, y.data());
        std::vector<vx::TouchReport> reports(count);
        for (size_t k = 0; k < count; ++k) reports[k] = {int(id[k]), vx::Vec2(x[k], y[k])};
        v->handleTouches(phase, reports);
    });
}

}  // namespace

extern "C" {

// A host without a GL surface of its own (a desktop JVM) asks for the surfaceless one before
// nativeInit, and again to stand for a recreated surface. False: no EGL here, the game draws
// nothing but runs.
JNIEXPORT jboolean JNICALL
Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeCreateSurfacelessContext(JNIEnv*, jclass) {
    bool made = false;
    guarded("nativeCreateSurfacelessContext", [&] { made = SurfacelessGL::createOrReplace(); });
    return made ? JNI_TRUE : JNI_FALSE;
}

// The renderer initialisation, when the GL surface is created: the first call launches the game,
// later ones rebuild GL state and keep everything else.
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    guarded("nativeInit", [&] {
        if (width <= 0 || height <= 0) {
            vx::logWarn("nativeInit: surface %dx%d has no area; the game waits for a real one", int(width),
                        int(height));
            return;
        }
        nativeInit(int(width), int(height));
    });
}

// One frame: the engine's clock moves on by the seconds since the last frame (the host measures
// them; a value that is not a finite, non-negative number counts as 0).
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeRender(JNIEnv*, jclass,
                                                                                    jfloat seconds) {
    guarded("nativeRender", [&] {
        if (!view()) return;
        const float dt = std::isfinite(seconds) && seconds > 0 ? float(seconds) : 0.0f;
        vx::Director::instance().mainLoop(dt);
        vx::AudioEngine::instance().advance(dt);
    });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeTouchesBegan(JNIEnv* env, jclass,
                                                                                          jintArray ids,
                                                                                          jfloatArray xs,
                                                                                          jfloatArray ys) {
    touches(env, "nativeTouchesBegan", TouchPhase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeTouchesMoved(JNIEnv* env, jclass,
                                                                                          jintArray ids,
                                                                                          jfloatArray xs,
                                                                                          jfloatArray ys) {
    touches(env, "nativeTouchesMoved", TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeTouchesEnded(JNIEnv* env, jclass,
                                                                                          jintArray ids,
                                                                                          jfloatArray xs,
                                                                                          jfloatArray ys) {
    touches(env, "nativeTouchesEnded", TouchPhase::Ended, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeTouchesCancelled(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, "nativeTouchesCancelled", TouchPhase::Cancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeBackKey(JNIEnv*, jclass) {
    guarded("nativeBackKey", [] {
        if (vx::GLView* v = view()) v->handleBackKey();
    });
}

// The activity pauses: touches in flight are cancelled, then the game hears it goes to the background.
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeOnPause(JNIEnv*, jclass) {
    guarded("nativeOnPause", [] {
        if (vx::GLView* v = view()) v->cancelAllTouches();
        if (vx::Application* app = vx::Application::instance()) app->applicationDidEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeOnResume(JNIEnv*, jclass) {
    guarded("nativeOnResume", [] {
        if (vx::Application* app = vx::Application::instance()) app->applicationWillEnterForeground();
    });
}

// Tears the game down before the host exits: scenes, sound, textures, then GL.
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialRenderer_nativeShutdown(JNIEnv*, jclass) {
    guarded("nativeShutdown", [] {
        nativeShutdown();
        vx::AudioEngine::instance().end();
        vx::TextureCache::instance().removeAllTextures();
        SurfacelessGL::destroy();
    });
}

}  // extern "C"
