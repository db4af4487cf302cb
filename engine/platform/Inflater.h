#pragma once
// Inflating the compressed blocks of property lists and other engine data: gzip or zlib streams,
// told apart by their header. The inflating itself is a backend the host installs (zlib's on native
// builds); with none installed every inflate fails with "no inflater installed".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class Inflater {
  public:
    virtual ~Inflater() = default;

    // The backend's part: one whole stream, gzip (concatenated members joined) or zlib, into
    // `out`. False, with the reason in `error`, for corrupt or truncated data or output that would
    // pass `maxOutput`.
    virtual bool inflateStream(const uint8_t* data, size_t size, bool gzip, size_t maxOutput,
                               std::vector<uint8_t>& out, std::string& error) const = 0;

    static bool isGzip(const uint8_t* data, size_t size);
    static bool isZlib(const uint8_t* data, size_t size);

    // The inflated bytes, or nullopt for data that is neither format, corrupt, truncated, or
    // would inflate past maxOutput (so a small hostile file cannot exhaust memory). `error`, if
    // given, says why.
    static constexpr size_t kDefaultMaxOutput = size_t(64) << 20;
    static std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size,
                                                       std::string* error = nullptr,
                                                       size_t maxOutput = kDefaultMaxOutput);
    static std::optional<std::vector<uint8_t>> inflate(const std::vector<uint8_t>& data,
                                                       std::string* error = nullptr,
                                                       size_t maxOutput = kDefaultMaxOutput) {
        return inflate(data.data(), data.size(), error, maxOutput);
    }

    // Installs a backend (null: none) and returns the one it replaces; safe at any time (an
    // inflate in progress keeps the one it began with).
    static std::shared_ptr<const Inflater> install(std::shared_ptr<const Inflater> inflater);
};

}  // namespace vx
