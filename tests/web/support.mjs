// What every browser test shares: the bundle served by the same small static server ./run --web
// uses (webfsd), Debian's Chromium started headless through puppeteer-core, a phone to open the
// page on, and the native programs the browser's results are held against.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import puppeteer from "puppeteer-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = process.env.VX_WEB_SITE || path.join(root, "build-web", "site");
export const nativeBuild = process.env.VX_NATIVE_BUILD || path.join(root, "build-asan");
export const headless = path.join(nativeBuild, "hosts", "headless", "vexorial-headless");

// A phone: 390 x 844 CSS pixels at twice the density, touch only.
export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.on("error", reject);
        s.listen(0, "127.0.0.1", () => {
            const { port } = s.address();
            s.close(() => resolve(port));
        });
    });
}

async function waitForPort(port, ms) {
    const until = Date.now() + ms;
    for (;;) {
        const ok = await new Promise((resolve) => {
            const c = net.connect(port, "127.0.0.1", () => (c.end(), resolve(true)));
            c.on("error", () => resolve(false));
        });
        if (ok) return;
        if (Date.now() > until) throw new Error(`nothing listens on ${port}`);
        await new Promise((r) => setTimeout(r, 50));
    }
}

export async function serve(dir = site) {
    if (!fs.existsSync(path.join(dir, "index.html"))) throw new Error(`no bundle at ${dir}: run hosts/web/build`);
    const port = await freePort();
    const server = spawn("webfsd", ["-F", "-4", "-i", "127.0.0.1", "-p", String(port), "-r", dir, "-f", "index.html", "-j"],
                         { stdio: "ignore" });
    await waitForPort(port, 5000);
    return { url: `http://127.0.0.1:${port}/`, close: () => server.kill() };
}

export async function launch(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-chromium-"));
    const args = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
        "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
        "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
        "--disable-backgrounding-occluded-windows", ...extraArgs,
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    // Headless through our own flag, so the browser starts with exactly the flags above.
    const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: false, args,
                                             defaultViewport: null, protocolTimeout: 600000 });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// A page with the console collected into `page.lines`; `beforeLoad` runs in every document it
// loads before the page's own scripts.
export async function open(browser, url, viewport = phone, { beforeLoad = null } = {}) {
    const page = await browser.newPage();
    page.lines = [];
    page.on("console", (m) => page.lines.push(m.text()));
    page.on("pageerror", (e) => page.lines.push(`pageerror: ${e.message}`));
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.setViewport(viewport);
    await page.goto(url);
    return page;
}

// The headless driver's JSON lines for a script, natively (resolves when it has run).
export function runNative(script, args = []) {
    return new Promise((resolve, reject) => {
        const child = spawn(headless, ["--script", "-", ...args],
                            { env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" }, stdio: ["pipe", "pipe", "inherit"] });
        const chunks = [];
        child.stdout.on("data", (c) => chunks.push(c));
        child.on("error", reject);
        child.on("close", (code) => code === 0 ? resolve(Buffer.concat(chunks).toString().split("\n").filter(Boolean))
                                                 : reject(new Error(`vexorial-headless exited with ${code}`)));
        child.stdin.end(script);
    });
}

// The e2e plays' scripts, from the same code the native tests take them from.
export function playScript(name) {
    const tool = process.env.VX_PLAY_SCRIPTS || path.join(nativeBuild, "tests", "web", "web_play_scripts");
    return execFileSync(tool, [name], { maxBuffer: 1 << 26 }).toString();
}

// The test page: the headless driver in the browser, in a freshly loaded page (the game's globals
// live as long as the page, as they live as long as the native driver's process).
export async function runInBrowser(page, script, options) {
    await page.reload();
    return page.evaluate((s, o) => window.vexorial.run(s, o), script, options);
}

// Design point (768 x 1024, origin bottom-left) to the page's CSS pixel on the canvas.
export async function screenPoint(page, x, y) {
    const r = await page.evaluate(() => {
        const b = document.getElementById("game").getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height };
    });
    return [r.left + (x / 768) * r.width, r.top + ((1024 - y) / 1024) * r.height];
}

export async function tapDesign(page, x, y) {
    const [sx, sy] = await screenPoint(page, x, y);
    await page.touchscreen.touchStart(sx, sy);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await page.touchscreen.touchEnd();
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function findNamed(node, name) {
    if (!node) return null;
    if (node.name === name) return node;
    for (const c of node.children || []) {
        const f = findNamed(c, name);
        if (f) return f;
    }
    return null;
}

// The game class of the running scene's layer, from a dump.
export function sceneClass(state) {
    return (state.scene.children || []).find((c) => c.class)?.class ?? null;
}
