#pragma once
// Every transition by the name it reports (typeName), in a fixed order (the order never changes:
// callers may number them), from one table of names and makers (TransitionCatalog.cpp). Each is
// made from a duration and the incoming scene alone, with the defaults for the rest (black fade,
// forward page turn); the kinds of one type (the flips, the tile fades, the wipes, the move-ins,
// slide-ins and splits) are its parameter.
#include <string>
#include <vector>

#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionCatalog {
  public:
    static const std::vector<std::string>& names();
    // Null for an unknown name (or when the transition cannot be made).
    static TransitionScene* create(const std::string& name, float duration, Scene* scene);
    static TransitionScene* create(size_t index, float duration, Scene* scene);
};

}  // namespace vx
