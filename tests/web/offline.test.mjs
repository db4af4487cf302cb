// Kept like an app: the web app manifest names the game, its icon, portrait and full screen; after
// a first visit the service worker has the whole bundle, so with the server gone and the network
// off the page still opens and plays.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { decodePng } from "../../hosts/web/tools/png.mjs";
import { cannot, launch, open, serve, sleep, tapDesign } from "./support.mjs";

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

test("the manifest names the game, its icons (a maskable one too), portrait and full screen", async () => {
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        return (await fetch(link.href)).json();
    });
    assert.equal(manifest.name, "Vexorial");
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "portrait");
    assert.deepEqual(manifest.icons.map((i) => [i.sizes, i.purpose ?? "any"]),
                     [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]]);
    assert.equal(manifest.start_url, "./");
    assert.equal(manifest.scope, "./");
    assert.equal(manifest.theme_color, await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content));
    const touchIcon = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]').getAttribute("href"));
    for (const icon of [...manifest.icons, { src: touchIcon, sizes: "180x180" }]) {
        const bytes = await page.evaluate(async (src) => Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer())), icon.src);
        const png = decodePng(Buffer.from(bytes));
        assert.equal(`${png.width}x${png.height}`, icon.sizes);
        const centre = (png.height / 2) * png.width * 4 + (png.width / 2) * 4;
        assert.equal(png.rgba[centre + 3], 255, "the icon is opaque in the middle");
        if (icon.purpose === "maskable") assert.equal(png.rgba[3], 255, "a maskable icon fills its square");
    }
});

test("after the first visit the game opens and plays with no network", async () => {
    await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
        return registration.active.state;
    });
    server.close();
    await sleep(200);
    // With the server gone nothing answers on its port; the network is switched off too where the
    // engine can.
    if (cannot("offline switch")) console.log(cannot("offline switch"));
    else await page.setOfflineMode(true);
    const from = page.lines.length;
    await page.reload();
    await page.evaluate(() => window.vexorial.ready);
    await page.evaluate(() => window.vexorial.firstFrame);
    await tapDesign(page, 398, 177); // splash: play
    await page.waitForFunction(() => window.vexorial.scene === "HomeScreen", { timeout: 10000 });
    const lines = page.lines.slice(from);
    assert.ok(!lines.some((l) => l.includes("not found") && l.includes("FileSystem")), lines.join("\n"));
    assert.ok(!lines.some((l) => l.startsWith("Page: the game could not start")), lines.join("\n"));
});
