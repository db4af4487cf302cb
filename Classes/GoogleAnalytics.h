#pragma once
// Screen reports to the host's analytics service: each operation calls the static method of the
// same name on the host's analytics class. A host without the method only gets a log line.
#include <string>

class GoogleAnalytics {
  public:
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
    static void setCustomDimension(int index, const std::string& value);
    // The value goes to the host as a 32-bit int, as its method takes it.
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value);
};
