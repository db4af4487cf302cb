// Base64 and inflate (the pictures embedded in particle files): the first byte picks the path;
// nothing inflates past the limit, and what base64 decodes encodes back to the same bytes.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/base/Base64.h"
#include "engine/platform/Inflater.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    if (size == 0) return 0;
    const size_t limit = size_t(1) << 20;
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;
    if (data[0] & 1) {
        auto bytes = vx::Base64::decode(std::string_view(reinterpret_cast<const char*>(rest), n));
        if (!bytes) return 0;
        auto again = vx::Base64::decode(vx::Base64::encode(*bytes));
        if (!again || *again != *bytes) std::abort();
        auto out = vx::Inflater::inflate(*bytes, nullptr, limit);
        if (out && out->size() > limit) std::abort();
    } else {
        auto out = vx::Inflater::inflate(rest, n, nullptr, limit);
        if (out && out->size() > limit) std::abort();
    }
    return 0;
}
