/*
 * Collects log records by swapping in a sink that appends to records_, and puts the previous sink
 * back on destruction.
 */
#include "support/LogCapture.h"

namespace vxtest {

LogCapture::LogCapture() {
    // Records are not passed on to the previous sink. Nested captures must end in reverse order.
    previous_ = vx::Log::setSink([this](const vx::LogRecord& r) { records_.push_back(r); });
}

LogCapture::~LogCapture() {
    vx::Log::setSink(std::move(previous_));
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& r : records_) out.push_back(r.text);
    return out;
}

size_t LogCapture::count(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& r : records_)
        if (r.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace vxtest
