#pragma once
// Every transition by class name, in a fixed order (the order never changes: callers may number
// them). Each is made from a duration and the incoming scene alone, with the defaults for the
// rest (black fade, forward page turn).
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
