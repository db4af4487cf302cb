#pragma once
// HostCalls through JNI, for native code living inside a Java host. Methods are looked up on the
// calling thread's VM by exact class path, name and JNI signature; a class or method the VM does
// not have makes the lookup fail quietly (the call is a no-op, as with the registry backend).
// Arguments go over as Java booleans, the integer types of the signature and Java strings.
// Results are dropped, except objects from object-returning calls, which become HostObjects
// holding a global reference. A Java exception thrown by a host method is cleared with one log
// line, so a failing host never breaks the caller.
//
// Classes found once are kept (global references) for the life of the process; a class that was
// missing is looked for again on the next call.
#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/HostBackend.h"

namespace vx {

class JniHostBackend : public HostBackend {
  public:
    std::unique_ptr<Method> lookupStatic(const std::string& classPath, const std::string& method,
                                         const std::string& signature) override;
    std::unique_ptr<Method> lookupInstance(const HostObject& object, const std::string& method,
                                           const std::string& signature) override;
    HostObject invoke(Method& method, const HostObject* self, const std::vector<HostValue>& args) override;

    // The Java object behind a HostObject this backend made; null for any other.
    static jobject javaObject(const HostObject& object);

  private:
    jclass classFor(JNIEnv* env, const std::string& classPath);

    std::mutex mutex_;
    std::map<std::string, jclass> classes_;  // global references, never released (see above)
};

}  // namespace vx
