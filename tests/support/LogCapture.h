#pragma once
// Captures engine log lines for the lifetime of the object (restores the previous sink after).
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace vxtest {

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<vx::LogRecord>& records() const { return records_; }
    std::vector<std::string> texts() const;
    // Lines whose text contains `fragment`.
    size_t count(const std::string& fragment) const;
    void clear() { records_.clear(); }

  private:
    std::vector<vx::LogRecord> records_;
    vx::LogSink previous_;
};

}  // namespace vxtest
