/*
 * Maps method names to calls into AndroidJNI through one table, which names() lists and call()
 * searches, so a new entry reaches both.
 */
#include "hosts/common/NativeCalls.h"

#include "Classes/AndroidJNI.h"

namespace vx::host {

namespace {

struct NativeCall {
    const char* name;
    void (*run)(const std::string& argument);
};

// Lambdas without captures convert to plain function pointers; natives that take no text ignore
// the argument.
const NativeCall kCalls[] = {
    {"ScaleMyView", [](const std::string& argument) { AndroidJNI::ScaleMyView(argument); }},
    {"isAdColonyAdAvailable", [](const std::string&) { AndroidJNI::isAdColonyAdAvailable(); }},
    {"AdColonyVideoShown", [](const std::string&) { AndroidJNI::AdColonyVideoShown(); }},
    {"saveShareCallback", [](const std::string&) { AndroidJNI::saveShareCallback(); }},
};

}  // namespace

const std::vector<std::string>& NativeCalls::names() {
    // Built on first use and then kept, so the returned reference stays valid between calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const NativeCall& c : kCalls) out.push_back(c.name);
        return out;
    }();
    return names;
}

bool NativeCalls::call(const std::string& method, const std::string& argument) {
    for (const NativeCall& c : kCalls) {
        if (method == c.name) {
            c.run(argument);
            return true;
        }
    }
    return false;
}

}  // namespace vx::host
