// The library's load entry: the Java VM loads libvexorial_jni and calls JNI_OnLoad first.
#include <jni.h>

#include <memory>

#include "engine/platform/HostCalls.h"
#include "engine/platform/jni/JniHostBackend.h"
#include "engine/platform/jni/JniSupport.h"
#include "native/backends/NativeBackends.h"
#include "native/jni/SurfacelessGL.h"

namespace {

// The library's engine: made as the VM loads it, torn down as the VM unloads it. It outlives
// nativeShutdown, which ends the game (a phone may launch it again in the same process, with the
// paths the helper natives gave); a VM that never unloads the library keeps it to the end.
vx::EngineContext* g_engine = nullptr;

}  // namespace

// Makes the engine with the native backends, hands the VM to the engine and routes the game's host
// calls through it (GL comes with the surface, through SurfacelessGL; sound plays on the null
// output).
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    if (!g_engine) g_engine = new vx::EngineContext(nativeBackends());
    vx::JniSupport::setJavaVM(vm);
    vx::HostCalls::setBackend(std::make_shared<vx::JniHostBackend>());
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    vx::HostCalls::setBackend(nullptr);
    delete g_engine;  // its textures go while the renderer that made them is there
    g_engine = nullptr;
    SurfacelessGL::destroy();
}
