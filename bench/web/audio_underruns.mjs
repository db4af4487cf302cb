// Sound while the page is busy: a child drags the shampoo round the salon on a phone whose CPU is
// throttled (Chromium's CPU throttling, default ×4, on the page's thread), and the page counts the
// times its sound output ran dry (window.vexorial.audioStats()). Prints the figures; not a test.
//   node bench/web/audio_underruns.mjs [--throttle N] [--seconds S] [--runs N] [--site DIR] [--no-worklet]
//                                      [--json FILE]
// --no-worklet takes AudioWorkletNode away from the page, so it plays through its fallback, the
// ScriptProcessorNode (whose late buffers are what it counts as underruns). --json merges the most
// underruns of any run into FILE's "figures" as a phone goal (bench/web/phone does).
// Needs the browser bundle (hosts/web/build) and tests/web's node_modules (scripts/install-deps
// test). In Chromium only (VX_WEB_ENGINE unset).
import fs from "node:fs";

import { Hand } from "../../tests/web/hand.mjs";
import { cannot, launch, open, phone, serve } from "../../tests/web/support.mjs";

const flags = ["no-worklet"];
const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--")
    ? [...pairs, [a.slice(2), flags.includes(a.slice(2)) ? true : all[i + 1]]] : pairs), []));
const throttle = Number(args.throttle ?? 4);
const seconds = Number(args.seconds ?? 20);
const runs = Number(args.runs ?? 1);

// The throttling is Chromium's (CDP).
if (cannot("cdp")) throw new Error(`${cannot("cdp")}: this bench throttles the CPU through it`);

// One drag in a fresh browser: the underruns it counted.
async function once() {
    const server = await serve(args.site);
    const browser = await launch();
    try {
        const page = await open(browser, server.url, phone, {
            beforeLoad: args["no-worklet"] ? () => delete window.AudioWorkletNode : null,
        });
        const stats = () => page.evaluate(() => window.vexorial.audioStats());
        await page.evaluate(() => window.vexorial.ready);
        // Into the salon: the first touch lets the page sound.
        await new Hand().tap(398, 177).wait(0.5).tap(384, 350).wait(2.5).tap(600, 680).wait(3).play(page);
        const scene = await page.evaluate(() => window.vexorial.scene);
        if (scene !== "makeovertheam") throw new Error(`the salon did not open (scene ${scene})`);
        const before = await stats();
        if (!before.running) throw new Error("the page's sound does not run");

        const cdp = await page.createCDPSession();
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
        const frameBefore = (await page.evaluate(() => window.vexorial.stats())).frame;
        // The shampoo from its place on the strip, round and round the hair until the time is up.
        const round = [[150, 300], [100, 450], [110, 600], [130, 780], [300, 780], [480, 780], [630, 740], [650, 600],
                       [600, 420], [560, 290], [300, 320], [150, 300]];
        let longestLead = before.leadSeconds;
        const started = Date.now();
        const hand = new Hand().down(150, 140).glide(...round[0]);
        await hand.play(page);
        while ((Date.now() - started) / 1000 < seconds) {
            hand.steps = [];
            for (const [x, y] of round) hand.glide(x, y);
            await hand.play(page);
            longestLead = Math.max(longestLead, (await stats()).leadSeconds);
        }
        hand.steps = [];
        await hand.up().play(page);
        const dragSeconds = (Date.now() - started) / 1000;
        const after = await stats();
        const frames = (await page.evaluate(() => window.vexorial.stats())).frame - frameBefore;
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });

        console.log(`salon drag, CPU throttled x${throttle}, ${dragSeconds.toFixed(1)} s, output ${after.mode}:`);
        console.log(`  frames drawn                ${frames} (${(frames / dragSeconds).toFixed(1)} a second)`);
        console.log(`  longest lead queued         ${(longestLead * 1000).toFixed(0)} ms`);
        console.log(`  audio underruns             ${after.underruns - before.underruns}`);
        console.log(`  silence they cost           ${((after.starvedSeconds - before.starvedSeconds) * 1000).toFixed(0)} ms`);
        console.log(`  underruns since the page opened: ${after.underruns}`);
        return after.underruns - before.underruns;
    } finally {
        await browser.close();
        server.close();
    }
}

const counted = [];
for (let i = 0; i < runs; ++i) counted.push(await once());
const worst = Math.max(...counted);
if (runs > 1) console.log(`underruns in the drag, ${runs} runs: ${counted.join(", ")} (the most: ${worst})`);
if (args.json) {
    const kept = fs.existsSync(args.json) ? JSON.parse(fs.readFileSync(args.json, "utf8")) : {};
    kept.figures = { ...(kept.figures || {}), [`audio underruns, the salon drag with the CPU throttled ×${throttle} (the most of any run)`]:
        { value: worst, unit: "", goal: 0 } };
    fs.writeFileSync(args.json, JSON.stringify(kept, null, 2) + "\n");
    console.log(`written to ${args.json}`);
}
