#pragma once
// The record of one call into the host, found or not.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/HostValue.h"

namespace vx {

struct HostCall {
    std::string classPath;  // for instance calls: the object's class
    std::string method;
    std::string signature;  // JNI style, e.g. "(Ljava/lang/String;)V"
    std::vector<HostValue> args;
    bool isStatic = true;
    bool returnsObject = false;  // made through an object-returning static call
    bool found = false;          // the host had the method and it was called
    uint64_t objectId = 0;       // instance calls: the target object's id

    // One JSON object: {"event":"host","class":…,"method":…,"signature":…,"args":[…],"found":…}
    std::string toJson() const;
};

}  // namespace vx
