/*
 * Turns a run-time type into a short class name: the name is demangled, tested for the engine's
 * namespace and then cut to its last component.
 */
#include "hosts/common/GameClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vx::host {

namespace {

std::string demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The last component of a qualified name, ignoring "::" inside template arguments.
std::string unqualified(const std::string& name) {
    // Brackets raise the depth, so "(anonymous namespace)::Foo" gives "Foo" and "a::B<c::D>" gives
    // "B<c::D>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if ((c == '>' || c == ')') && depth > 0)
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

}  // namespace

std::string gameClassName(const std::type_info& dynamicType) {
    std::string name = demangle(dynamicType.name());
    // This test must come before unqualified() removes the namespace.
    if (name.rfind("vx::", 0) == 0) return "";
    return unqualified(name);
}

}  // namespace vx::host
