#pragma once
// Inflating the compressed blocks of property lists and other engine data: gzip or zlib
// streams, told apart by their header.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class Zlib {
  public:
    static bool isGzip(const uint8_t* data, size_t size);
    static bool isZlib(const uint8_t* data, size_t size);

    // The inflated bytes, or nullopt for data that is neither format, corrupt, truncated, or
    // would inflate past maxOutput (so a small hostile file cannot exhaust memory). `error`, if
    // given, says why. Concatenated gzip members are joined.
    static constexpr size_t kDefaultMaxOutput = size_t(64) << 20;
    static std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size,
                                                       std::string* error = nullptr,
                                                       size_t maxOutput = kDefaultMaxOutput);
    static std::optional<std::vector<uint8_t>> inflate(const std::vector<uint8_t>& data,
                                                       std::string* error = nullptr,
                                                       size_t maxOutput = kDefaultMaxOutput) {
        return inflate(data.data(), data.size(), error, maxOutput);
    }
};

}  // namespace vx
