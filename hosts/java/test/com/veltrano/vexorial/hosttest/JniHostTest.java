package com.veltrano.vexorial.hosttest;

import com.veltrano.vexorial.AndroidJNI;
import com.veltrano.vexorial.lib.HostCallLog;
import com.veltrano.vexorial.lib.VexorialHelper;
import com.veltrano.vexorial.lib.VexorialRenderer;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/**
 * The game's JNI boundary in a real Java VM: the library loads, nativeInit launches the game on
 * an EGL surfaceless context, frames and touches go in through the renderer's natives, and every
 * host call of the splash, the home screen and the girl selection must reach the Java classes in
 * order with its arguments. Then the bridge's natives, a second nativeInit, pause and resume, the
 * back key, every other host method of the game, the camera's photo handed to the host and its
 * answer, and the backend's lookup and failure rules.
 *
 * Arguments: --assets DIR (repeatable, first match wins); --without-analytics when the class
 * path lacks the analytics class, which the game must survive with only its log lines.
 * Exit status 0 when every check passed, 1 otherwise, 77 when EGL is not available here.
 */
public final class JniHostTest {
    private static final int SKIPPED = 77;
    private static final int WIDTH = 768, HEIGHT = 1024;
    private static final String ANALYTICS = "GoogleAnalytics.";
    private static final String PROBE_TARGET = "com/veltrano/vexorial/hosttest/ProbeTarget";

    private enum Phase { BEGAN, MOVED, ENDED, CANCELLED }

    private final List<String> assets;
    private final boolean withoutAnalytics;
    private final List<String> expected = new ArrayList<>();  // the host calls due so far
    private Path dataDir;
    private int failures;

    private JniHostTest(List<String> assets, boolean withoutAnalytics) {
        this.assets = assets;
        this.withoutAnalytics = withoutAnalytics;
    }

    public static void main(String[] args) throws InterruptedException {
        List<String> assets = new ArrayList<>();
        boolean withoutAnalytics = false;
        for (int i = 0; i < args.length; i++) {
            if (args[i].equals("--assets") && i + 1 < args.length) assets.add(args[++i]);
            else if (args[i].equals("--without-analytics")) withoutAnalytics = true;
            else {
                System.err.println("usage: JniHostTest [--assets DIR]... [--without-analytics]");
                System.exit(2);
            }
        }
        JniHostTest test = new JniHostTest(assets, withoutAnalytics);
        int[] status = {1};
        // The game runs on a GL thread of its own, as under a GLSurfaceView, with a roomy stack.
        Thread gl = new Thread(null, () -> status[0] = test.runGuarded(), "GLThread", 16L << 20);
        gl.start();
        gl.join();
        System.exit(status[0]);
    }

    private int runGuarded() {
        try {
            return run();
        } catch (Throwable e) {  // an UnsatisfiedLinkError names a native the library lacks
            e.printStackTrace();
            return 1;
        } finally {
            deleteDataDir();
        }
    }

    private int run() throws IOException {
        VexorialHelper.loadLibrary();
        if (withoutAnalytics) check(!classPresent("com.veltrano.vexorial.lib.GoogleAnalytics"),
                "the analytics class is not on the class path");
        GameProbe.startLogCapture();
        dataDir = Files.createTempDirectory("vexorial-java");
        VexorialHelper.nativeSetSearchPaths(assets.toArray(new String[0]));
        VexorialHelper.setWritablePath(dataDir.toString());
        if (!VexorialRenderer.nativeCreateSurfacelessContext()) {
            System.out.println("SKIP: no EGL surfaceless context on this machine");
            return SKIPPED;
        }

        fromSplashToGirlSelection();
        scaleRequest();
        secondInit();
        bridgeCallbacks();
        pauseAndResume();
        backKey();
        strangeHostInput();
        everyOtherHostMethod();
        camera();
        backendRules();

        VexorialRenderer.nativeShutdown();
        System.out.println(failures == 0 ? "all checks passed" : failures + " check(s) failed");
        return failures == 0 ? 0 : 1;
    }

    // --- The scenes ---

