#pragma once
// How HostCalls reaches the host: a registry of C++ handlers (desktop, headless, tests) or, for
// a Java host, JNI. Lookups that fail make the call a no-op; the front end has already checked
// that the arguments fit the signature, so a backend can convert them blindly.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostObject.h"
#include "engine/platform/HostValue.h"

namespace vx {

class HostBackend {
  public:
    // A resolved method (a jmethodID, a registered handler).
    class Method {
      public:
        virtual ~Method() = default;
    };

    virtual ~HostBackend() = default;

    virtual std::unique_ptr<Method> lookupStatic(const std::string& classPath, const std::string& method,
                                                 const std::string& signature) = 0;
    virtual std::unique_ptr<Method> lookupInstance(const HostObject& object, const std::string& method,
                                                   const std::string& signature) = 0;
    // Calls a method from one of the lookups (`self` is null for static methods). Returns the
    // object an object-returning method gave back, or the null object.
    virtual HostObject invoke(Method& method, const HostObject* self, const std::vector<HostValue>& args) = 0;
};

}  // namespace vx
