package com.veltrano.vexorial.hosttest;

import com.veltrano.vexorial.lib.HostCallLog;

/** Host methods with every argument type the game may pass, one that fails, and objects. */
public final class ProbeTarget {
    private ProbeTarget() {}

    public static void take(boolean z, byte b, char c, short s, int i, long j, String text) {
        HostCallLog.record("ProbeTarget", "take", z, b, c, s, i, j, text);
    }

    public static void boom() {
        throw new IllegalStateException("host failed");
    }

    public static ProbeTarget make() {
        return new ProbeTarget();
    }

    public static ProbeTarget none() {
        return null;
    }

    public void hello(int n) {
        HostCallLog.record("ProbeTarget", "hello", n);
    }
}
