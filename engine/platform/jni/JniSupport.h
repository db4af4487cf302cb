#pragma once
// The engine's hold on a Java host's virtual machine: the VM handed over when the library is
// loaded, the calling thread's JNIEnv, class lookup and clearing of Java exceptions.
#include <jni.h>

#include <string>

namespace vx {

class JniSupport {
  public:
    // Called from JNI_OnLoad. Also keeps the loading thread's context class loader, because
    // FindClass on a thread the VM did not start sees only the system classes.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    // The calling thread's environment. A thread the VM does not know is attached (as a daemon,
    // detached again when the thread ends). Null when there is no VM or it refuses.
    static JNIEnv* env();

    // The class by JNI path ("com/example/Host"), as a local reference; null when the VM does not
    // have it, with no exception left pending.
    static jclass findClass(JNIEnv* env, const std::string& classPath);

    // Clears a pending exception and describes it ("java.lang.IllegalStateException: message");
    // "" when none was pending.
    static std::string takeException(JNIEnv* env);
};

}  // namespace vx
