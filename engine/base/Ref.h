#pragma once
// Intrusive reference counting. A new object starts with one reference, owned by its creator;
// create() factories hand that reference to the autorelease pool (autorelease()), which drops it
// at the end of the frame unless someone retained the object meanwhile.
#include <cstdint>

namespace vx {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned referenceCount() const { return refCount_; }

    // Unique, increasing id: a stable handle for logs, dumps and callbacks.
    uint64_t objectId() const { return id_; }

  protected:
    Ref();

  private:
    unsigned refCount_ = 1;
    uint64_t id_;
};

// Drops one reference and nulls the pointer, like CC_SAFE_RELEASE_NULL in classic engines.
template <class T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace vx
