// Sound on a phone: silent until the first touch (phones allow sound only after one), the state
// still right before it; on the home screen the page's output is not silent, and the settings
// panel's switch makes it silent. It plays through an AudioWorklet, or through a ScriptProcessorNode
// where the page has none. Loudness is read from a Web Audio AnalyserNode on the output.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launch, open, phone, screenPoint, serve, sleep, tapDesign, unfoldPanel } from "./support.mjs";

let server, browser, page;

before(async () => {
    server = await serve();
    browser = await launch();
    page = await open(browser, server.url);
    await page.evaluate(() => window.vexorial.ready);
});

after(async () => {
    await browser?.close();
    server?.close();
});

const state = () => page.evaluate(() => window.vexorial.state());
// The page's thread busy for longer than any lead: the output runs dry, and says so. (Counted
// at least once: a slow engine on a busy machine may run dry again in the frames after.)
async function longFrameCounted(on) {
    const before = await on.evaluate(() => window.vexorial.audioStats());
    await on.evaluate(() => {
        const until = performance.now() + 700;
        while (performance.now() < until);
    });
    await sleep(500);
    const after = await on.evaluate(() => window.vexorial.audioStats());
    assert.ok(after.underruns > before.underruns, `${before.mode}: the long frame was no underrun`);
    const silence = after.starvedSeconds - before.starvedSeconds;
    assert.ok(silence > 0.1 && silence < 1.2, `${before.mode}: ${silence} s of silence for 0.7 s busy`);
}

// The loudest of a few readings over `ms`.
async function loudness(ms, on = page) {
    let most = 0;
    for (let t = 0; t < ms; t += 100) {
        most = Math.max(most, await on.evaluate(() => window.vexorial.audioLevel()));
        await sleep(100);
    }
    return most;
}

test("the home screen's music sounds through an AudioWorklet once a touch let the page sound, a long frame is counted as an underrun, and the panel's switch silences it", async () => {
    assert.equal(await page.evaluate(() => window.vexorial.audioRunning()), false, "no sound before a touch");
    await tapDesign(page, 398, 177); // the splash's play: the first touch
    await page.waitForFunction(() => window.vexorial.audioRunning(), { timeout: 10000 });
    await sleep(800);
    const home = await state();
    assert.equal(home.audio.music?.file, "Morvane Makeover  Bg sound.m4a");
    assert.equal(home.audio.music?.playing, true);
    const playing = await loudness(1500);
    console.log(`home screen loudness (RMS): ${playing.toFixed(4)}`);
    assert.ok(playing > 0.005, `the home screen is silent (RMS ${playing})`);
    const output = await page.evaluate(() => window.vexorial.audioStats());
    assert.equal(output.mode, "AudioWorklet", "a page from localhost has worklets");
    assert.ok(output.leadSeconds >= 0.05 && output.leadSeconds <= 0.5, `lead ${output.leadSeconds} s`);
    console.log(`underruns so far: ${output.underruns} (${(output.starvedSeconds * 1000).toFixed(0)} ms of silence)`);
    await longFrameCounted(page);
    assert.ok(await loudness(1000) > 0.005, "the music plays on after the long frame");

    const item = await unfoldPanel(page, "panelSoundItem");
    assert.ok(item, "the panel's sound item");
    const [x, y, w, h] = item.world;
    await tapDesign(page, x + w / 2, y + h / 2);
    await sleep(600);
    const off = await state();
    assert.equal(off.audio.musicVolume, 0);
    assert.equal(off.audio.effectsVolume, 0);
    assert.equal(off.globals.sound_flag, 0);
    const silent = await loudness(1000);
    assert.ok(silent < 1e-4, `still sounding after the switch (RMS ${silent})`);
});

test("without AudioWorklet the page sounds through a ScriptProcessorNode", async () => {
    const old = await open(browser, server.url, phone, { beforeLoad: () => delete window.AudioWorkletNode });
    await old.evaluate(() => window.vexorial.ready);
    await tapDesign(old, 398, 177); // splash: play
    await old.waitForFunction(() => window.vexorial.audioRunning(), { timeout: 10000 });
    await sleep(800);
    assert.equal((await old.evaluate(() => window.vexorial.audioStats())).mode, "ScriptProcessor");
    const most = await loudness(1500, old);
    assert.ok(most > 0.005, `the home screen is silent (RMS ${most})`);
    await longFrameCounted(old);
    await old.close();
});

test("while the page may not sound, the game plays silent and keeps its sound state right", async () => {
    // A phone that refuses sound: the audio context never runs. Touches still play the game.
    const mute = await open(browser, server.url, phone, {
        beforeLoad: () => {
            const Context = window.AudioContext;
            window.AudioContext = function (...args) {
                const c = new Context(...args);
                c.resume = () => new Promise(() => {});
                c.suspend();
                return c;
            };
        },
    });
    await mute.evaluate(() => window.vexorial.ready);
    await tapDesign(mute, 398, 177); // splash: play
    await sleep(800);
    // Home: play, whose click sounds as the finger comes down; the state at once.
    const [px, py] = await screenPoint(mute, 384, 350);
    await mute.touchscreen.touchStart(px, py);
    const clicked = await mute.evaluate(() => window.vexorial.state());
    await mute.touchscreen.touchEnd();
    assert.equal(await mute.evaluate(() => window.vexorial.audioRunning()), false);
    assert.equal(clicked.audio.music?.file, "Morvane Makeover  Bg sound.m4a");
    assert.deepEqual(clicked.audio.effects.map((e) => e.file), ["Button_Sound_4.mp3"]);
    await sleep(800); // the click is 0.2 s long: it ends on the game's clock, heard or not
    const later = await mute.evaluate(() => window.vexorial.state());
    assert.deepEqual(later.audio.effects, []);
    assert.equal(later.audio.music?.playing, true);
    await mute.close();
});
