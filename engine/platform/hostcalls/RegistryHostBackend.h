#pragma once
// Host methods as C++ handlers registered by class path, method name and signature: the
// backend of the desktop and headless hosts and of tests. Object-returning handlers hand back
// objects made by makeObject(class path); instance handlers registered under that class path
// then apply to them.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/HostBackend.h"

namespace vx {

class RegistryHostBackend : public HostBackend {
  public:
    using Args = std::vector<HostValue>;
    using StaticHandler = std::function<void(const Args& args)>;
    using ObjectHandler = std::function<HostObject(const Args& args)>;
    using InstanceHandler = std::function<void(const HostObject& self, const Args& args)>;

    // Registering the same class path, method and signature again replaces the handler.
    void registerStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                        StaticHandler handler);
    void registerStaticObject(const std::string& classPath, const std::string& method,
                              const std::string& signature, ObjectHandler handler);
    void registerInstance(const std::string& classPath, const std::string& method,
                          const std::string& signature, InstanceHandler handler);
    void unregister(const std::string& classPath, const std::string& method, const std::string& signature);
    void clear();

    // A new object of that class, for object-returning handlers.
    static HostObject makeObject(const std::string& classPath);

    std::unique_ptr<Method> lookupStatic(const std::string& classPath, const std::string& method,
                                         const std::string& signature) override;
    std::unique_ptr<Method> lookupInstance(const HostObject& object, const std::string& method,
                                           const std::string& signature) override;
    HostObject invoke(Method& method, const HostObject* self, const Args& args) override;

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        StaticHandler onStatic;
        ObjectHandler onObject;
        InstanceHandler onInstance;
    };
    std::map<Key, Entry> statics_;
    std::map<Key, Entry> instances_;
};

}  // namespace vx
