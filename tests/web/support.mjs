// What every browser test shares: the bundle served by the same small static server ./run --web
// uses (hosts/web/tools/serve.mjs), a browser engine to open it in, a phone to open the page on, and the native
// programs the browser's results are held against.
//
// The engine is VX_WEB_ENGINE (tests/web/CMakeLists.txt runs every test file in each):
//   chromium  Debian's Chromium, headless, through puppeteer-core over CDP (the default)
//   firefox   Firefox ESR through puppeteer-core over WebDriver BiDi, on an X display of its own
//             (Xvfb: Firefox draws WebGL only on a display)
//   webkit    WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver, webdriver.mjs),
//             on an X display of its own at twice the density (GDK_SCALE=2)
// Each browser gets a PulseAudio null sink of its own for a sound card. A page answers the same
// few calls in every engine (puppeteer's names: evaluate, waitForFunction, goto, reload,
// setViewport, touchscreen, mouse, screenshot, bringToFront, close, url, and `lines`, the console:
// in WebKitGTK what the page logged up to the last of those calls); what an engine cannot do here
// is named by cannot(), so a case that needs it is skipped and says why.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import puppeteer from "puppeteer-core";

import { decodePng, encodePng } from "../../hosts/web/tools/png.mjs";
import { WebDriver } from "./webdriver.mjs";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = process.env.VX_WEB_SITE || path.join(root, "build-web", "site");
export const nativeBuild = process.env.VX_NATIVE_BUILD || path.join(root, "build-asan");
export const headless = path.join(nativeBuild, "hosts", "headless", "vexorial-headless");

export const engine = process.env.VX_WEB_ENGINE || "chromium";
export const engineName = { chromium: "Chromium", firefox: "Firefox ESR", webkit: "WebKitGTK" }[engine];
if (!engineName) throw new Error(`VX_WEB_ENGINE is "${engine}": chromium, firefox or webkit`);
const miniBrowser = () => ["4.1", "4.0", "6.0"].map((v) => `/usr/lib/x86_64-linux-gnu/webkit2gtk-${v}/MiniBrowser`)
    .find((f) => fs.existsSync(f)) || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// What an engine cannot do here, by what a case needs: the reason, or false where it can. Use as
// test(name, { skip: cannot("...") }, ...), so a skipped case says why.
const limits = {
    "cdp": { firefox: "Chrome DevTools Protocol only in Chromium", webkit: "Chrome DevTools Protocol only in Chromium" },
    "offline switch": { webkit: "WebKitWebDriver has no network switch (the server is closed all the same)" },
};
export function cannot(need) {
    if (!limits[need]) throw new Error(`no such need "${need}"`);
    return limits[need][engine] ? `${engineName}: ${limits[need][engine]}` : false;
}
// How touches reach the page in this engine, for the tests' output.
export const touchPath = {
    chromium: "touch events (CDP's touch emulation)",
    firefox: "touch events (WebDriver BiDi touch actions; dom.w3c_touch_events.enabled)",
    webkit: "mouse events, the page's touch 0: WebKitGTK's WebDriver turns touch actions into a mouse and " +
        "its pages can make no Touch",
}[engine];

// A phone: 390 x 844 CSS pixels at twice the density, touch only. (MiniBrowser's window is at
// least 447 CSS pixels wide: WebKitGTK's phone is 447 x 596, the same 3:4 game at 2x.)
export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// A helper process that ends with this one, however this one ends (a test killed at its timeout
// included): a shell holds it and ends it once this process's end of the shell's input closes.
// stdio[0] is that pipe; the rest is as given. end() ends the helper.
function spawnHelper(command, args, { stdio = [], env } = {}) {
    const hold = '"$@" </dev/null & child=$!; read _; kill $child 2>/dev/null; wait $child';
    const shell = spawn("sh", ["-c", hold, "sh", command, ...args],
                        { env, stdio: ["pipe", ...(stdio.length ? stdio.slice(1) : ["ignore", "ignore"])] });
    shell.end = () => shell.stdin.end();
    return shell;
}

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

