/*
 * Gives each host object an id from one process-wide atomic counter, starting at 1 because 0 means
 * the null object.
 */
#include "engine/platform/HostObject.h"

#include <atomic>

namespace vx {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

HostObject::Impl::Impl(std::string classPath) : classPath_(std::move(classPath)), id_(g_nextId++) {}

const std::string& HostObject::classPath() const {
    static const std::string none;
    return impl_ ? impl_->classPath() : none;
}

}  // namespace vx
