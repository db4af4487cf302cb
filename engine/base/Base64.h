#pragma once
// Base64 (standard alphabet, '=' padding) for the data blocks of property lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Base64 {
  public:
    static std::string encode(const uint8_t* data, size_t size);
    static std::string encode(const std::vector<uint8_t>& data) { return encode(data.data(), data.size()); }
    // Whitespace is skipped and the final padding may be missing; any other character outside
    // the alphabet, data after the padding or an impossible length gives nullopt.
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

}  // namespace vx
