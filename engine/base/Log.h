#pragma once
// printf-style engine log with levels and a pluggable sink (tests capture it, hosts print it).
#include <cstdarg>
#include <functional>
#include <string>

namespace vx {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

const char* logLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string tag;  // empty for untagged lines
    std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;

class Log {
  public:
    // Replaces the sink; an empty sink restores the default (stderr). Returns the previous sink.
    static LogSink setSink(LogSink sink);
    static void write(LogLevel level, const char* tag, const std::string& text);
    static void setMinimumLevel(LogLevel level);
};

void logMessage(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logTagged(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

std::string stringFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string stringFormatV(const char* fmt, va_list args);

}  // namespace vx
