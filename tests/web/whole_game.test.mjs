// The same script gives the same game: the whole-game play, run by the headless driver inside the
// page (index.html?test), prints what the native driver prints. Without GL, every line (scene, host,
// audio, log and file events, and every dump with its audio state) is the native golden output byte
// for byte; with WebGL, `stats` after every pause equals the native GL driver's in every scene; and
// with broken files the browser's backends (DOMParser, decodeAudioData, stb_image) log and go on as
// the desktop's do. The hand that shows what to touch next stays off on both sides (hints: false,
// --hints off): it is drawn over the game, not part of the golden output.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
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
    const r = await runInBrowser(page, script, { noGl: true, seed: 1, hints: false });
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
        runInBrowser(page, withStats, { noGl: false, seed: 1, hints: false, ...size }),
        runNative(withStats, ["--seed", "1", "--hints", "off", "--size", `${size.width}x${size.height}`]),
    ]);
    assert.equal(browserRun.exitCode, 0);
    const stats = (lines) => lines.map((l) => JSON.parse(l)).filter((e) => "drawCalls" in e);
    const got = stats(browserRun.lines), want = stats(native);
    assert.ok(want.length >= 30, `only ${want.length} stats lines natively`);
    // A frame that repeats the last one draws nothing (0 draw calls): the scenes standing still
    // after a pause do that on both sides.
    assert.ok(want.every((s) => s.textures > 0) && want.some((s) => s.drawCalls > 0),
              "the native driver drew with GL");
    // Particles are culled one by one against the frame; one whose box ends on the frame's edge
    // can fall either way, as the browser's sin and cos differ from glibc's in the last bit. So
    // quads may differ by a few, and the pixels they shade (fill, in windows) by a little; every
    // other figure is exact.
    const kQuadSlack = 3;
    const kFillSlack = 0.02;
    assert.equal(got.length, want.length);
    for (let i = 0; i < want.length; ++i) {
        const { quads: gotQuads, fill: gotFill, ...gotRest } = got[i];
        const { quads: wantQuads, fill: wantFill, ...wantRest } = want[i];
        assert.deepEqual(gotRest, wantRest, `stats line ${i + 1}`);
        assert.ok(Math.abs(gotQuads - wantQuads) <= kQuadSlack,
                  `stats line ${i + 1} (frame ${want[i].frame}): ${gotQuads} quads, natively ${wantQuads}`);
        assert.ok(Math.abs(gotFill - wantFill) <= kFillSlack,
                  `stats line ${i + 1} (frame ${want[i].frame}): fill ${gotFill}, natively ${wantFill}`);
    }
    // And the rest of the story is the same too (log lines name the GL context, which differs;
    // the stats lines were compared above).
    const events = (lines) => lines.filter((l) => !l.startsWith('{"event":"log"') && !("drawCalls" in JSON.parse(l)));
    assert.deepEqual(events(browserRun.lines), events(native));
});

test("broken files each cost one log line and the game plays on, as natively", async () => {
    // The player's own folder, searched first, holds damaged copies: every particle file cut off
    // mid-way (one nested 5000 deep instead), a click sound that is no sound, a background that is
    // no picture.
    const plists = ["PhaseCompleteParticle.plist", "Stars Explosion.plist", "abchair.plist", "make_dry_particle.plist",
                    "puzzleStar1.plist", "shower_view1_particle.plist", "starsExplosion.plist", "steam.plist"];
    const files = { "Button_Sound_4.mp3": "this is no sound", "makeover-background.jpg": "\xff\xd8 this is no picture" };
    for (const p of plists) files[p] = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>maxParticles</key><real>";
    // And one nested far deeper than any parser here recurses.
    files["steam.plist"] = `<plist>${"<array>".repeat(5000)}${"</array>".repeat(5000)}</plist>`;
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-broken-"));
    try {
        for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
        const [r, native] = await Promise.all([runInBrowser(page, script, { noGl: true, seed: 1, hints: false, files }),
                                               runNative(script, ["--no-gl", "--seed", "1", "--hints", "off", "--assets", dir])]);
        assert.equal(r.exitCode, 0);
        const events = (lines) => lines.map((l) => JSON.parse(l));
        const scenes = (lines) => events(lines).filter((e) => e.event === "scene").map((e) => e.scene);
        assert.deepEqual(scenes(r.lines), scenes(native));
        assert.equal(scenes(r.lines).length, 7, "the whole game was played");
        // Which broken file each warning names: the same, in the same numbers, on both sides (a
        // particle file is read, and refused, each time a burst is made).
        const named = (lines) => events(lines).filter((e) => e.event === "log" && e.level === "warn")
            .map((e) => Object.keys(files).find((f) => e.text.includes(`"${f}"`) || e.text.includes(`/${f}`)))
            .filter(Boolean).sort();
        const browserNamed = named(r.lines);
        assert.deepEqual(browserNamed, named(native));
        assert.ok(browserNamed.includes("Button_Sound_4.mp3") && browserNamed.includes("makeover-background.jpg") &&
                  browserNamed.some((f) => f.endsWith(".plist")), browserNamed.join(", "));
        // The dumps agree on everything but what the broken files would have held.
        const dumps = (lines) => events(lines).filter((e) => "scene" in e && "globals" in e);
        assert.deepEqual(dumps(r.lines).map((d) => d.globals), dumps(native).map((d) => d.globals));
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});