async function waitFor(what, check, ms) {
    const until = Date.now() + ms;
    while (!(await check())) {
        if (Date.now() > until) throw new Error(`${what} after ${ms} ms`);
        await sleep(50);
    }
}

function waitForPort(port, ms) {
    return waitFor(`nothing listens on ${port}`, () => new Promise((resolve) => {
        const c = net.connect(port, "127.0.0.1", () => (c.end(), resolve(true)));
        c.on("error", () => resolve(false));
    }), ms);
}

// WebDriver classic has no way to run a script before a page's own: in WebKitGTK the site is served
// from a copy of links whose index.html has one inline script first (kept offline with the page).
// It keeps the console's lines for the test to read (across reloads, in sessionStorage) and runs
// the source a test left in sessionStorage under "vx-before-load".
const kPreload = `<script>(() => {
    const kept = sessionStorage.getItem("vx-lines");
    const lines = kept ? JSON.parse(kept) : [];
    sessionStorage.removeItem("vx-lines");
    for (const level of ["log", "info", "warn", "error", "debug"]) {
        const original = console[level].bind(console);
        console[level] = (...args) => {
            lines.push(args.map((a) => (typeof a === "string" ? a : String(a))).join(" "));
            original(...args);
        };
    }
    window.addEventListener("error", (e) => lines.push("pageerror: " + e.message));
    window.addEventListener("pagehide", () => sessionStorage.setItem("vx-lines", JSON.stringify(lines)));
    window.__vxLines = () => lines.splice(0);
    const before = sessionStorage.getItem("vx-before-load");
    if (before) (0, eval)(before);
})();</script>`;

function preloadedCopy(dir) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "vexorial-site-"));
    for (const entry of fs.readdirSync(dir, { recursive: true })) {
        const from = path.join(dir, entry), to = path.join(copy, entry);
        if (fs.statSync(from).isDirectory()) {
            fs.mkdirSync(to, { recursive: true });
        } else if (/^index\.html\.(gz|br)$/.test(path.basename(entry))) {
            continue; // the copy's index.html is another
        } else if (path.basename(entry) === "index.html") {
            const html = fs.readFileSync(from, "utf8");
            const at = html.indexOf("<script");
            fs.writeFileSync(to, at < 0 ? html + kPreload : html.slice(0, at) + kPreload + html.slice(at));
        } else {
            fs.copyFileSync(from, to); // the server serves nothing that leads out of its folder
        }
    }
    fs.writeFileSync(path.join(copy, "vx-blank.html"), "<!doctype html><title>blank</title>\n");
    return copy;
}

// The site served at http://127.0.0.1:PORT/BASE (BASE "/" or a sub-path such as "/vexorial/").
export async function serve(dir = site, base = "/") {
    if (!fs.existsSync(path.join(dir, "index.html"))) throw new Error(`no bundle at ${dir}: run hosts/web/build`);
    const served = engine === "webkit" ? preloadedCopy(dir) : dir;
    const port = await freePort();
    const server = spawnHelper(process.execPath, [path.join(root, "hosts", "web", "tools", "serve.mjs"), "--root", served,
                                                  "--port", String(port), "--base", base]);
    await waitForPort(port, 5000);
    return {
        url: `http://127.0.0.1:${port}${base}`,
        close: () => {
            server.end();
            if (served !== dir) fs.rmSync(served, { recursive: true, force: true });
        },
    };
}

// --- What a browser runs on: an X display and a sound card of its own

function startDisplay() {
    return new Promise((resolve, reject) => {
        // Large enough for a phone at twice the density; -displayfd picks a free display number.
        const x = spawnHelper("Xvfb", ["-displayfd", "3", "-screen", "0", "2400x2400x24", "-nolisten", "tcp"],
                              { stdio: ["pipe", "ignore", "ignore", "pipe"] });
        let text = "";
        x.stdio[3].on("data", (d) => {
            text += d;
            if (text.includes("\n")) resolve({ display: `:${text.trim()}`, close: () => x.end() });
        });
        x.on("error", reject);
        x.on("exit", (code) => reject(new Error(`Xvfb exited with ${code} (scripts/install-deps test installs it)`)));
    });
}

