// The natives of the engine's Java helper class, com.veltrano.vexorial.lib.VexorialHelper: where
// the game finds its assets and keeps its files. The host calls them before nativeInit.
#include <jni.h>

#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/jni/JniString.h"
#include "native/jni/JniGuard.h"

extern "C" {

// Asset search paths, first match wins. Null entries are skipped.
JNIEXPORT void JNICALL
Java_com_veltrano_vexorial_lib_VexorialHelper_nativeSetSearchPaths(JNIEnv* env, jclass, jobjectArray paths) {
    guarded("nativeSetSearchPaths", [&] {
        std::vector<std::string> list;
        const jsize n = paths ? env->GetArrayLength(paths) : 0;
        for (jsize i = 0; i < n; ++i) {
            auto path = static_cast<jstring>(env->GetObjectArrayElement(paths, i));
            if (path) list.push_back(vx::JniString::fromJava(env, path));
            env->DeleteLocalRef(path);
        }
        vx::FileSystem::instance().setSearchPaths(std::move(list));
    });
}

// The writable directory; the key-value store keeps its file there.
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_lib_VexorialHelper_nativeSetWritablePath(JNIEnv* env,
                                                                                           jclass,
                                                                                           jstring dir) {
    guarded("nativeSetWritablePath", [&] {
        vx::FileSystem::instance().setWritablePath(vx::JniString::fromJava(env, dir));
        vx::KeyValueStore::instance().setFilePath("");
    });
}

}  // extern "C"
