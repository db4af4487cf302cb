/*
 * Formats printf-style log lines and hands each one to the installed sink, or to stderr when there
 * is none. The log functions share VX_LOG_BODY, which leads through writeV(), where the minimum
 * level is applied, and stringFormatV() to Log::write(). Log::write() itself does not look at the
 * minimum level, so a direct call gets through whatever it is.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vx {

namespace {

// A function-local static is built on first use, so logging works even from the constructors of
// other files' globals.
LogSink& sinkRef() {
    static LogSink sink;
    return sink;
}
LogLevel g_minLevel = LogLevel::Debug;

void writeV(LogLevel level, const char* tag, const char* fmt, va_list args) {
    // Checked before formatting, so a filtered line costs no string work.
    if (level < g_minLevel) return;
    Log::write(level, tag, stringFormatV(fmt, args));
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

LogSink Log::setSink(LogSink sink) {
    LogSink old = std::move(sinkRef());
    sinkRef() = std::move(sink);
    return old;
}

void Log::setMinimumLevel(LogLevel level) {
    g_minLevel = level;
}

void Log::write(LogLevel level, const char* tag, const std::string& text) {
    LogRecord rec{level, tag ? tag : "", text};
    if (sinkRef()) {
        sinkRef()(rec);
        return;
    }
    if (rec.tag.empty())
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
    else
        std::fprintf(stderr, "[%s] %s: %s\n", logLevelName(level), rec.tag.c_str(), text.c_str());
}

std::string stringFormatV(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up a va_list, so it gets a copy and args stays fresh for the real
    // pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    // vsnprintf counts without the terminating zero: "x=%d" with 5 gives n = 3 and needs 4 bytes.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string stringFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = stringFormatV(fmt, args);
    va_end(args);
    return s;
}

// Expects the enclosing function's last named parameter to be called fmt, as va_start needs it.
#define VX_LOG_BODY(level, tag)    \
    va_list args;                  \
    va_start(args, fmt);           \
    writeV(level, tag, fmt, args); \
    va_end(args);

void logMessage(LogLevel level, const char* fmt, ...) {
    VX_LOG_BODY(level, nullptr)
}
void logTagged(LogLevel level, const char* tag, const char* fmt, ...) {
    VX_LOG_BODY(level, tag)
}
void logDebug(const char* fmt, ...) {
    VX_LOG_BODY(LogLevel::Debug, nullptr)
}
void logInfo(const char* fmt, ...) {
    VX_LOG_BODY(LogLevel::Info, nullptr)
}
void logWarn(const char* fmt, ...) {
    VX_LOG_BODY(LogLevel::Warn, nullptr)
}
void logError(const char* fmt, ...) {
    VX_LOG_BODY(LogLevel::Error, nullptr)
}

}  // namespace vx
