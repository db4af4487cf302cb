// The same script gives the same game: the whole-game play, run by the headless driver inside the
// page (index.html?test), prints what the native driver prints. Without GL, every line (scene, host,
// audio, log and file events, and every dump with its audio state) is the native golden output byte
// for byte; with WebGL, `stats` after every pause equals the native GL driver's in every scene.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { launch, open, playScript, root, runInBrowser, runNative, serve } from "./support.mjs";

let server, browser, page, script;

before(async () => {
    server = await serve();
    browser = await launch();
    page = await open(browser, `${server.url}?test`, { width: 800, height: 600 });
    script = playScript("whole_game");
});

after(async () => {
    await browser?.close();
    server?.close();
});

test("without GL the page prints the native golden output, line for line", async () => {
    const golden = fs.readFileSync(path.join(root, "tests", "fixtures", "golden", "whole_game.nogl.jsonl"), "utf8");
    const r = await runInBrowser(page, script, { noGl: true, seed: 1 });
    assert.equal(r.exitCode, 0);
    const want = golden.split("\n").filter(Boolean);
    for (let i = 0; i < Math.max(want.length, r.lines.length); ++i)
        assert.equal(r.lines[i], want[i], `line ${i + 1} differs from the golden output`);
    const scenes = r.lines.map((l) => JSON.parse(l)).filter((e) => e.event === "scene").map((e) => e.scene);
    assert.deepEqual(scenes, ["SplashActivity", "HomeScreen", "playgame", "makeovertheam", "Dressup", "playgame",
                              "makeovertheam"]);
});

test("with WebGL the frame statistics equal the native GL driver's in every scene", async () => {
    // After every pause of the play, at a small size: counts do not depend on it, and the software
    // rasterisers on both sides then take a minute, not ten.
    const withStats = script.replace(/^(wait .*)$/gm, "$1\nstats");
    const size = { width: 192, height: 256 };
    const [browserRun, native] = await Promise.all([
        runInBrowser(page, withStats, { noGl: false, seed: 1, ...size }),
        runNative(withStats, ["--seed", "1", "--size", `${size.width}x${size.height}`]),
    ]);
    assert.equal(browserRun.exitCode, 0);
    const stats = (lines) => lines.map((l) => JSON.parse(l)).filter((e) => "drawCalls" in e);
    const got = stats(browserRun.lines), want = stats(native);
    assert.ok(want.length >= 30, `only ${want.length} stats lines natively`);
    assert.ok(want.every((s) => s.drawCalls > 0), "the native driver drew with GL");
    assert.deepEqual(got, want);
    // And the rest of the story is the same too (log lines name the GL context, which differs).
    const events = (lines) => lines.filter((l) => !l.startsWith('{"event":"log"'));
    assert.deepEqual(events(browserRun.lines), events(native));
});