    private void fromSplashToGirlSelection() {
        VexorialRenderer.nativeInit(WIDTH, HEIGHT);
        frames(2);
        checkEqual("SplashActivity", GameProbe.runningScene(), "nativeInit launches the splash");
        expect("GoogleAnalytics.setTrackerWithTrackingId(\"UA-13572468-9\")", "Vexorial.hideMore()");
        checkCalls("launch registers the tracker, the splash hides the more button");

        touch(Phase.BEGAN, 5, 398, 177);
        frames(1);
        touch(Phase.CANCELLED, 5, 398, 177);
        frames(2);
        checkEqual("SplashActivity", GameProbe.runningScene(), "a cancelled touch on the play picture keeps the splash");

        touch(Phase.BEGAN, 6, 100, 900);
        frames(1);
        touch(Phase.MOVED, 6, 398, 177);
        frames(1);
        checkEqual("SplashActivity", GameProbe.runningScene(), "the splash waits for the touch to end");
        touch(Phase.ENDED, 6, 398, 177);
        frames(1);
        checkEqual("HomeScreen", GameProbe.runningScene(), "a touch ending on the play picture opens the home screen");
        expect("Vexorial.showMore()", "GoogleAnalytics.sendScreen(\"Vexorial_MainScreen\")", "Vexorial.mainScreenTrue()");
        checkCalls("the home screen shows the more button, reports itself, then opens its pop-up");

        touch(Phase.BEGAN, 7, 384, 350);
        frames(1);
        expect("Vexorial.showMore()", "VexorialActivity.showInterstitialAd()",
                "GoogleAnalytics.sendScreen(\"Vexorial_LevelScreen\")", "Vexorial.mainScreenFalse()");
        checkCalls("the play button fires on touch began; the girl selection asks for its advert and reports itself");
        touch(Phase.ENDED, 7, 384, 350);
        seconds(0.7f);
        checkEqual("playgame", GameProbe.runningScene(), "the girl selection runs after its fade");
        checkCalls("nothing else reached the host on the way");

        List<String> log = takeLog();
        List<String> misses = withoutAnalytics
                ? List.of("debug|GoogleAnalyticsJni|Failed to find static method of setTrackerWithTrackingId",
                        "debug|GoogleAnalyticsJni|Failed to find static method of sendScreen",
                        "debug|GoogleAnalyticsJni|Failed to find static method of sendScreen")
                : List.of();
        checkEqual(misses, linesTagged(log, "GoogleAnalyticsJni"), "a missing analytics method only logs its name");
        checkEqual(List.of(), problems(log), "no warning or error on the way");
    }

    private void scaleRequest() {
        AndroidJNI.ScaleMyView("90");
        seconds(0.6f);
        float scale = GameProbe.runningSceneScaleY();
        check(Math.abs(scale - 0.9f) < 1e-5f, "AndroidJNI.ScaleMyView(\"90\") squeezes the running scene to 0.9 (got " + scale + ")");
    }

    private void secondInit() {
        HostCallLog.clear();
        expected.clear();
        takeLog();
        long before = GameProbe.totalFrames();
        check(VexorialRenderer.nativeCreateSurfacelessContext(), "a new surfaceless context replaces the old one");
        VexorialRenderer.nativeInit(WIDTH, HEIGHT);
        frames(3);
        checkEqual("playgame", GameProbe.runningScene(), "a second nativeInit keeps the running scene");
        checkCalls("a second nativeInit launches nothing again");
        check(Math.abs(GameProbe.runningSceneScaleY() - 0.9f) < 1e-5f, "the scene keeps its scale over the new context");
        checkEqual(before + 3, GameProbe.totalFrames(), "frames go on over the new context");
        List<String> log = takeLog();
        checkEqual(List.of(), linesTagged(log, "GoogleAnalyticsJni"), "no tracker registered again");
        checkEqual(List.of(), problems(log), "no warning or error from the second nativeInit");
    }

    private void bridgeCallbacks() throws IOException {
        AndroidJNI.isAdColonyAdAvailable();
        checkEqual("true", setting("bool isAdColonyAdAvailable"), "isAdColonyAdAvailable stores and flushes true");
        AndroidJNI.AdColonyVideoShown();
        checkEqual("false", setting("bool isAdColonyAdAvailable"), "AdColonyVideoShown stores and flushes false");
        AndroidJNI.saveShareCallback();
        List<String> log = takeLog();
        check(log.stream().anyMatch(l -> l.contains("AdColony ad Available")), "the advert's message box is shown");
        check(log.stream().anyMatch(l -> l.contains("AdColony Video Compelte")), "the video's message box is shown");
        check(log.stream().anyMatch(l -> l.endsWith("|Sharing Done")), "saveShareCallback reaches the game");
    }

    private void pauseAndResume() {
        VexorialRenderer.nativeOnPause();
        long paused = GameProbe.totalFrames();
        frames(3);
        checkEqual(paused, GameProbe.totalFrames(), "paused, the game runs no frames");
        VexorialRenderer.nativeOnResume();
        frames(2);
        checkEqual(paused + 2, GameProbe.totalFrames(), "resumed, frames run again");
    }

