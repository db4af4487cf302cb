/*
 * Adds formatted and copying factories to vx::String; they differ in who owns the result.
 */
#include "TIVString.h"

#include <cstdarg>

#include "engine/base/Log.h"

TIVString::TIVString(std::string text) : vx::String(std::move(text)) {}
TIVString::~TIVString() = default;

TIVString* TIVString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // A null format gives an empty text and never reaches the formatter.
    std::string text = format ? vx::stringFormatV(format, args) : std::string();
    va_end(args);
    auto* s = new TIVString(std::move(text));
    s->autorelease();
    return s;
}

// The caller must release the result, unlike that of stringWithFormat.
TIVString* TIVString::string(const std::string& s) {
    return new TIVString(s);
}

const char* TIVString::fetchstring() {
    return getCString();
}

void TIVString::applystring(const std::string& s) {
    setString(s);
}
