// A phone on a slow network (1.6 Mbps down, 150 ms round trip, nothing cached): the game's files
// come scene by scene in the order a child plays, in the background. PLAY answers while the
// salon's and the wardrobe's files are still on their way; a touch on the way into a scene whose
// files are not all in waits with a ring at the finger and goes on by itself when they are, once:
// taps made meanwhile are dropped, never replayed in a burst. In the wardrobe a garment no play
// wore before is brought when its thumbnail is touched, and put on once it is in.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cannot, launch, phone, serve, sleep, tapDesign } from "./support.mjs";

// The slow network is DevTools' throttle.
const skip = cannot("cdp");

let server, browser, page;
const scenes = [];

before(async () => {
    if (skip) return;
    server = await serve();
    browser = await launch();
    page = await browser.newPage();
    page.lines = [];
    page.on("console", (m) => {
        page.lines.push(m.text());
        if (m.text().startsWith("Scene: ")) scenes.push(m.text().slice(7));
    });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await page.setViewport(phone);
    await page.goto(`${server.url}?hints=0`);
});

after(async () => {
    await browser?.close();
    server?.close();
});

const packs = () => page.evaluate(() => window.vexorial.packs);
const arrived = async (scene) => (await packs()).find((p) => p.scene === scene)?.arrived > 0;
const ringShown = () => page.evaluate(() => getComputedStyle(document.getElementById("wait")).display !== "none");

test("PLAY answers while the salon's and the wardrobe's files are on their way; held taps go once", { skip }, async () => {
    await page.evaluate(() => window.vexorial.firstFrame);
    const order = (await packs()).map((p) => p.scene).filter(Boolean);
    assert.deepEqual(order.slice(0, 4), ["HomeScreen", "playgame", "makeovertheam", "Dressup"]);

    // The splash's play, tapped at once and then again and again while the home screen's files
    // come: the first lift waits with a ring (unless they are in by then), the others are dropped.
    const tappedAt = await page.evaluate(() => performance.now());
    for (let i = 0; i < 4; ++i) {
        await tapDesign(page, 398, 177);
        await sleep(80);
    }
    await page.waitForFunction(() => window.vexorial.scene === "HomeScreen", { timeout: 30000 });
    const homeAt = (await packs()).find((p) => p.scene === "HomeScreen").arrived;
    const waitedForHome = (await page.evaluate(() => window.vexorial.waits)).some((w) => w.scene === "HomeScreen");
    assert.ok(waitedForHome || homeAt < tappedAt, "a tap before the home screen's files were in waited (with a ring)");

    // The home screen's play, tapped five times in a row as soon as it shows.
    for (let i = 0; i < 5; ++i) {
        await tapDesign(page, 384, 350);
        await sleep(60);
    }
    await page.waitForFunction(() => window.vexorial.scene === "playgame", { timeout: 30000 });
    assert.equal(await arrived("makeovertheam"), false, "the salon's files are still coming");
    assert.equal(await arrived("Dressup"), false, "the wardrobe's files are still coming");
    assert.equal(await ringShown(), false, "no ring once the scene is in");

    // The home screen's music travels after the girls' pack: the home screen asked for it before
    // it was in, and it plays from when it is.
    const all = await packs();
    const music = all.findIndex((p) => /-music\./.test(p.url));
    assert.ok(music > all.findIndex((p) => p.scene === "playgame"), all.map((p) => p.url).join(", "));
    await page.waitForFunction(() => window.vexorial.state().audio.music?.playing === true, { timeout: 30000 });
    assert.equal((await page.evaluate(() => window.vexorial.state())).audio.music.file, "Morvane Makeover  Bg sound.m4a");
    assert.ok(page.lines.includes("Page: the music Morvane Makeover  Bg sound.m4a starts once its file is in"),
              page.lines.filter((l) => /music|sound/i.test(l)).join("\n"));

    // Anna as soon as the girls are in place: she waits for the salon's files, then opens it.
    await sleep(2600);
    const salonHere = await arrived("makeovertheam");
    await tapDesign(page, 600, 680);
    if (!salonHere) {
        assert.ok(await ringShown(), "a ring shows the wait for the salon");
        await tapDesign(page, 600, 680); // an impatient second tap, dropped
    }
    await page.waitForFunction(() => window.vexorial.scene === "makeovertheam", { timeout: 60000 });
    await sleep(1500);
    assert.deepEqual(scenes, ["SplashActivity", "HomeScreen", "playgame", "makeovertheam"],
                     "every tap led to one scene change: none was replayed");
    const waits = await page.evaluate(() => window.vexorial.waits);
    assert.ok(waits.every((w) => w.to > 0), `every wait ended: ${JSON.stringify(waits)}`);
    assert.equal(new Set(waits.map((w) => w.scene)).size, waits.length, "one wait a scene at most");
    const missing = page.lines.filter((l) => l.includes("FileSystem") && l.includes("not found"));
    assert.deepEqual(missing, [], "no scene opened a file that was not in yet");
});

test("a garment's picture is brought when its thumbnail is touched, then put on", { skip }, async () => {
    await sleep(1500); // the strip slides in
    await tapDesign(page, 80, 720); // next: the wardrobe
    await page.waitForFunction(() => window.vexorial.scene === "Dressup", { timeout: 60000 });
    await sleep(1500);
    const coming = await page.evaluate(() => window.vexorialBuild.later.some((p) => p.files.includes("Top (5).png")));
    assert.ok(coming, "the fifth top is not in any scene's pack");
    await tapDesign(page, 690, 320); // top 5
    await page.waitForFunction(() => window.vexorial.waits.some((w) => w.scene === "file:Top (5).png" && w.to > 0),
                               { timeout: 30000 });
    await sleep(1000);
    const globals = (await page.evaluate(() => window.vexorial.state())).globals;
    assert.ok(Object.entries(globals).some(([k, v]) => /top/i.test(k) && v === 5), JSON.stringify(globals));
    const missing = page.lines.filter((l) => l.includes("FileSystem") && l.includes("not found"));
    assert.deepEqual(missing, [], "no garment was put on before its picture was in");
    await page.evaluate(() => window.vexorial.ready);
});
