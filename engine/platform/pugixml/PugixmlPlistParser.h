#pragma once
// Property-list parsing on pugixml (no DTD is fetched or expanded).
#include "engine/platform/PlistParser.h"

namespace vx {

class PugixmlPlistParser : public PlistParser {
  public:
    bool parse(const char* data, size_t size, Value& out, std::string& error) const override;
};

}  // namespace vx
