/*
 * Reads a host argument back out of its variant and renders it as JSON. The getters probe with
 * get_if and fall back to a fixed value, so a wrong type never throws.
 */
#include "engine/platform/HostValue.h"

#include <cstdio>

namespace vx {

bool HostValue::asBool() const {
    const bool* b = std::get_if<bool>(&v_);
    return b ? *b : false;
}

int HostValue::asInt() const {
    const int* i = std::get_if<int>(&v_);
    return i ? *i : 0;
}

const std::string& HostValue::asString() const {
    // Static because the getter returns a reference, which must outlive the call.
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : empty;
}

std::string HostValue::toJson() const {
    switch (type()) {
        case Type::Bool:
            return asBool() ? "true" : "false";
        case Type::Int:
            return std::to_string(asInt());
        case Type::String:
            break;
    }
    std::string out = "\"";
    // Unsigned, so UTF-8 bytes from 0x80 up do not count as below 0x20 and pass through unescaped.
    for (unsigned char c : asString()) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace vx
