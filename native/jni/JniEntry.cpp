// The library's load entry: the Java VM loads libvexorial_jni and calls JNI_OnLoad first.
#include <jni.h>

#include <memory>

#include "engine/platform/HostCalls.h"
#include "engine/platform/jni/JniHostBackend.h"
#include "engine/platform/jni/JniSupport.h"
#include "native/backends/NativeBackends.h"

// Hands the VM to the engine, routes the game's host calls through it and installs the engine's
// native backends (GL comes with the surface, through SurfacelessGL; sound plays on the null output).
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    vx::JniSupport::setJavaVM(vm);
    vx::HostCalls::setBackend(std::make_shared<vx::JniHostBackend>());
    installNativeBackends();
    return JNI_VERSION_1_4;
}
