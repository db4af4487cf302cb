// The camera in the page: over the wardrobe, a tap hands the photo to the Web Share API as a PNG
// file where navigator.canShare({files}) allows it (a phone offers "save to Photos" there), and
// offers it as a download where the page cannot share files. The game hears which.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import fs from "node:fs";
import path from "node:path";

import { launch, open, sleep, serve, tapDesign } from "./support.mjs";

let server, browser, page;

const CAMERA = [90, 500];

before(async () => {
    server = await serve();
    browser = await launch();
    page = await open(browser, server.url);
    await page.evaluate(() => window.vexorial.ready);
    await tapDesign(page, 398, 177); // splash: play
    await page.waitForFunction(() => window.vexorial.scene === "HomeScreen");
    await sleep(1000);
    await tapDesign(page, 384, 350); // home: play
    await page.waitForFunction(() => window.vexorial.scene === "playgame");
    await sleep(2000);
    await tapDesign(page, 600, 680); // anna
    await page.waitForFunction(() => window.vexorial.scene === "makeovertheam", { timeout: 15000 });
    await sleep(2000);
    await tapDesign(page, 80, 720); // the salon's next button
    await page.waitForFunction(() => window.vexorial.scene === "Dressup", { timeout: 15000 });
    await sleep(1500);
});

after(async () => {
    await browser?.close();
    server?.close();
});

// Console lines from `from` on that start with `text`.
const linesFrom = (from, text) => page.lines.slice(from).filter((l) => l.startsWith(text));

test("where the page can share files, the photo goes to navigator.share as a PNG file", async () => {
    await page.evaluate(() => {
        window.sharedFiles = [];
        const canShare = (data) => Array.isArray(data?.files) && data.files.every((f) => f instanceof File);
        const share = async (data) => {
            for (const f of data.files) {
                const bitmap = await createImageBitmap(f);
                const head = [...new Uint8Array(await f.slice(0, 4).arrayBuffer())];
                window.sharedFiles.push({ name: f.name, type: f.type, head, width: bitmap.width, height: bitmap.height });
            }
        };
        Object.defineProperty(navigator, "canShare", { value: canShare, configurable: true });
        Object.defineProperty(navigator, "share", { value: share, configurable: true });
    });
    const from = page.lines.length;
    await tapDesign(page, ...CAMERA);
    await page.waitForFunction(() => window.sharedFiles.length > 0, { timeout: 20000 });
    const [file] = await page.evaluate(() => window.sharedFiles);
    assert.match(file.name, /^Vexorial-look-\d{8}-\d{6}\.png$/);
    assert.equal(file.type, "image/png");
    assert.deepEqual(file.head, [0x89, 0x50, 0x4e, 0x47], "the file is a PNG");
    assert.deepEqual([file.width, file.height], [1536, 2048], "at twice the design size");
    await sleep(200);
    assert.deepEqual(linesFrom(from, "Camera: "), [`Camera: the photo was kept: shared as ${file.name}`]);
    assert.equal((await page.evaluate(() => window.vexorial.downloads.length)), 0, "no download as well");
});

test("where it cannot, the photo is offered as a download", async () => {
    const downloads = browser.downloads;
    await page.evaluate(() => {
        Object.defineProperty(navigator, "canShare", { value: undefined, configurable: true });
        Object.defineProperty(navigator, "share", { value: undefined, configurable: true });
    });
    const from = page.lines.length;
    await tapDesign(page, ...CAMERA);
    await page.waitForFunction(() => window.vexorial.downloads.length > 0, { timeout: 20000 });
    const name = await page.evaluate(() => window.vexorial.downloads[0]);
    assert.match(name, /^Vexorial-look-\d{8}-\d{6}\.png$/);
    await sleep(200);
    assert.deepEqual(linesFrom(from, "Camera: "), [`Camera: the photo was kept: offered as the download ${name}`]);
    const file = path.join(downloads, name);
    for (let i = 0; i < 50 && !fs.existsSync(file); ++i) await sleep(100);
    const png = fs.readFileSync(file);
    assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47], "a PNG was downloaded");
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1536, 2048]);
});
