#pragma once
// Property-list parsing in the browser: the page's own XML parser (DOMParser) reads the document,
// which reaches C++ as a plain element tree for the converter every plist backend shares. No
// external DTD is fetched; entities are the XML standard ones.
#include "engine/platform/PlistParser.h"

namespace vx {

class DomPlistParser : public PlistParser {
  public:
    bool parse(const char* data, size_t size, Value& out, std::string& error) const override;
};

}  // namespace vx
