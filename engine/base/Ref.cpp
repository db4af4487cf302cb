/*
 * Counts references on heap objects and deletes an object when its last reference is released;
 * autorelease() leaves that release to the pool.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace vx {

namespace {
uint64_t g_nextId = 1;
}

Ref::Ref() : id_(g_nextId++) {}

Ref::~Ref() = default;

void Ref::retain() {
    ++refCount_;
}

void Ref::release() {
    if (refCount_ == 0) {
        logError("Ref: release of an object with no references (id %llu)", (unsigned long long)id_);
        return;
    }
    // The object may be gone after this, so no member is touched any more.
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace vx
