package com.veltrano.vexorial.lib;

/**
 * The analytics service's static methods, named after the game's reports. Nothing leaves the
 * machine (this is a children's game): each report is only recorded. A host may leave this
 * class out entirely; the game then logs the missing method and carries on.
 */
public final class GoogleAnalytics {
    private GoogleAnalytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        HostCallLog.record("GoogleAnalytics", "setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        HostCallLog.record("GoogleAnalytics", "sendScreen", screenName);
    }

    public static void setTrackUncaughtExceptions(boolean track) {
        HostCallLog.record("GoogleAnalytics", "setTrackUncaughtExceptions", track);
    }

    public static void setDispatchInterval(int seconds) {
        HostCallLog.record("GoogleAnalytics", "setDispatchInterval", seconds);
    }

    public static void setCustomDimension(int index, String value) {
        HostCallLog.record("GoogleAnalytics", "setCustomDimension", index, value);
    }

    public static void sendEvent(String category, String action, String label, int value) {
        HostCallLog.record("GoogleAnalytics", "sendEvent", category, action, label, value);
    }
}