async function startSoundCard(dir) {
    const socket = path.join(dir, "pulse-native");
    const args = ["--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no", "-n",
                  "--load=module-null-sink sink_name=vexorial",
                  `--load=module-native-protocol-unix auth-anonymous=1 socket=${socket}`];
    const env = { ...process.env, HOME: dir, XDG_RUNTIME_DIR: dir, PULSE_RUNTIME_PATH: path.join(dir, "pulse") };
    const pulse = spawnHelper("pulseaudio", args, { env });
    try {
        await waitFor("PulseAudio made no socket (scripts/install-deps test installs it)", () => fs.existsSync(socket), 10000);
    } catch (e) {
        pulse.end();
        throw e;
    }
    return { server: `unix:${socket}`, close: () => pulse.end() };
}

// --- Browsers

// The browser of this run's engine. `downloads` is the folder its downloads land in.
export async function launch(extraArgs = []) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), `vexorial-${engine}-`));
    const downloads = path.join(home, "downloads");
    fs.mkdirSync(downloads);
    const helpers = [];
    const cleanUp = () => {
        for (const h of helpers.reverse()) h.close();
        fs.rmSync(home, { recursive: true, force: true });
    };
    try {
        const sound = await startSoundCard(home);
        helpers.push(sound);
        const env = { ...process.env, PULSE_SERVER: sound.server, HOME: home };
        if (engine !== "chromium") {
            const x = await startDisplay();
            helpers.push(x);
            env.DISPLAY = x.display;
        }
        let browser;
        if (engine === "webkit") {
            browser = await WebKitBrowser.launch(env, home);
        } else {
            browser = engine === "chromium" ? await launchChromium(env, home, extraArgs)
                                            : await launchFirefox(env, home, downloads, extraArgs);
            browser.engine = engine;
        }
        const close = browser.close.bind(browser);
        browser.close = async () => {
            try {
                await close();
            } finally {
                cleanUp();
            }
        };
        browser.downloads = engine === "webkit" ? home : downloads;
        if (engine === "chromium") {
            const cdp = await browser.target().createCDPSession();
            await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
        }
        return browser;
    } catch (e) {
        cleanUp();
        throw e;
    }
}

function launchChromium(env, home, extraArgs) {
    const args = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", `--user-data-dir=${path.join(home, "profile")}`,
        "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
        "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
        "--disable-backgrounding-occluded-windows", ...extraArgs,
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    // Headless through our own flag, so the browser starts with exactly the flags above.
    return puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: false, args, env,
                              defaultViewport: null, protocolTimeout: 900000 });
}

function launchFirefox(env, home, downloads, extraArgs) {
    return puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: false, env, args: extraArgs,
        userDataDir: path.join(home, "profile"), defaultViewport: null, protocolTimeout: 900000,
        extraPrefsFirefox: {
            "dom.w3c_touch_events.enabled": 1, // touch events on a desktop without a touchscreen
            "media.autoplay.default": 0, // sound allowed, as Chromium's --autoplay-policy
            "media.autoplay.blocking_policy": 0,
            "browser.download.folderList": 2,
            "browser.download.dir": downloads,
            "browser.download.useDownloadDir": true,
            "browser.download.always_ask_before_handling_new_types": false,
            "browser.helperApps.neverAsk.saveToDisk": "image/png",
            "browser.download.alwaysOpenPanel": false,
        },
    });
}

