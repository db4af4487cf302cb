/*
 * Returns before touching the arguments when the condition holds; otherwise formats the message
 * once and logs it ahead of the source position.
 */
#include "TIVAssert.h"

#include <cstdarg>
#include <string>

#include "engine/base/Log.h"

void TIVAssert(bool condition, const char* source, const char* function, int line, const char* format, ...) {
    if (condition) return;
    va_list args;
    va_start(args, format);
    const std::string message = vx::stringFormatV(format, args);
    va_end(args);
    vx::logDebug("Assert failed: %s", message.c_str());
    vx::logError("%s function:%s line:%d", source, function, line);
}
