#pragma once
// Which class of the game an object is. A dynamic type outside namespace vx is a game class; its
// name is given without namespaces. Engine types answer "".
#include <string>
#include <typeinfo>

namespace vx::host {

std::string gameClassName(const std::type_info& dynamicType);

template <typename T>
std::string gameClassNameOf(const T& object) {
    return gameClassName(typeid(object));
}

}  // namespace vx::host
