/*
 * Passes analytics requests on to static methods of a Java class on the host side. Each public
 * method hands its arguments to call() with a JNI signature, which must agree with the order and
 * types of those arguments and with the Java method. A failed call is only logged at debug level,
 * so callers learn nothing of it.
 */
#include "GoogleAnalytics.h"

#include "HostClassPaths.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"

namespace {

void call(const char* method, const char* signature, const vx::HostCalls::Args& args) {
    if (!vx::HostCalls::callStatic(HostClassPaths::kGoogleAnalytics, method, signature, args))
        vx::logTagged(vx::LogLevel::Debug, "GoogleAnalyticsJni", "Failed to find static method of %s",
                      method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    call("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    vx::logDebug("called");
    call("sendScreen", "(Ljava/lang/String;)V", {screenName});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    call("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    call("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    call("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
    // The signature ends in I, a Java int, so the value is narrowed and must fit in 32 bits to
    // arrive unchanged.
    call("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {category, action, label, static_cast<int>(value)});
}
