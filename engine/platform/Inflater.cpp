/*
 * Tells gzip from zlib by the first two bytes of a buffer, then hands the stream to the backend
 * held in one shared slot. Failures leave by a common exit that passes the reason on only if the
 * caller gave a string for it.
 */
#include "engine/platform/Inflater.h"

#include <utility>

#include "engine/base/BackendSlot.h"

namespace vx {

namespace {
constinit BackendSlot<const Inflater> g_installed;
}  // namespace

bool Inflater::isGzip(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

// For example 0x78 0x9c passes: low nibble 8, high nibble 7, and 0x789c is 30876 = 31 * 996.
bool Inflater::isZlib(const uint8_t* data, size_t size) {
    // CMF: deflate with a window of at most 32 KiB; FLG makes CMF*256+FLG a multiple of 31.
    return size >= 2 && (data[0] & 0x0f) == 8 && (data[0] >> 4) <= 7 && ((data[0] << 8) | data[1]) % 31 == 0;
}

std::optional<std::vector<uint8_t>> Inflater::inflate(const uint8_t* data, size_t size, std::string* error,
                                                      size_t maxOutput) {
    std::string why;
    std::vector<uint8_t> out;
    const bool gzip = isGzip(data, size);
    if (!gzip && !isZlib(data, size))
        why = "neither gzip nor zlib data";
    else if (const auto inflater = g_installed.get(); !inflater)
        why = "no inflater installed";
    else if (inflater->inflateStream(data, size, gzip, maxOutput, out, why))
        return out;
    if (error) *error = why;
    return std::nullopt;
}

std::shared_ptr<const Inflater> Inflater::install(std::shared_ptr<const Inflater> inflater) {
    return g_installed.swap(std::move(inflater));
}

}  // namespace vx
