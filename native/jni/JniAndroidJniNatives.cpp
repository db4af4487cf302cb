// The native methods of the host's bridge class com.veltrano.vexorial.AndroidJNI, each calling the
// game's function of the same name. The host calls them on the GL thread.
#include <jni.h>

#include "Classes/AndroidJNI.h"
#include "engine/platform/jni/JniString.h"
#include "native/jni/JniGuard.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                         jstring percent) {
    guarded("ScaleMyView", [&] { AndroidJNI::ScaleMyView(vx::JniString::fromJava(env, percent)); });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    guarded("isAdColonyAdAvailable", [] { AndroidJNI::isAdColonyAdAvailable(); });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    guarded("AdColonyVideoShown", [] { AndroidJNI::AdColonyVideoShown(); });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    guarded("saveShareCallback", [] { AndroidJNI::saveShareCallback(); });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_lookSaved(JNIEnv* env, jclass, jstring where) {
    guarded("lookSaved", [&] { AndroidJNI::lookSaved(vx::JniString::fromJava(env, where)); });
}

JNIEXPORT void JNICALL Java_com_veltrano_vexorial_AndroidJNI_lookNotSaved(JNIEnv* env, jclass, jstring why) {
    guarded("lookNotSaved", [&] { AndroidJNI::lookNotSaved(vx::JniString::fromJava(env, why)); });
}

}  // extern "C"
