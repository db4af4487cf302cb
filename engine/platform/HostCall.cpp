/*
 * Turns a host call record into one JSON object, its names and signature quoted by HostValue as
 * string arguments are; isStatic, returnsObject and objectId are left out.
 */
#include "engine/platform/HostCall.h"

namespace vx {

std::string HostCall::toJson() const {
    auto quoted = [](const std::string& s) { return HostValue(s).toJson(); };
    std::string out = "{\"event\":\"host\",\"class\":" + quoted(classPath) + ",\"method\":" + quoted(method) +
                      ",\"signature\":" + quoted(signature) + ",\"args\":[";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ',';
        out += args[i].toJson();
    }
    out += "],\"found\":";
    out += found ? "true" : "false";
    out += '}';
    return out;
}

}  // namespace vx
