/*
 * Runs host calls as C++ functions kept in two maps, one for static methods and one for instance
 * methods, both keyed by class path, method name and signature. Registering stores an entry with a
 * single handler, a lookup copies that entry's handlers into a RegistryMethod, and invoke() runs
 * the one that is set. The signature is only compared as text here, so a lookup must spell it
 * exactly as it was registered.
 */
#include "engine/platform/hostcalls/RegistryHostBackend.h"

namespace vx {

namespace {

// The handlers are copied at lookup, so a handler may re-register or clear the registry while
// it runs.
struct RegistryMethod : HostBackend::Method {
    RegistryHostBackend::StaticHandler onStatic;
    RegistryHostBackend::ObjectHandler onObject;
    RegistryHostBackend::InstanceHandler onInstance;
};

}  // namespace

void RegistryHostBackend::registerStatic(const std::string& classPath, const std::string& method,
                                         const std::string& signature, StaticHandler handler) {
    statics_[{classPath, method, signature}] = Entry{std::move(handler), nullptr, nullptr};
}

void RegistryHostBackend::registerStaticObject(const std::string& classPath, const std::string& method,
                                               const std::string& signature, ObjectHandler handler) {
    // Shares its map with registerStatic and replaces the whole Entry, so of the two kinds the
    // last one registered under a key wins.
    statics_[{classPath, method, signature}] = Entry{nullptr, std::move(handler), nullptr};
}

void RegistryHostBackend::registerInstance(const std::string& classPath, const std::string& method,
                                           const std::string& signature, InstanceHandler handler) {
    instances_[{classPath, method, signature}] = Entry{nullptr, nullptr, std::move(handler)};
}

void RegistryHostBackend::unregister(const std::string& classPath, const std::string& method,
                                     const std::string& signature) {
    // The same key may be in both maps; erasing an absent one does nothing.
    statics_.erase({classPath, method, signature});
    instances_.erase({classPath, method, signature});
}

void RegistryHostBackend::clear() {
    statics_.clear();
    instances_.clear();
}

HostObject RegistryHostBackend::makeObject(const std::string& classPath) {
    return HostObject(std::make_shared<HostObject::Impl>(classPath));
}

std::unique_ptr<HostBackend::Method> RegistryHostBackend::lookupStatic(const std::string& classPath,
                                                                       const std::string& method,
                                                                       const std::string& signature) {
    auto it = statics_.find({classPath, method, signature});
    if (it == statics_.end()) return nullptr;
    auto m = std::make_unique<RegistryMethod>();
    m->onStatic = it->second.onStatic;
    m->onObject = it->second.onObject;
    return m;
}

std::unique_ptr<HostBackend::Method> RegistryHostBackend::lookupInstance(const HostObject& object,
                                                                         const std::string& method,
                                                                         const std::string& signature) {
    if (!object) return nullptr;
    // The object's own class path is the key, so a handler registered under a base class's path is
    // not found.
    auto it = instances_.find({object.classPath(), method, signature});
    if (it == instances_.end()) return nullptr;
    auto m = std::make_unique<RegistryMethod>();
    m->onInstance = it->second.onInstance;
    return m;
}

HostObject RegistryHostBackend::invoke(Method& method, const HostObject* self, const Args& args) {
    // The cast is unchecked: the method must come from this backend's own lookups.
    auto& m = static_cast<RegistryMethod&>(method);
    // A non-null self selects the instance handler, which returns nothing, so the caller gets an
    // empty HostObject.
    if (self) {
        if (m.onInstance) m.onInstance(*self, args);
        return HostObject();
    }
    if (m.onObject) return m.onObject(args);
    if (m.onStatic) m.onStatic(args);
    return HostObject();
}

}  // namespace vx
