package com.veltrano.vexorial.hosttest;

import com.veltrano.vexorial.lib.HostCallLog;

/** A host class whose static initialiser calls back into the game's host calls while it is looked up. */
public final class ReentrantTarget {
    static {
        GameProbe.callStatic("com/veltrano/vexorial/hosttest/ProbeTarget", "take", "(ZBCSIJLjava/lang/String;)V",
                new Object[] {false, 0, 66, 0, 0, 0, "from a static initialiser"});
    }

    private ReentrantTarget() {}

    public static void touch() {
        HostCallLog.record("ReentrantTarget", "touch");
    }
}
