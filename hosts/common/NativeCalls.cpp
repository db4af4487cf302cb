/*
 * Maps method names to the game's native entry points through one constant table. names(),
 * takesText() and call() all read that table, so a new row is enough to list a method, describe
 * its argument and run it.
 */
#include "hosts/common/NativeCalls.h"

#include "Classes/AndroidJNI.h"

namespace vx::host {

namespace {

struct NativeCall {
    const char* name;
    bool takesText;
    // A plain function pointer, so a row's lambda cannot capture anything. Rows without a text
    // accept the argument and ignore it.
    void (*run)(const std::string& argument);
};

const NativeCall kCalls[] = {
    {"ScaleMyView", true, [](const std::string& argument) { AndroidJNI::ScaleMyView(argument); }},
    {"isAdColonyAdAvailable", false, [](const std::string&) { AndroidJNI::isAdColonyAdAvailable(); }},
    {"AdColonyVideoShown", false, [](const std::string&) { AndroidJNI::AdColonyVideoShown(); }},
    {"saveShareCallback", false, [](const std::string&) { AndroidJNI::saveShareCallback(); }},
    {"lookSaved", true, [](const std::string& argument) { AndroidJNI::lookSaved(argument); }},
    {"lookNotSaved", true, [](const std::string& argument) { AndroidJNI::lookNotSaved(argument); }},
};

}  // namespace

const std::vector<std::string>& NativeCalls::names() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const NativeCall& c : kCalls) out.push_back(c.name);
        return out;
    }();
    return names;
}

// False also stands for an unknown name; only names() or call() tells the two apart.
bool NativeCalls::takesText(const std::string& method) {
    for (const NativeCall& c : kCalls)
        if (method == c.name) return c.takesText;
    return false;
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
