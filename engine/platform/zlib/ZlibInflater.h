/*
 * Declares the zlib backend, whose one method keeps no state between calls.
 */
#pragma once
// Inflater on zlib.
#include "engine/platform/Inflater.h"

namespace vx {

class ZlibInflater : public Inflater {
  public:
    bool inflateStream(const uint8_t* data, size_t size, bool gzip, size_t maxOutput,
                       std::vector<uint8_t>& out, std::string& error) const override;
};

}  // namespace vx