    private void backKey() {
        HostCallLog.clear();
        expected.clear();
        VexorialRenderer.nativeBackKey();
        frames(2);
        checkEqual("HomeScreen", GameProbe.runningScene(), "the back key takes the girl selection back to the home screen");
        expect("Vexorial.showMore()", "GoogleAnalytics.sendScreen(\"Vexorial_MainScreen\")", "Vexorial.mainScreenTrue()");
        checkCalls("the home screen reports itself again");
    }

    private void strangeHostInput() {
        takeLog();
        float scale = GameProbe.runningSceneScaleY();
        VexorialRenderer.nativeTouchesBegan(null, null, null);
        VexorialRenderer.nativeTouchesBegan(new int[] {1, 2}, new float[] {10}, new float[] {10, 20});
        VexorialRenderer.nativeTouchesEnded(new int[] {1}, new float[] {10}, new float[] {10});
        AndroidJNI.ScaleMyView(null);
        VexorialRenderer.nativeInit(0, 0);
        frames(2);
        checkEqual("HomeScreen", GameProbe.runningScene(), "null touch arrays, a null percentage and an empty surface change nothing");
        checkEqual(scale, GameProbe.runningSceneScaleY(), "the view keeps its scale");
        checkEqual(4, problems(takeLog()).size(), "each strange input leaves one warning");
        checkCalls("and reaches no host method");
    }

    // --- The rest of the game's host methods, through the game's own facades ---

    private static final class Facade {
        final String name, text;
        final int number;
        final boolean flag;
        final List<String> calls;

        Facade(String name, String text, int number, boolean flag, String... calls) {
            this.name = name;
            this.text = text;
            this.number = number;
            this.flag = flag;
            this.calls = List.of(calls);
        }
    }

    private void everyOtherHostMethod() {
        Facade[] facades = {
            new Facade("getInstance", "", 0, false, "Vexorial.getInstance()"),
            new Facade("OpenMorePage", "", 0, false, "VexorialActivity.openMoreApps()"),
            new Facade("setMultiTouchOn", "", 0, true, "VexorialGLSurfaceView.multitouchon(\"\")"),
            new Facade("setMultiTouchOn", "", 0, false, "VexorialGLSurfaceView.multitouchoff(\"\")"),
            new Facade("Show_Banner", "", 0, false, "Vexorial.getAd()", "Vexorial.adshow()"),
            new Facade("Hide_Banner", "", 0, false, "Vexorial.getAd()", "Vexorial.adhide()"),
            new Facade("My_LanguageCodeIs", "", 7, false, "VexorialActivity.call_multilang(\"7\")"),
            new Facade("ShowAdColonyAd", "", 0, false, "VeltranoActivityWithoutMoreRate.showAdColonyVideoAd()"),
            new Facade("Open_Share_Sheet", "", 0, false, "AndroidJNI.SaveImageAndroidJNI(\"Image_Save.png\")"),
            new Facade("setTrackUncaughtExceptions", "", 0, true, "GoogleAnalytics.setTrackUncaughtExceptions(true)"),
            new Facade("setDispatchInterval", "", 30, false, "GoogleAnalytics.setDispatchInterval(30)"),
            new Facade("setCustomDimension", "girl", 2, false, "GoogleAnalytics.setCustomDimension(2, \"girl\")"),
            new Facade("sendEvent", "ui", 3, false,
                    "GoogleAnalytics.sendEvent(\"ui\", \"ui.action\", \"ui.label\", 3)"),
        };
        takeLog();
        for (Facade f : facades) {
            HostCallLog.clear();
            expected.clear();
            check(GameProbe.gameHostCall(f.name, f.text, f.number, f.flag), "the probe knows " + f.name);
            expect(f.calls.toArray(new String[0]));
            checkCalls(f.name + " reaches the Java host with its arguments");
            List<String> misses = linesTagged(takeLog(), "GoogleAnalyticsJni");
            boolean missing = withoutAnalytics && f.calls.get(0).startsWith(ANALYTICS);
            String method = f.calls.get(0).substring(f.calls.get(0).indexOf('.') + 1, f.calls.get(0).indexOf('('));
            checkEqual(missing ? List.of("debug|GoogleAnalyticsJni|Failed to find static method of " + method) : List.of(),
                    misses, f.name + ": the analytics miss is logged only when the class is missing");
        }
    }

    // --- The camera: the game hands its photo over, the Java side keeps it and answers ---

