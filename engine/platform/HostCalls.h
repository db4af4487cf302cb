#pragma once
// Calls into the host by class path, method name and JNI-style signature, as the host's
// bridge exposes them. Every call is fire-and-forget: a method the host lacks makes the call a
// no-op that returns false. Arguments must fit the signature (Z bool; I, J, S, B, C int;
// Ljava/lang/String; string); a call whose arguments do not fit is not made (one log line).
//
// Every call, found or not, is recorded in order (found = false for the ones not made) and
// shown to the call observer before the host method runs, so a driver's event line comes
// before anything the host does.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostBackend.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/HostObject.h"
#include "engine/platform/HostValue.h"

namespace vx {

class HostCalls {
  public:
    using Args = std::vector<HostValue>;
    using CallObserver = std::function<void(const HostCall&)>;

    // A static method; its result, if any, is dropped.
    static bool callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, const Args& args = {});
    // A static method returning an object (the signature returns L…; or [), result dropped.
    static bool callStaticObject(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const Args& args = {});
    // The same, keeping the object for instance calls; the null object when not found or none.
    static HostObject getStaticObject(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const Args& args = {});
    // An instance method of an object from getStaticObject. The null object finds nothing.
    static bool callInstance(const HostObject& object, const std::string& method,
                             const std::string& signature, const Args& args = {});

    // The backend in use; none (every call not found) until a host installs one.
    static void setBackend(std::shared_ptr<HostBackend> backend);
    static std::shared_ptr<HostBackend> backend();

    // The last kMaxRecorded calls, oldest first.
    static const std::deque<HostCall>& recorded();
    static void clearRecorded();
    static void setCallObserver(CallObserver observer);
    static constexpr size_t kMaxRecorded = 4096;

    // Whether the arguments fit a JNI signature; false too for a malformed signature.
    static bool argumentsFit(const std::string& signature, const Args& args);
    // Whether the signature's return type is an object (L…; or an array).
    static bool returnsObject(const std::string& signature);
};

}  // namespace vx
