#include "engine/platform/PlistParser.h"

#include <cstring>
#include <utility>

#include "engine/base/BackendSlot.h"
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

constinit BackendSlot<const PlistParser> g_installed;

// Whether the XML's elements nest deeper than `limit`, found in one pass over the bytes before any
// parser builds a tree of them (a million nested elements in 20 MB made a 396 MB tree). Comments,
// CDATA, processing instructions and declarations hold no elements; quoted attribute values may
// hold '>'.
bool nestsDeeperThan(const char* data, size_t size, int limit) {
    const char* p = data;
    const char* end = data + size;
    auto skipPast = [&](const char* close) {
        const size_t n = std::strlen(close);
        for (; p + n <= end; ++p)
            if (std::memcmp(p, close, n) == 0) {
                p += n;
                return;
            }
        p = end;
    };
    auto startsWith = [&](const char* s) {
        const size_t n = std::strlen(s);
        return size_t(end - p) >= n && std::memcmp(p, s, n) == 0;
    };
    int depth = 0;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p) break;
        if (startsWith("<!--")) {
            skipPast("-->");
        } else if (startsWith("<![CDATA[")) {
            skipPast("]]>");
        } else if (startsWith("<?")) {
            skipPast("?>");
        } else if (startsWith("<!")) {  // a declaration; a DOCTYPE's internal subset is in brackets
            int brackets = 0;
            for (++p; p < end && !(*p == '>' && brackets == 0); ++p)
                brackets += *p == '[' ? 1 : *p == ']' ? -1 : 0;
            ++p;
        } else if (startsWith("</")) {
            --depth;
            skipPast(">");
        } else {
            char quote = 0, last = 0;
            for (++p; p < end && (quote || *p != '>'); ++p) {
                if (quote ? *p == quote : (*p == '"' || *p == '\''))
                    quote = quote ? 0 : *p;
                else if (!quote && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
                    last = *p;
            }
            ++p;
            if (last != '/' && ++depth > limit) return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<const PlistParser> PlistParser::current() {
    static const NoPlistParser none;
    if (auto parser = g_installed.get()) return parser;
    return std::shared_ptr<const PlistParser>(std::shared_ptr<void>(), &none);  // owns nothing
}

std::shared_ptr<const PlistParser> PlistParser::install(std::shared_ptr<const PlistParser> parser) {
    return g_installed.swap(std::move(parser));
}

bool PlistParser::parseData(const char* data, size_t size, Value& out, const std::string& what) {
    std::string error;
    Value parsed;
    if (!data || size == 0) {
        error = "empty file";
    } else if (nestsDeeperThan(data, size, kMaxDepth + 2)) {  // the <plist> and the value's own element
        error = "nested too deeply";
    } else if (current()->parse(data, size, parsed, error)) {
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
