package com.veltrano.vexorial.lib;

import java.util.ArrayList;
import java.util.List;

/**
 * Every call the game made into this host, oldest first, as {@code Class.method(arguments)} with
 * strings quoted: {@code GoogleAnalytics.sendScreen("Vexorial_MainScreen")}. A desktop JVM host
 * has no adverts, pages or analytics service to reach, so the record is what its methods do; it
 * is also how a test sees the game's calls arrive.
 */
public final class HostCallLog {
    private static final List<String> calls = new ArrayList<>();

    private HostCallLog() {}

    public static synchronized void record(String className, String method, Object... args) {
        StringBuilder line = new StringBuilder(className).append('.').append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object a = args[i];
            if (a instanceof String) line.append('"').append(a).append('"');
            else line.append(a);
        }
        calls.add(line.append(')').toString());
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