// A page with the console collected into `page.lines`; `beforeLoad` runs in every document it
// loads before the page's own scripts.
export async function open(browser, url, viewport = phone, { beforeLoad = null } = {}) {
    const page = await browser.newPage();
    if (engine === "webkit") {
        await page.setViewport(viewport);
        await page.beforeLoad(beforeLoad, url);
        await page.goto(url);
        return page;
    }
    page.lines = [];
    page.on("console", (m) => page.lines.push(m.text()));
    page.on("pageerror", (e) => page.lines.push(`pageerror: ${e.message}`));
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.setViewport(viewport);
    await page.goto(url);
    return page;
}

// The page hidden, as a phone's home button hides it: another tab in front (puppeteer's engines),
// the window minimized (WebKitGTK). Answers how to show it again.
export async function hide(browser, page) {
    if (engine === "webkit") {
        await page.minimize();
        return () => page.restore();
    }
    const other = await browser.newPage();
    await other.bringToFront();
    return async () => {
        await page.bringToFront();
        await other.close();
    };
}

// --- WebKitGTK through classic WebDriver: one session, a window per page, the same calls as a
// puppeteer page.

class WebKitBrowser {
    static async launch(env, home) {
        const driver = await WebDriver.start({
            binary: "WebKitWebDriver", port: await freePort(), spawn: spawnHelper,
            // Twice the density; drawn without DMA-BUF, which an X server without a GPU only slows.
            env: { ...env, GDK_SCALE: "2", WEBKIT_DISABLE_DMABUF_RENDERER: "1" },
            capabilities: { browserName: "MiniBrowser",
                            "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation", "--autoplay-policy=allow"] } },
        });
        await driver.setTimeouts({ script: 900000, pageLoad: 120000 });
        return new WebKitBrowser(driver, await driver.window());
    }
    constructor(driver, firstWindow) {
        this.engine = "webkit";
        this.driver = driver;
        this.spare = firstWindow; // the session's own window, until a page takes it
        this.current = firstWindow;
    }
    async newPage() {
        let handle = this.spare;
        this.spare = null;
        if (!handle) handle = await this.driver.newWindow();
        return new WebKitPage(this, handle);
    }
    // Every command goes to the window of the page that sends it.
    async use(handle) {
        if (this.current !== handle) await this.driver.switchTo(handle);
        this.current = handle;
        return this.driver;
    }
    close() {
        return this.driver.quit();
    }
}

