// The goals of the game on a phone, measured: Chromium emulating a phone (390 x 844, touch, 2x)
// on a slow network (1.6 Mbps down, 150 ms round trip), nothing cached, a child tapping on as soon
// as she can: splash, home, a girl, the salon, next, a top in the wardrobe, then every file the
// page and its service worker fetch while she plays on. Prints each figure with its goal; merges
// them into build-web/bench-phone.json ("figures", beside any other bench's there) with the date,
// the cores and the machine's load.
//   node bench/web/phone.mjs [--runs N]          (bench/web/phone runs it after building)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { launch, phone, root, serve, sleep, tapDesign } from "../../tests/web/support.mjs";

const runs = Number(process.argv[process.argv.indexOf("--runs") + 1]) || 1;
const network = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

async function once() {
    const server = await serve();
    const browser = await launch();
    try {
        const page = await browser.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions", network);
        const sent = { bytes: 0, atFirstFrame: -1 };
        cdp.on("Network.loadingFinished", (e) => (sent.bytes += e.encodedDataLength));
        // The service worker's own fetches (it keeps the build for offline play).
        browser.on("targetcreated", async (t) => {
            if (t.type() !== "service_worker") return;
            const s = await t.createCDPSession();
            await s.send("Network.enable");
            await s.send("Network.emulateNetworkConditions", network).catch(() => {});
            s.on("Network.loadingFinished", (e) => (sent.bytes += e.encodedDataLength));
        });
        page.on("console", (m) => {
            if (m.text() === "Page: first frame drawn" && sent.atFirstFrame < 0) sent.atFirstFrame = sent.bytes;
        });
        await page.setViewport(phone);
        await page.goto(`${server.url}?windowed`);
        const scene = () => page.evaluate(() => window.vexorial.scene);
        // Taps at a point until the scene changes; answers when it showed (ms since navigation).
        const tapUntil = async (x, y, want) => {
            for (;;) {
                if ((await scene()) === want)
                    return page.evaluate((w) => window.vexorial.scenes.findLast((s) => s.scene === w).at, want);
                await tapDesign(page, x, y);
                await sleep(150);
            }
        };
        await page.evaluate(() => window.vexorial.firstFrame);
        const firstFrame = await page.evaluate(() => window.vexorial.firstFrameTime);
        await tapUntil(398, 177, "HomeScreen");
        const girls = await tapUntil(384, 350, "playgame");
        await sleep(2400); // the girls jump in
        const salon = await tapUntil(600, 680, "makeovertheam");
        await sleep(2600); // the strip slides in
        await tapUntil(80, 720, "Dressup");
        await sleep(2000);
        await tapDesign(page, 690, 610); // a top
        // She plays on: everything still on its way comes, and the worker keeps the build.
        await page.evaluate(() => window.vexorial.ready);
        await page.evaluate(async () => {
            const r = await navigator.serviceWorker.ready;
            return r.active.state;
        });
        await sleep(2000);
        return { firstFrame: firstFrame / 1000, beforeFirstFrame: sent.atFirstFrame / 1024, girls: girls / 1000,
                 salon: salon / 1000, whole: sent.bytes / 1024 / 1024 };
    } finally {
        await browser.close();
        server.close();
    }
}

const load = os.loadavg()[0];
const results = [];
for (let i = 0; i < runs; ++i) {
    const r = await once();
    console.log(`run ${i + 1}: first frame ${r.firstFrame.toFixed(2)} s, ${r.beforeFirstFrame.toFixed(0)} KB before it, ` +
                `the girls at ${r.girls.toFixed(2)} s, the salon at ${r.salon.toFixed(2)} s, ${r.whole.toFixed(2)} MB in all`);
    results.push(r);
}
const median = (k) => results.map((r) => r[k]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
const figures = {
    "first frame": { value: median("firstFrame"), unit: "s", goal: 2.5 },
    "bytes before the first frame, as sent": { value: median("beforeFirstFrame"), unit: "KB", goal: 450 },
    "PLAY answers (the girl selection shows), tapping from the splash on": { value: median("girls"), unit: "s", goal: 6 },
    "in the salon, tapping on as soon as she can": { value: median("salon"), unit: "s", goal: 15 },
    "everything one whole play downloads": { value: median("whole"), unit: "MB", goal: 4.5 },
};
for (const [what, f] of Object.entries(figures)) {
    f.value = Number(f.value.toFixed(f.unit === "KB" ? 0 : 2));
    console.log(`${what}: ${f.value} ${f.unit} (goal ${f.goal} ${f.unit}) ${f.value <= f.goal ? "met" : "MISSED"}`);
}
const out = path.join(root, "build-web", "bench-phone.json");
const kept = fs.existsSync(out) ? JSON.parse(fs.readFileSync(out, "utf8")) : {};
kept.figures = { ...(kept.figures || {}), ...figures };
kept.network = "Chromium phone emulation 390 x 844, touch; 1.6 Mbps down, 150 ms round trip; cold cache";
kept.runs = runs;
kept.cores = os.availableParallelism?.() ?? os.cpus().length;
kept.load = Number(((load + os.loadavg()[0]) / 2).toFixed(0)); // the machine's load average, before and after
kept.date = new Date().toISOString().slice(0, 10);
kept.command = process.env.VX_BENCH_COMMAND || `node bench/web/phone.mjs --runs ${runs}`;
fs.writeFileSync(out, JSON.stringify(kept, null, 2) + "\n");
console.log(`written to ${path.relative(root, out)}`);
