// A new build never mixes with the old one in a page: build A visited (its service worker keeps
// it), build B put on the server, the game opened again while B's worker installs: that page is
// all A's; B is taken at the next launch, all B's, and A's cache goes once B's is complete.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { engine, engineName, launch, nativeBuild, open, root, serve, site } from "./support.mjs";

// WebKitGTK's pages are served from a copy of the site made as the server starts (with the hook
// that keeps their console), so a build put on the server later never reaches them.
const skip = engine === "webkit" ? `${engineName}: its copy of the site is fixed when the server starts` : false;

let dir, live, server, browser;
const builds = {};

// The files a build's page reads: every name in its site, and its version.
function filesOf(siteDir) {
    const names = new Set(fs.readdirSync(siteDir, { recursive: true }).filter((f) => !/\.(gz|br)$/.test(f)));
    const html = fs.readFileSync(path.join(siteDir, "index.html"), "utf8");
    return { names, version: JSON.parse(html.match(/window\.vexorialBuild = (.*);<\/script>/)[1]).version };
}

function putOnServer(siteDir) {
    fs.rmSync(live, { recursive: true, force: true });
    execFileSync(path.join(root, "hosts", "web", "publish"), [siteDir, live]);
}

before(async () => {
    if (skip) return;
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-updates-"));
    live = path.join(dir, "live");
    // Build B: the same game with another play button on the splash (other bytes in its first pack).
    const art = path.join(dir, "art");
    fs.mkdirSync(art);
    fs.copyFileSync(path.join(nativeBuild, "assets", "pack", "more.png"), path.join(art, "play_portrait.png"));
    const web = path.join(root, "build-web");
    execFileSync(process.execPath, [path.join(root, "hosts", "web", "tools", "bundle.mjs"), "--engine", path.join(web, "wasm"),
        "--pack", path.join(nativeBuild, "assets", "pack"), "--art", art, "--first", "play_portrait.png,splash_veltrano_portarit.png",
        "--scenes", path.join(web, "files-by-scene.json"), "--cache", path.join(web, "png-cache"), "--out", path.join(dir, "b")],
        { stdio: "ignore" });
    builds.A = filesOf(site);
    builds.B = filesOf(path.join(dir, "b"));
    assert.notEqual(builds.A.version, builds.B.version);
    putOnServer(site);
    server = await serve(live);
    browser = await launch();
});

after(async () => {
    await browser?.close();
    server?.close();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// Opens the game in a new tab and notes every file it got (the page's resource timing: its own
// requests, whether the worker or the network answered them).
async function visit() {
    const page = await open(browser, `${server.url}?hints=0`);
    await page.waitForFunction(() => window.vexorial?.ready && true);
    await page.evaluate(() => window.vexorial.ready);
    page.version = await page.evaluate(() => window.vexorialBuild.version);
    const origin = new URL(server.url).origin;
    page.got = await page.evaluate((o) => [location.href, ...performance.getEntriesByType("resource").map((e) => e.name)]
        .filter((u) => u.startsWith(o)).map((u) => new URL(u).pathname.slice(1)), origin);
    return page;
}

function assertAllOf(page, build) {
    assert.equal(page.version, builds[build].version, `the page is build ${build}`);
    const stranger = page.got.filter((f) => f !== "" && f !== "sw.js" && !builds[build].names.has(f));
    assert.deepEqual(stranger, [], `every file the page read is build ${build}'s`);
    assert.ok(page.got.some((f) => f.endsWith(".pack")), "the page read its packs");
}

test("a page opened while a new build installs is all the old build; the next launch all the new", { skip }, async () => {
    const first = await visit();
    assertAllOf(first, "A");
    await first.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    });
    await first.close();

    putOnServer(path.join(dir, "b"));
    const during = await visit();
    assertAllOf(during, "A");
    // B's worker installs beside it (the browser looks for a new worker as the page opens; asked
    // again here, so a check it skipped cannot leave the test waiting) and waits while a page of A
    // is open.
    await during.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    await during.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting, { timeout: 120000 });
    const cachesDuring = await during.evaluate(() => caches.keys());
    assert.deepEqual(cachesDuring.sort(), [`vexorial-${builds.A.version}`, `vexorial-${builds.B.version}`].sort(), "both builds kept while one installs");
    await during.close();

    const next = await visit();
    assertAllOf(next, "B");
    assert.deepEqual(await next.evaluate(() => caches.keys()), [`vexorial-${builds.B.version}`], "A's cache is gone");
    await next.close();
});
