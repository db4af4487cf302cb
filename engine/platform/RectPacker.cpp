/*
 * Holds the one process-wide packer in a shared pointer; install() swaps it with its by-value
 * argument, so ownership of the previous packer passes to the caller.
 */
#include "engine/platform/RectPacker.h"

#include <utility>

namespace vx {

namespace {
std::shared_ptr<const RectPacker>& installed() {
    static std::shared_ptr<const RectPacker> packer;
    return packer;
}
}  // namespace

const RectPacker* RectPacker::current() {
    return installed().get();
}

std::shared_ptr<const RectPacker> RectPacker::install(std::shared_ptr<const RectPacker> packer) {
    std::swap(installed(), packer);
    return packer;
}

}  // namespace vx
