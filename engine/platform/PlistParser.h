#pragma once
// Apple XML property lists (<plist><dict><key>…</key><real>…</real>…</dict></plist>) read into
// a Value tree: dict, array, string, integer, real, true, false, data (base64) and date (kept
// as its text). Parsing goes through the backend the host installed; with none, every parse fails
// with "no plist parser installed".
#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace vx {

class PlistParser {
  public:
    virtual ~PlistParser() = default;
    // On failure returns false and says why in `error` (with a line number when it has one).
    virtual bool parse(const char* data, size_t size, Value& out, std::string& error) const = 0;

    // The installed backend (a failing stand-in while none is installed), held while kept.
    static std::shared_ptr<const PlistParser> current();
    // Installs a parser (null: none) and returns the one it replaces; safe at any time.
    static std::shared_ptr<const PlistParser> install(std::shared_ptr<const PlistParser> parser);

    // Through the backend; false, `out` null and one log line naming `what` on failure.
    static bool parseData(const char* data, size_t size, Value& out, const std::string& what);
    // Read through the FileSystem's search paths (a missing file is logged there).
    static bool parseFile(const std::string& name, Value& out);

    // Deeper nesting than this is refused rather than recursed into.
    static constexpr int kMaxDepth = 256;
};

}  // namespace vx
