/*
 * Keeps the installed packer in one file-local slot, which current() reads and install() swaps.
 */
#include "engine/platform/RectPacker.h"

#include <utility>

#include "engine/base/BackendSlot.h"

namespace vx {

namespace {
// Constant-initialised, so it is ready before any dynamic initialiser runs.
constinit BackendSlot<const RectPacker> g_installed;
}  // namespace

std::shared_ptr<const RectPacker> RectPacker::current() {
    return g_installed.get();
}

std::shared_ptr<const RectPacker> RectPacker::install(std::shared_ptr<const RectPacker> packer) {
    return g_installed.swap(std::move(packer));
}

}  // namespace vx
