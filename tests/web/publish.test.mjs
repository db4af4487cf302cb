// The published site (hosts/web/publish, what ./run --web --out DIR writes) below a sub-path of a
// static host: it plays from http://host/vexorial/, its manifest and service worker keep to that
// path, the server sends the precompressed forms with Content-Encoding, and nothing outside the
// site can be read through it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { launch, open, root, serve, site, tapDesign } from "./support.mjs";

let dir, server, browser, page;

before(async () => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-published-"));
    execFileSync(path.join(root, "hosts", "web", "publish"), [site, path.join(dir, "site")]);
    fs.writeFileSync(path.join(dir, "secret.txt"), "outside the site\n");
    server = await serve(path.join(dir, "site"), "/vexorial/");
    browser = await launch();
});

after(async () => {
    await browser?.close();
    server?.close();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

function get(url, headers = {}) {
    return new Promise((resolve, reject) => {
        http.get(url, { headers }, (res) => {
            const chunks = [];
            res.on("data", (c) => chunks.push(c));
            res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
        }).on("error", reject);
    });
}

test("below /vexorial/ the page plays, its manifest and service worker keep to the path", async () => {
    page = await open(browser, `${server.url}?hints=0`);
    await page.evaluate(() => window.vexorial.ready);
    await tapDesign(page, 398, 177); // splash: play
    await page.waitForFunction(() => window.vexorial.scene === "HomeScreen", { timeout: 20000 });
    const where = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const manifest = await (await fetch(link.href)).json();
        const registration = await navigator.serviceWorker.ready;
        return { start: new URL(manifest.start_url, link.href).href, scope: new URL(manifest.scope, link.href).href,
                 worker: registration.scope };
    });
    assert.deepEqual(where, { start: server.url, scope: server.url, worker: server.url });
    assert.ok(!page.lines.some((l) => l.includes("FileSystem") && l.includes("not found")), page.lines.join("\n"));
});

test("the server sends brotli or gzip where asked, and nothing outside the site", async () => {
    const wasm = JSON.parse(fs.readFileSync(path.join(dir, "site", "index.html"), "utf8")
        .match(/window\.vexorialBuild = (.*);<\/script>/)[1]).wasm;
    const br = await get(`${server.url}${wasm}`, { "Accept-Encoding": "gzip, deflate, br" });
    assert.equal(br.headers["content-encoding"], "br");
    assert.equal(br.headers["cache-control"], "public, max-age=31536000, immutable");
    assert.equal(br.body.length, fs.statSync(path.join(dir, "site", `${wasm}.br`)).size);
    const gz = await get(`${server.url}${wasm}`, { "Accept-Encoding": "gzip" });
    assert.equal(gz.headers["content-encoding"], "gzip");
    const plain = await get(`${server.url}${wasm}`);
    assert.equal(plain.headers["content-encoding"], undefined);
    assert.equal(plain.body.length, fs.statSync(path.join(dir, "site", wasm)).size);
    assert.equal(br.headers.vary, "Accept-Encoding");
    const index = await get(server.url, { "Accept-Encoding": "br" });
    assert.equal(index.headers["cache-control"], "no-cache");
    const origin = server.url.replace("/vexorial/", "");
    for (const bad of ["/vexorial/../secret.txt", "/vexorial/%2e%2e/secret.txt", "/vexorial/..%2fsecret.txt",
                       "/secret.txt", "/vexorial/.%2e/secret.txt", "/vexorial/data/..%5c..%5csecret.txt"])
        assert.equal((await get(`${origin}${bad}`)).status, 404, bad);
});