    private void camera() throws IOException {
        tap(8, 384, 350);  // play
        seconds(2.2f);
        checkEqual("playgame", GameProbe.runningScene(), "play opens the girl selection");
        tap(9, 600, 680);  // anna
        seconds(3f);
        checkEqual("makeovertheam", GameProbe.runningScene(), "anna opens the salon");
        // The salon's next button, where the host's squeeze to 90 % (scaleRequest) put it; the camera
        // is drawn over the scenes and stays where it is.
        tap(10, 80, 720 * 0.9f);
        seconds(1.5f);
        checkEqual("Dressup", GameProbe.runningScene(), "the salon's next button opens the wardrobe");

        Path pictures = dataDir.resolve("Pictures");
        VexorialHelper.setPicturesPath(pictures.toString());
        HostCallLog.clear();
        expected.clear();
        takeLog();
        tap(11, 90, 500);  // the camera
        frames(1);
        expect("AndroidJNI.SaveLookJNI(\"Vexorial-look.png\")");
        checkCalls("a tap on the camera hands the photo to the host");
        List<Path> photos;
        try (Stream<Path> files = Files.list(pictures)) {
            photos = files.collect(Collectors.toList());
        }
        checkEqual(1, photos.size(), "one photo in the pictures folder: " + photos);
        if (photos.size() == 1) {
            Path photo = photos.get(0);
            check(photo.getFileName().toString().matches("Vexorial-look-\\d{8}-\\d{6}\\.png"),
                    "named Vexorial-look-YYYYMMDD-HHMMSS.png: " + photo.getFileName());
            byte[] png = Files.readAllBytes(photo);
            check(png.length > 24 && png[1] == 'P' && png[2] == 'N' && png[3] == 'G', "the photo is a PNG");
            java.nio.ByteBuffer header = java.nio.ByteBuffer.wrap(png, 16, 8);
            checkEqual(List.of(1536, 2048), List.of(header.getInt(), header.getInt()), "at twice the design size");
            List<String> log = takeLog();
            check(log.contains("info||Camera: the photo was kept: " + photo), "the game hears where it went: " + log);
            checkEqual(List.of(), problems(log), "no warning or error on the way");
        }

        // A file where the pictures folder should be: the game hears why, and shows it.
        Path blocked = dataDir.resolve("not-a-folder");
        Files.writeString(blocked, "in the way");
        VexorialHelper.setPicturesPath(blocked.resolve("Pictures").toString());
        tap(12, 90, 500);
        frames(1);
        List<String> problems = problems(takeLog());
        check(problems.size() == 1 && problems.get(0).startsWith("warn||Camera: the photo was not kept: "),
                "a photo the host cannot keep is one warning from the game: " + problems);
        VexorialHelper.setPicturesPath(pictures.toString());
    }

    // --- The JNI backend's rules, on a host class of the test's own ---

    private void backendRules() {
        HostCallLog.clear();
        String text = "Žluťoučký kůň \uD83D\uDE00 \"quoted\"";
        check(GameProbe.callStatic(PROBE_TARGET, "take", "(ZBCSIJLjava/lang/String;)V",
                new Object[] {true, -2, 65, 300, 7, -5, text}), "a static method with every argument type is found");
        checkEqual(List.of("ProbeTarget.take(true, -2, A, 300, 7, -5, \"" + text + "\")"), HostCallLog.calls(),
                "booleans, each integer type and Unicode text arrive as sent");

        HostCallLog.clear();
        String[][] misses = {
            {PROBE_TARGET, "take", "(I)V", "a method is looked up by its exact signature"},
            {"com/veltrano/vexorial/hosttest/Missing", "take", "()V", "a missing class is a no-op"},
            {"com.veltrano.vexorial.hosttest.ProbeTarget", "boom", "()V", "a dotted name is not a class path"},
            {PROBE_TARGET, "hello", "(I)V", "an instance method is not found as a static one"},
        };
        for (String[] m : misses) {
            Object[] args = m[2].equals("(I)V") ? new Object[] {1} : new Object[0];
            check(!GameProbe.callStatic(m[0], m[1], m[2], args), m[3]);
        }
        checkEqual(List.of(), HostCallLog.calls(), "failed lookups call nothing");
        checkEqual(List.of(), problems(takeLog()), "failed lookups log nothing");

        check(GameProbe.callStatic(PROBE_TARGET, "boom", "()V", new Object[0]), "a host method that throws was found and called");
        List<String> log = takeLog();
        checkEqual(List.of("warn||HostCalls: " + PROBE_TARGET + ".boom()V threw java.lang.IllegalStateException: host failed"),
                problems(log), "its exception is cleared with one log line");
        long before = GameProbe.totalFrames();
        frames(2);
        checkEqual(before + 2, GameProbe.totalFrames(), "the game runs on after a failing host method");

        HostCallLog.clear();
        String self = "()L" + PROBE_TARGET + ";";
        check(GameProbe.callOnReturnedObject(PROBE_TARGET, "make", self, "hello", "(I)V", new Object[] {5}),
                "an instance method of a returned object is found");
        checkEqual(List.of("ProbeTarget.hello(5)"), HostCallLog.calls(), "and called on that object");
        check(!GameProbe.callOnReturnedObject(PROBE_TARGET, "none", self, "hello", "(I)V", new Object[] {5}),
                "a null result has no methods");

        HostCallLog.clear();
        check(GameProbe.callStatic("com/veltrano/vexorial/hosttest/ReentrantTarget", "touch", "()V", new Object[0]),
                "a class whose initialiser calls the host while it is looked up is found");
        checkEqual(List.of("ProbeTarget.take(false, 0, B, 0, 0, 0, \"from a static initialiser\")", "ReentrantTarget.touch()"),
                HostCallLog.calls(), "the initialiser's call and the call itself both arrive");

        String odd = "a\u0000b \uD83D\uDE00 ž";
        checkEqual(odd, GameProbe.echo(odd), "a NUL and a character beyond the BMP survive both conversions");
        checkEqual("x\uFFFDy", GameProbe.echo("x\uD800y"), "an unpaired surrogate becomes U+FFFD");
    }

