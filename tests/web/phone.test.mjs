// A child plays on a phone (the engine emulating one: touch, twice the pixel density, 390 x 844
// CSS pixels; see support.mjs for how each engine touches): the splash shows after at most 1.5 MB,
// then by touches at screen pixels the home screen, a girl, the salon (the shampoo over the hair
// and the shower over the foam until the first step is done, the strip paged), next into the
// wardrobe and a top put on. Pictures along the way are held against the native driver's at the
// same places, both without the hand that shows what to touch next (?hints=0, --hints off): the
// live page runs on the wall clock, so a pause might show it on one side only.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { Hand, pixelDifference } from "./hand.mjs";
import { engineName, launch, open, phone, runNative, serve, touchPath } from "./support.mjs";

// Measured: the browser's and the native driver's pictures of the same place differ by more than
// 24 of 255 in at most 0.5 % of their pixels (0.0 % on the girl selection, 0.1 % in the salon, 0.4 %
// with the top on: SwiftShader and llvmpipe filter edges a little differently, and the live page
// runs on the wall clock, not exact 1/60 s steps). The test allows 2 %.
const kTolerance = 24;
const kMaxDifferentShare = 0.02;
const kFirstFrameBudget = 1.5 * 1024 * 1024;

const foam = [[150, 300], [100, 450], [110, 600], [130, 780], [300, 780], [480, 780], [630, 740], [650, 600],
              [600, 420], [560, 290]];

let server, browser, page, shotsDir;

before(async () => {
    server = await serve();
    browser = await launch();
    shotsDir = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-phone-"));
    // A fresh profile: the cache is cold. In its tab: full screen, which a phone goes to on the
    // first touch, would move the canvas under the scripted hand.
    page = await open(browser, `${server.url}?hints=0&windowed`, phone);
});

after(async () => {
    await browser?.close();
    server?.close();
    if (shotsDir) fs.rmSync(shotsDir, { recursive: true, force: true });
});

const state = () => page.evaluate(() => window.vexorial.state());
function findNamed(node, name) {
    if (node.name === name) return node;
    for (const c of node.children || []) {
        const f = findNamed(c, name);
        if (f) return f;
    }
    return null;
}

test("the splash shows after at most 1.5 MB", async () => {
    await page.evaluate(() => window.vexorial.firstFrame);
    // What came over the network (headers and bodies, as sent) by the time the first frame was
    // drawn, as the page's own resource timing tells.
    const sent = await page.evaluate(() => {
        const by = window.vexorial.firstFrameTime;
        return performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
            .filter((e) => e.responseEnd > 0 && e.responseEnd <= by).reduce((n, e) => n + e.transferSize, 0);
    });
    assert.ok(sent > 0, "the first frame was announced and bytes arrived before it");
    console.log(`bytes downloaded before the first frame: ${sent} (${(sent / 1024 / 1024).toFixed(2)} MB)`);
    assert.ok(sent <= kFirstFrameBudget, `${sent} bytes before the first frame`);
    assert.equal((await state()).scene.children.find((c) => c.class)?.class, "SplashActivity");
});

test("touches play from the splash to a top in the wardrobe, as the native game plays", async () => {
    console.log(`${engineName}: touches reach the page as ${touchPath}`);
    await page.evaluate(() => window.vexorial.ready);
    const hand = new Hand()
        .tap(398, 177).wait(0.5) // splash: play
        .tap(384, 350).wait(2.5).shot("girls.png") // home: play; the girls jump in
        .tap(600, 680).wait(2.6) // anna; the strip slides in
        .down(150, 140);
    for (const [x, y] of foam) hand.glide(x, y);
    hand.up().down(600, 140);
    for (const [x, y] of foam) hand.scrub(x, y, 8, 30);
    hand.up().wait(1.0).shot("rinsed.png")
        .tap(700, 300).wait(0.6).shot("page2.png") // the strip's next page
        .tap(80, 720).wait(2.0).shot("wardrobe.png") // next: the wardrobe
        .tap(690, 610).wait(1.5).shot("top.png"); // top 3

    const browserShots = {};
    await hand.play(page, async (name) => {
        const clip = await page.evaluate(() => {
            const r = document.getElementById("game").getBoundingClientRect();
            return { x: r.left, y: r.top, width: r.width, height: r.height };
        });
        browserShots[name] = { png: await page.screenshot({ clip }), state: await state() };
    });

    // Where the touches led.
    const scenes = page.lines.filter((l) => l.startsWith("Scene: ")).map((l) => l.slice(7));
    assert.deepEqual(scenes, ["SplashActivity", "HomeScreen", "playgame", "makeovertheam", "Dressup"]);
    const rinsed = browserShots["rinsed.png"].state.scene;
    for (let i = 0; i < 10; ++i) {
        const spot = findNamed(rinsed, `foamSpots[${i}]`);
        assert.ok(spot, `foamSpots[${i}] is in the salon`);
        assert.equal(spot.opacity, 0, `foam spot ${i} is rinsed off`);
    }
    const dressed = browserShots["top.png"].state;
    assert.ok(Object.entries(dressed.globals).some(([k, v]) => /top/i.test(k) && v === 3),
              `the third top is worn: ${JSON.stringify(dressed.globals)}`);

    // The same steps natively, at the canvas's pixel size.
    const script = hand.script().replace(/^screenshot (.*)$/gm, (_, n) => `screenshot ${path.join(shotsDir, n)}`);
    const { width, height, full } = await page.evaluate(() => {
        const c = document.getElementById("game");
        const r = c.getBoundingClientRect();
        return { width: c.width, height: c.height, full: [Math.round(r.width * 2), Math.round(r.height * 2)] };
    });
    assert.deepEqual([width, height], full, "the canvas draws at the phone's full density");
    await runNative("frames 2\n" + script, ["--hints", "off", "--size", `${width}x${height}`]);
    for (const name of Object.keys(browserShots)) {
        const share = pixelDifference(browserShots[name].png, fs.readFileSync(path.join(shotsDir, name)), kTolerance);
        console.log(`${name}: ${(share * 100).toFixed(2)} % of pixels differ by more than ${kTolerance}`);
        assert.ok(share <= kMaxDifferentShare, `${name}: ${(share * 100).toFixed(2)} % of pixels differ`);
    }
    if (process.env.VX_KEEP_SHOTS) for (const [n, s] of Object.entries(browserShots)) fs.writeFileSync(path.join(process.env.VX_KEEP_SHOTS, n), s.png);
});
