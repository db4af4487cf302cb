package com.veltrano.vexorial;

import com.veltrano.vexorial.lib.HostCallLog;

/**
 * The host activity the game calls by the class path "com/veltrano/vexorial/Vexorial". Its static
 * accessors open the promotion button and pop-up and the adverts on a phone; here each one
 * records its call and hands back the one activity object, which the game drops (getAd's result
 * receives the banner calls).
 */
public class Vexorial {
    private static final Vexorial instance = new Vexorial();

    protected Vexorial() {}

    private static Vexorial recorded(String method) {
        HostCallLog.record("Vexorial", method);
        return instance;
    }

    /** The splash's and the home screen's back key. */
    public static Vexorial getInstance() {
        return recorded("getInstance");
    }

    public static Vexorial showMore() {
        return recorded("showMore");
    }

    public static Vexorial hideMore() {
        return recorded("hideMore");
    }

    public static Vexorial mainScreenTrue() {
        return recorded("mainScreenTrue");
    }

    public static Vexorial mainScreenFalse() {
        return recorded("mainScreenFalse");
    }

    /** The activity whose banner adshow and adhide switch. */
    public static Vexorial getAd() {
        return recorded("getAd");
    }

    public void adshow() {
        HostCallLog.record("Vexorial", "adshow");
    }

    public void adhide() {
        HostCallLog.record("Vexorial", "adhide");
    }
}
