/*
 * Keeps one process-wide parser and sends plist bytes or files through it. parseFile reads the
 * bytes and hands them to parseData, which calls the backend that current() returns; install()
 * swaps the pointer behind current().
 */
#include "engine/platform/PlistParser.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace vx {

namespace {

class NoPlistParser : public PlistParser {
  public:
    bool parse(const char*, size_t, Value&, std::string& error) const override {
        error = "no plist parser installed";
        return false;
    }
};

std::shared_ptr<const PlistParser>& installed() {
    static std::shared_ptr<const PlistParser> parser;
    return parser;
}

}  // namespace

// The reference does not share ownership, so do not keep it across an install() that may free the
// parser.
const PlistParser& PlistParser::current() {
    static const NoPlistParser none;
    const auto& p = installed();
    return p ? *p : none;
}

std::shared_ptr<const PlistParser> PlistParser::install(std::shared_ptr<const PlistParser> parser) {
    std::swap(installed(), parser);
    return parser;
}

bool PlistParser::parseData(const char* data, size_t size, Value& out, const std::string& what) {
    std::string error;
    // The backend fills a local, so a half-built value from a failed parse never reaches the
    // caller.
    Value parsed;
    if (!data || size == 0) {
        error = "empty file";
    } else if (current().parse(data, size, parsed, error)) {
        out = std::move(parsed);
        return true;
    }
    out = Value();
    logWarn("Plist: cannot parse \"%s\": %s", what.c_str(), error.c_str());
    return false;
}

bool PlistParser::parseFile(const std::string& name, Value& out) {
    auto bytes = FileSystem::instance().readBytes(name);
    if (!bytes) {
        out = Value();
        return false;
    }
    return parseData(reinterpret_cast<const char*>(bytes->data()), bytes->size(), out, name);
}

}  // namespace vx