    // --- Driving the game ---

    private static void frames(int n) {
        for (int i = 0; i < n; i++) VexorialRenderer.nativeRender(1f / 60);
    }

    private static void seconds(float s) {
        frames(Math.round(s * 60));
    }

    // A touch at a design point (origin bottom-left), sent as view pixels (origin top-left).
    private static void touch(Phase phase, int id, float x, float y) {
        int[] ids = {id};
        float[] xs = {x / 768f * WIDTH};
        float[] ys = {(1024f - y) / 1024f * HEIGHT};
        switch (phase) {
            case BEGAN: VexorialRenderer.nativeTouchesBegan(ids, xs, ys); break;
            case MOVED: VexorialRenderer.nativeTouchesMoved(ids, xs, ys); break;
            case ENDED: VexorialRenderer.nativeTouchesEnded(ids, xs, ys); break;
            case CANCELLED: VexorialRenderer.nativeTouchesCancelled(ids, xs, ys); break;
        }
    }

    // Down, a frame, up.
    private static void tap(int id, float x, float y) {
        touch(Phase.BEGAN, id, x, y);
        frames(1);
        touch(Phase.ENDED, id, x, y);
    }

    // --- Checks ---

    private void expect(String... calls) {
        for (String c : calls)
            if (!(withoutAnalytics && c.startsWith(ANALYTICS))) expected.add(c);
    }

    private void checkCalls(String what) {
        checkEqual(expected, HostCallLog.calls(), what);
    }

    private void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private void checkEqual(Object want, Object got, String what) {
        boolean ok = Objects.equals(want, got);
        check(ok, ok ? what : what + "\n       expected " + want + "\n       got      " + got);
    }

    private static List<String> takeLog() {
        return Arrays.asList(GameProbe.takeLog());
    }

    private static List<String> linesTagged(List<String> log, String tag) {
        return log.stream().filter(l -> l.split("\\|", 3)[1].equals(tag)).collect(Collectors.toList());
    }

    private static List<String> problems(List<String> log) {
        return log.stream().filter(l -> l.startsWith("warn|") || l.startsWith("error|")).collect(Collectors.toList());
    }

    private static boolean classPresent(String name) {
        try {
            Class.forName(name);
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }

    // The value of a "TYPE KEY=VALUE" line of the key-value store's file, or null.
    private String setting(String typeAndKey) throws IOException {
        Path file = dataDir.resolve("settings.kv");
        if (!Files.exists(file)) return null;
        for (String line : Files.readAllLines(file, StandardCharsets.UTF_8))
            if (line.startsWith(typeAndKey + "=")) return line.substring(typeAndKey.length() + 1);
        return null;
    }

    private void deleteDataDir() {
        if (dataDir == null) return;
        try (Stream<Path> paths = Files.walk(dataDir)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.err.println("could not remove " + dataDir + ": " + e.getMessage());
        }
    }
}
