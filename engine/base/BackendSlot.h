#pragma once
// Where an installed backend (a picture codec, a plist parser, ...) is kept. Whoever uses it takes
// a reference that holds it for as long as the use lasts, so installing another (the engine
// context at start and at teardown, a test) never pulls a backend from under a worker decoding
// with it; the one replaced goes when its last user lets go.
#include <memory>
#include <mutex>
#include <utility>

namespace vx {

template <class T>
class BackendSlot {
  public:
    constexpr BackendSlot() = default;
    BackendSlot(const BackendSlot&) = delete;
    BackendSlot& operator=(const BackendSlot&) = delete;

    std::shared_ptr<T> get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return backend_;
    }
    // Puts `next` in (null: none) and returns the one it replaces.
    std::shared_ptr<T> swap(std::shared_ptr<T> next) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::swap(backend_, next);
        ++installs_;
        return next;
    }
    // Counts installs, so a result remembered with what was installed then can tell it is stale
    // (an address alone may be reused by the next backend).
    unsigned long installs() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return installs_;
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> backend_;
    unsigned long installs_ = 0;
};

}  // namespace vx
