/*
 * Prints the missing service's name to stderr, then aborts, so engineService never dereferences
 * null.
 */
#include "engine/base/EngineService.h"

#include <cstdio>
#include <cstdlib>

namespace vx {

void noEngineContext(const char* service) {
    std::fprintf(stderr, "engine: the %s was asked for with no engine context (a host makes one first)\n",
                 service);
    std::abort();
}

}  // namespace vx
