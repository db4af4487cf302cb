/*
 * Builds reference-counted strings, autoreleased on creation and with formatted text going through
 * the plain create, and reads numbers and truth values out of their text.
 */
#include "engine/base/String.h"

#include <strings.h>

#include <cstdarg>
#include <cstdlib>

#include "engine/base/Log.h"

namespace vx {

String* String::create(const std::string& text) {
    auto* s = new String(text);
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = stringFormatV(fmt, args);
    va_end(args);
    return create(text);
}

int String::intValue() const {
    return std::atoi(text_.c_str());
}

float String::floatValue() const {
    return float(std::atof(text_.c_str()));
}

double String::doubleValue() const {
    return std::atof(text_.c_str());
}

// Only empty text, an exact "0" and "false" in any letter case are false, so "0.0", "no" and " 0"
// are all true.
bool String::boolValue() const {
    if (text_.empty()) return false;
    if (text_ == "0" || strcasecmp(text_.c_str(), "false") == 0) return false;
    return true;
}

}  // namespace vx
