#pragma once
// A handle on an object the host returned from an object-returning call, so instance methods
// can be called on it later. Copies share the object; the backend's Impl releases it (a JNI
// global reference, a registry entry) when the last copy goes.
#include <cstdint>
#include <memory>
#include <string>

namespace vx {

class HostObject {
  public:
    // Backends derive from Impl to keep what they need to reach the object.
    class Impl {
      public:
        explicit Impl(std::string classPath);
        virtual ~Impl() = default;
        const std::string& classPath() const { return classPath_; }
        uint64_t id() const { return id_; }

      private:
        std::string classPath_;
        uint64_t id_;
    };

    HostObject() = default;  // the null object: every instance call on it is "not found"
    explicit HostObject(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

    explicit operator bool() const { return impl_ != nullptr; }
    // The class whose instance methods apply; "" for the null object.
    const std::string& classPath() const;
    // Unique per object in this process; 0 for the null object.
    uint64_t id() const { return impl_ ? impl_->id() : 0; }
    Impl* impl() const { return impl_.get(); }

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace vx
