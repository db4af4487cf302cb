// The page's life on a phone: hidden and shown again (the game goes to the background and back,
// as the phone's lifecycle handlers say), the WebGL context lost and given back (the renderer
// initialisation entry runs again, no scene is rebuilt), the share as a download, the browser's
// back as the back key, and a reload that finds the settings the last visit stored in IndexedDB.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import fs from "node:fs";
import path from "node:path";

import { hide, launch, open, sceneClass, screenPoint, serve, sleep, tapDesign, unfoldPanel } from "./support.mjs";
import { pixelDifference } from "./hand.mjs";

let server, browser, page;

before(async () => {
    server = await serve();
    browser = await launch();
    // Without the hand that shows what to touch next: pictures before and after a lost context are
    // compared, seconds apart on the wall clock.
    page = await open(browser, `${server.url}?hints=0`);
    await page.evaluate(() => window.vexorial.ready);
    await tapDesign(page, 398, 177); // splash: play (sound may start)
    await page.waitForFunction(() => window.vexorial.scene === "HomeScreen");
    await sleep(1000);
});

after(async () => {
    await browser?.close();
    server?.close();
});

const state = () => page.evaluate(() => window.vexorial.state());
const canvasShot = async () => {
    const clip = await page.evaluate(() => {
        const r = document.getElementById("game").getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    return page.screenshot({ clip });
};

test("a hidden page is the game in the background; shown again, it comes back", async () => {
    const before = await state();
    assert.equal(before.audio.musicVolume, 1);
    const show = await hide(browser, page);
    await page.waitForFunction(() => document.visibilityState === "hidden", { timeout: 5000 });
    await sleep(300);
    const hidden = await state();
    const soundHidden = await page.evaluate(() => window.vexorial.audioStats());
    assert.equal(hidden.audio.musicVolume, 0);
    assert.equal(hidden.audio.effectsVolume, 0);
    assert.equal(hidden.audio.music?.playing, true, "music keeps its place, only its volume drops");
    await sleep(500);
    assert.equal((await state()).frame, hidden.frame, "no frames while in the background");
    const { underruns, starvedSeconds } = await page.evaluate(() => window.vexorial.audioStats());
    assert.deepEqual({ underruns, starvedSeconds }, { underruns: soundHidden.underruns, starvedSeconds: soundHidden.starvedSeconds },
                     "the sound's silence while hidden is no underrun");

    await show();
    await page.waitForFunction(() => document.visibilityState === "visible", { timeout: 5000 });
    await sleep(300);
    const back = await state();
    assert.equal(back.audio.musicVolume, 0.5, "the foreground restores the music at half volume");
    assert.equal(back.audio.effectsVolume, 1);
    assert.ok(back.frame > hidden.frame, "frames run again");
    assert.equal(sceneClass(back), "HomeScreen");
});

test("a lost WebGL context comes back through the renderer's initialisation, with the same picture", async () => {
    await sleep(500);
    const pictureBefore = await canvasShot();
    const launchesBefore = page.lines.filter((l) => l.includes("setTrackerWithTrackingId")).length;
    await page.evaluate(() => {
        const gl = document.getElementById("game").getContext("webgl");
        window.__lose = gl.getExtension("WEBGL_lose_context");
        window.__lose.loseContext();
    });
    await sleep(300);
    await page.evaluate(() => window.__lose.restoreContext());
    await page.waitForFunction(() => true);
    await sleep(800);
    assert.ok(page.lines.includes("Page: the WebGL context was lost"));
    assert.ok(page.lines.includes("Page: the WebGL context is back"));
    const after = await state();
    assert.equal(sceneClass(after), "HomeScreen", "no scene was rebuilt or replaced");
    assert.equal(page.lines.filter((l) => l.includes("setTrackerWithTrackingId")).length, launchesBefore,
                 "the game was not launched again");
    const stats = await page.evaluate(() => window.vexorial.stats());
    assert.ok(stats.drawCalls > 0, "it draws again");
    const pictureAfter = await canvasShot();
    if (process.env.VX_KEEP_SHOTS) {
        (await import("node:fs")).writeFileSync(`${process.env.VX_KEEP_SHOTS}/before-loss.png`, pictureBefore);
        (await import("node:fs")).writeFileSync(`${process.env.VX_KEEP_SHOTS}/after-loss.png`, pictureAfter);
    }
    // The title and the play button move all the time; the curtains' feet and the stage below
    // them do not, and every one of their pixels comes from a texture rebuilt after the loss.
    const share = pixelDifference(pictureBefore, pictureAfter, 24, [0.8, 1]);
    assert.ok(share < 0.01, `${(share * 100).toFixed(2)} % of the stage changed across the loss`);
});

test("the home screen's share offers the picture as a download, then the game hears it was shared", async () => {
    const downloads = browser.downloads;
    try {
        const item = await unfoldPanel(page, "shareItem");
        const [x, y, w, h] = item.world;
        const from = page.lines.length;
        await tapDesign(page, x + w / 2, y + h / 2);
        await page.waitForFunction(() => window.vexorial.downloads.length > 0, { timeout: 10000 });
        const name = await page.evaluate(() => window.vexorial.downloads[0]);
        assert.match(name, /^Vexorial-\d{8}-\d{6}\.png$/);
        const lines = page.lines.slice(from);
        const offered = lines.findIndex((l) => l.startsWith("Share: picture offered as the download"));
        const done = lines.indexOf("Sharing Done");
        assert.ok(offered >= 0 && done > offered, lines.join("\n"));
        let file = "";
        for (let i = 0; i < 50 && !fs.existsSync(file); ++i) {
            file = path.join(downloads, name);
            await sleep(100);
        }
        const png = fs.readFileSync(file);
        assert.deepEqual([...png.subarray(1, 4)], [0x50, 0x4e, 0x47], "a PNG was downloaded");
    } finally {
        await tapDesign(page, 90, 970); // fold the panel again
        await sleep(1200);
    }
});

// The earlier share's picture is still in the data folder; this share's save cannot write (the
// folder made read-only): the old picture is not offered, and the game does not hear it shared.
test("a share whose picture could not be written offers no older picture", async () => {
    const fsCall = (what) => page.evaluate((w) => {
        const FS = vxAudio.module.FS;
        if (w === "lock") FS.chmod("/data", 0o555);
        if (w === "unlock") FS.chmod("/data", 0o777);
        return FS.analyzePath("/data/Image_Save.png").exists;
    }, what);
    assert.ok(await fsCall("look"), "the share before left its picture");
    const downloads = await page.evaluate(() => window.vexorial.downloads.length);
    try {
        const [x, y, w, h] = (await unfoldPanel(page, "shareItem")).world;
        await fsCall("lock");
        const from = page.lines.length;
        await tapDesign(page, x + w / 2, y + h / 2);
        for (let i = 0; i < 50 && !page.lines.slice(from).some((l) => l.startsWith("Share: Image_Save.png")); ++i)
            await sleep(100);
        await sleep(500);
        const lines = page.lines.slice(from);
        assert.ok(lines.some((l) => /^Share: Image_Save\.png was not saved: \S/.test(l)), lines.join("\n"));
        assert.ok(!lines.includes("Sharing Done"), lines.join("\n"));
        assert.equal(await page.evaluate(() => window.vexorial.downloads.length), downloads, "nothing was downloaded");
    } finally {
        await fsCall("unlock");
        await tapDesign(page, 90, 970); // fold the panel again
        await sleep(1200);
    }
});

test("the browser's back is the phone's back key, and the page stays", async () => {
    const from = page.lines.length;
    const url = await page.url();
    await page.evaluate(() => history.back());
    await sleep(500);
    assert.equal(await page.url(), url);
    assert.ok(page.lines.slice(from).includes("Back Key Click"), page.lines.slice(from).join("\n"));
    assert.equal(sceneClass(await state()), "HomeScreen");
});

test("settings the game stored are there after a reload; the launch settings start afresh", async () => {
    const persisted = await page.evaluate(() => window.vexorial.persisted);
    await page.evaluate(() => {
        window.vexorial.host("isAdColonyAdAvailable");
        window.vexorial.host("ScaleMyView", "90");
    });
    await sleep(800); // the rescale runs for 0.5 s, then stores its ratio
    const stored = await state();
    assert.equal(stored.kv.isAdColonyAdAvailable, true);
    assert.ok(Math.abs(stored.kv.Scale_Ratio - 0.9) < 1e-6, `Scale_Ratio ${stored.kv.Scale_Ratio}`);
    await page.waitForFunction((n) => window.vexorial.persisted > n, {}, persisted);

    const from = page.lines.length;
    await page.reload();
    await page.evaluate(() => window.vexorial.ready);
    const reloaded = await state();
    assert.equal(reloaded.kv.isAdColonyAdAvailable, true, "kept in IndexedDB across the reload");
    assert.equal(reloaded.kv.Scale_Ratio, 1, "a launch resets the view scale");
    assert.equal(reloaded.kv.Ad_Gravity_Bottom, false);
    assert.ok(!page.lines.slice(from).some((l) => l.includes("settings.kv\" not found")),
              "the stored settings file was read");
});

test("host calls stay in the page as console lines, and a mouse is a finger too (touch 0)", async () => {
    // The launch and the home screen as the phone's host would have heard them.
    for (const call of ['com/veltrano/vexorial/lib/GoogleAnalytics.setTrackerWithTrackingId(Ljava/lang/String;)V("UA-13572468-9")',
                        'com/veltrano/vexorial/lib/GoogleAnalytics.sendScreen(Ljava/lang/String;)V("Vexorial_MainScreen")',
                        'com/veltrano/vexorial/Vexorial.mainScreenTrue()Lcom/veltrano/vexorial/Vexorial;()'])
        assert.ok(page.lines.includes(`Host call ${call}`), call);

    // (Last: a second page hides the first.)
    const desk = await open(browser, server.url, { width: 1000, height: 700 });
    await desk.evaluate(() => window.vexorial.ready);
    const [x, y] = await screenPoint(desk, 398, 177);
    await desk.mouse.click(x, y);
    await desk.waitForFunction(() => window.vexorial.scene === "HomeScreen", { timeout: 10000 });
    const [box, width, height] = await desk.evaluate(() => {
        const r = document.getElementById("game").getBoundingClientRect();
        return [[r.left, r.top, r.width, r.height], innerWidth, innerHeight];
    });
    assert.ok(width > (height * 3) / 4, `a landscape window (${width} x ${height})`);
    assert.deepEqual(box, [(width - (height * 3) / 4) / 2, 0, (height * 3) / 4, height],
                     "a 3:4 picture, centred, as tall as the window");
    await desk.close();
});
