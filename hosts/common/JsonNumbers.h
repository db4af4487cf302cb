#pragma once
// Floats in JSON as people read them: 0.9f is written 0.9, not 0.8999999761581421. The value is
// the shortest decimal that reads back as the same float, so nothing is lost.
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/NumberText.h"

namespace vx::host {

inline nlohmann::ordered_json jsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
    char buf[32];
    auto [end, ec] = vx::toChars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return double(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace vx::host
