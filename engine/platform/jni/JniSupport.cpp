/*
 * Keeps one process-wide record of the Java VM and a class loader, and serves environments,
 * classes and exception texts from it. setJavaVM has to run first: until then javaVM and env give
 * null. findClass asks the VM directly and falls back on the kept loader. The record is read and
 * written under its mutex, and the functions here clear the Java exceptions their own calls raise,
 * since most JNI calls are not allowed while one is pending.
 */
#include "engine/platform/jni/JniSupport.h"

#include <algorithm>
#include <mutex>

#include "engine/platform/jni/JniString.h"

namespace vx {

namespace {

struct State {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    jobject loader = nullptr;  // global reference
    jmethodID loadClass = nullptr;
};

// A function-local static is built on first use, so it is ready however early the library is
// loaded, and C++ makes that first use thread-safe.
State& state() {
    static State s;
    return s;
}

// Detaches a thread that env() attached, when the thread ends.
struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
        if (vm) vm->DetachCurrentThread();
    }
};

// The loading thread's context class loader and its loadClass method.
void keepClassLoader(JNIEnv* env, State& s) {
    jclass thread = env->FindClass("java/lang/Thread");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (!thread || !loaderClass) {
        env->ExceptionClear();
        return;
    }
    jmethodID current = env->GetStaticMethodID(thread, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (!current || !getLoader || !loadClass) {
        env->ExceptionClear();
        return;
    }
    jobject me = env->CallStaticObjectMethod(thread, current);
    // Cleared before the next call into Java; a null `me` then skips the loader lookup.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        me = nullptr;
    }
    jobject loader = me ? env->CallObjectMethod(me, getLoader) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        loader = nullptr;
    }
    if (loader) {
        // A local reference would die with the current native call, and other threads could not
        // use it. Loader and method are set together, so findClass needs to test only the loader.
        s.loader = env->NewGlobalRef(loader);
        s.loadClass = loadClass;
    }
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(me);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(thread);
}

}  // namespace

void JniSupport::setJavaVM(JavaVM* vm) {
    State& s = state();
    // Held while keepClassLoader runs, so that function must not call javaVM, env or findClass:
    // the mutex is not recursive.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.vm = vm;
    s.loader = nullptr;  // a loader of an earlier VM is meaningless now
    s.loadClass = nullptr;
    JNIEnv* e = nullptr;
    // GetEnv does not attach, so the loader is kept only when the calling thread already belongs
    // to the VM.
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) == JNI_OK && e) keepClassLoader(e, s);
}

JavaVM* JniSupport::javaVM() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.vm;
}

JNIEnv* JniSupport::env() {
    JavaVM* vm = javaVM();
    if (!vm) return nullptr;
    JNIEnv* e = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    if (got == JNI_OK) return e;
    // Only a detached thread can be helped by attaching; an unsupported version cannot.
    if (got != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_4, const_cast<char*>("engine-native"), nullptr};
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, other JDK headers as void**.
    if (vm->AttachCurrentThreadAsDaemon(&e, &args) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&e), &args) != JNI_OK) return nullptr;
#endif
    // Reached only by threads attached just above. Threads that Java started return earlier and
    // are never detached from here.
    thread_local Detacher detacher;
    detacher.vm = vm;
    return e;
}

jclass JniSupport::findClass(JNIEnv* env, const std::string& classPath) {
    if (!env || classPath.empty()) return nullptr;
    jclass found = env->FindClass(classPath.c_str());
    if (found) return found;
    env->ExceptionClear();
    // A dotted name is not a class path; the loader would accept it, FindClass does not.
    if (classPath.find('.') != std::string::npos) return nullptr;

    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // Copied out so that the lock is free before loadClass runs Java code, which may come back
        // into this class.
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        loader = s.loader;
        loadClass = s.loadClass;
    }
    if (!loader) return nullptr;
    std::string dotted = classPath;
    // loadClass wants the binary name: com/example/Host becomes com.example.Host.
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = JniString::toJava(env, dotted);
    if (!name) return nullptr;
    jobject cls = env->CallObjectMethod(loader, loadClass, name);
    env->DeleteLocalRef(name);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return static_cast<jclass>(cls);
}

std::string JniSupport::takeException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return "";
    jthrowable thrown = env->ExceptionOccurred();
    // Has to come before the calls below, which may not be made with an exception pending;
    // `thrown` still holds the object.
    env->ExceptionClear();
    std::string text = "an exception that cannot describe itself";
    if (!thrown) return text;
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    jobject described = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();  // its toString threw too
    } else if (described) {
        text = JniString::fromJava(env, static_cast<jstring>(described));
    }
    env->DeleteLocalRef(described);
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
    return text;
}

}  // namespace vx