class WebKitPage {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.lines = [];
        this.size = { width: 800, height: 600 };
        this.pointer = null;
        const self = this;
        this.touchscreen = {
            touchStart: (x, y) => self.pointerActions("touch", [self.move(x, y), { type: "pointerDown", button: 0 }]),
            touchMove: (x, y) => self.pointerActions("touch", [self.move(x, y)]),
            touchEnd: () => self.pointerActions("touch", [{ type: "pointerUp", button: 0 }]),
        };
        this.mouse = {
            click: (x, y) => self.pointerActions("mouse", [self.move(x, y), { type: "pointerDown", button: 0 },
                                                           { type: "pointerUp", button: 0 }]),
        };
    }
    driver() {
        return this.browser.use(this.handle);
    }
    async drain() {
        const d = await this.driver();
        try {
            this.lines.push(...((await d.call(() => (window.__vxLines ? window.__vxLines() : []))) || []));
        } catch {
            // between documents
        }
    }
    async evaluate(fn, ...args) {
        const d = await this.driver();
        const source = typeof fn === "function" ? fn.toString() : `() => (${fn})`;
        let r;
        try {
            r = await d.call(`async (...args) => {
                const value = await (${source})(...args);
                return { value, lines: window.__vxLines ? window.__vxLines() : [] };
            }`, args);
        } catch (e) {
            await this.drain();
            throw e;
        }
        this.lines.push(...r.lines);
        return r.value ?? undefined;
    }
    async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}, ...args) {
        const until = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(fn, ...args);
            if (value) return value;
            if (Date.now() > until) throw new Error(`waitForFunction: not true within ${timeout} ms: ${fn}`);
            await sleep(polling);
        }
    }
    // Leaves `source` in the tab's sessionStorage, from a blank page of the site, for the preload.
    async beforeLoad(fn, url) {
        if (!fn) return;
        const d = await this.driver();
        await d.navigate(new URL("vx-blank.html", url).href);
        await d.call((s) => sessionStorage.setItem("vx-before-load", s), [`(${fn.toString()})()`]);
    }
    async goto(url) {
        await this.drain();
        const d = await this.driver();
        await d.navigate(url);
        // WebKitWebDriver can answer while a busy page (the game, which the site's worker also
        // answers vx-blank.html with) is still the one shown: a call then lands in the page going.
        for (let i = 0; i < 200; ++i) {
            if ((await d.call(() => location.href).catch(() => "")) === new URL(url).href) break;
            await sleep(50);
        }
    }
    async reload() {
        await this.drain();
        await (await this.driver()).refresh();
    }
    async url() {
        await this.drain();
        return (await this.driver()).url();
    }
    // The window made as large as the page's viewport should be (at least 447 CSS pixels wide).
    async setViewport({ width, height }) {
        this.size = { width, height };
        const d = await this.driver();
        if (width < 447) height = Math.round((447 * 4) / 3);
        const rect = await d.windowRect();
        const inner = await d.call(() => [innerWidth, innerHeight]);
        await d.windowRect({ width: Math.max(width, 447) + rect.width - inner[0], height: height + rect.height - inner[1] });
    }
    move(x, y) {
        return { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 };
    }
    async pointerActions(type, actions) {
        const d = await this.driver();
        await d.actions([{ type: "pointer", id: type === "touch" ? "finger" : "mouse", parameters: { pointerType: type }, actions }]);
    }
    // PNG of the viewport, or of `clip` (CSS pixels) at the screen's density.
    async screenshot({ clip } = {}) {
        const png = await (await this.driver()).command("GET", "/screenshot");
        const full = Buffer.from(png, "base64");
        if (!clip) return full;
        const picture = decodePng(full);
        const scale = picture.width / (await this.evaluate(() => innerWidth));
        const [x0, y0] = [Math.round(clip.x * scale), Math.round(clip.y * scale)];
        const [w, h] = [Math.round(clip.width * scale), Math.round(clip.height * scale)];
        const out = { width: w, height: h, rgba: Buffer.alloc(w * h * 4) };
        for (let y = 0; y < h; ++y)
            picture.rgba.copy(out.rgba, y * w * 4, ((y0 + y) * picture.width + x0) * 4, ((y0 + y) * picture.width + x0 + w) * 4);
        return encodePng(out);
    }
    async minimize() {
        await (await this.driver()).minimize();
    }
    async restore() {
        await this.setViewport(this.size);
    }
    async bringToFront() {
        await this.driver();
    }
    async close() {
        const d = await this.driver();
        await d.closeWindow();
        this.browser.current = null;
        const [left] = await d.command("GET", "/window/handles");
        if (left) await this.browser.use(left);
    }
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

// Taps the home screen's settings gear and returns the panel's item NAME once the panel has slid
// out: its items answer only then, and a loaded machine (two cores, three engines) draws the slide
// late, so the item is watched until it stands still for half a second of game time.
export async function unfoldPanel(page, name) {
    await tapDesign(page, 90, 970);
    const look = () =>
        page.evaluate((n) => {
            const find = (node) =>
                !node ? null : node.name === n ? node : (node.children || []).map(find).find(Boolean) || null;
            const item = find(window.vexorial.state().scene);
            return { frame: window.vexorial.stats().frame, item };
        }, name);
    let last = await look();
    for (const end = Date.now() + 20000; Date.now() < end; ) {
        await sleep(100);
        const now = await look();
        if (!now.item || !last.item || now.item.world.join() !== last.item.world.join()) last = now;
        else if (now.frame - last.frame >= 30) return now.item;
    }
    throw new Error(`the panel's ${name} did not come to rest`);
}

// The game class of the running scene's layer, from a dump.
export function sceneClass(state) {
    return (state.scene.children || []).find((c) => c.class)?.class ?? null;
}
