#pragma once
// The step every XML plist backend shares: a parsed document, as a plain tree of elements, turned
// into a Value. Backends differ only in the XML parser that builds the tree (pugixml on desktop,
// the browser's DOMParser in the web build), so both read the same files into the same values and
// refuse the same mistakes with the same words.
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace vx {

struct PlistElement {
    std::string name;
    std::string text;                    // the text and CDATA directly inside, joined
    std::vector<PlistElement> children;  // element children only, in order
};

class PlistElements {
  public:
    // `root` is the document element: <plist> (its first element child is the value) or the value
    // element itself. False, with the reason in `error`, for a tree that is not a property list.
    static bool toValue(const PlistElement& root, Value& out, std::string& error);
};

}  // namespace vx
