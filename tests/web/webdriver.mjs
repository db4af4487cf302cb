// A small client of classic WebDriver (W3C, JSON over HTTP), enough for the browser tests to drive
// WebKitGTK's MiniBrowser through WebKitWebDriver (Debian's webkit2gtk-driver). It starts the
// driver, opens one session and sends commands; nothing is downloaded.
import { spawn } from "node:child_process";

const kElement = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriverError extends Error {}

export class WebDriver {
    // Starts `binary` on `port` (through `spawn`, node's by default) and opens a session with
    // `capabilities`.
    static async start({ binary, port, capabilities, env, spawn: start = spawn }) {
        const child = start(binary, [`--port=${port}`], { env });
        const driver = new WebDriver(child, `http://127.0.0.1:${port}`);
        const until = Date.now() + 10000;
        for (;;) {
            try {
                if ((await driver.send("GET", "/status")).ready !== false) break;
            } catch (e) {
                if (Date.now() > until || child.exitCode !== null) {
                    driver.end();
                    throw new WebDriverError(`${binary} did not answer on port ${port}: ${e.message}`);
                }
            }
            await new Promise((r) => setTimeout(r, 100));
        }
        try {
            const session = await driver.send("POST", "/session", { capabilities: { alwaysMatch: capabilities } });
            driver.session = `/session/${session.sessionId}`;
            driver.capabilities = session.capabilities;
        } catch (e) {
            driver.end();
            throw e;
        }
        return driver;
    }

    constructor(child, base) {
        this.child = child;
        this.base = base;
        this.session = "";
    }
    end() {
        if (this.child.end) this.child.end();
        else this.child.kill();
    }

    // One command; answers its value or throws the driver's error.
    async send(method, path, body) {
        const response = await fetch(this.base + path, {
            method,
            headers: { "content-type": "application/json; charset=utf-8" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const reply = await response.json();
        if (!response.ok || (reply.value && reply.value.error))
            throw new WebDriverError(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`);
        return reply.value;
    }
    command(method, path, body) {
        return this.send(method, this.session + path, body);
    }

    // A function's source run in the page with JSON arguments; a promise it returns is awaited.
    // Errors come back as the page's message.
    async call(source, args = []) {
        const script = `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${source}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                .then((value) => done({ value }), (e) => done({ error: String(e && e.stack || e) }));`;
        const r = await this.command("POST", "/execute/async", { script, args });
        if (r && "error" in r) throw new WebDriverError(`in the page: ${r.error}`);
        return r?.value;
    }

    navigate(url) {
        return this.command("POST", "/url", { url });
    }
    refresh() {
        return this.command("POST", "/refresh", {});
    }
    url() {
        return this.command("GET", "/url");
    }
    setTimeouts(timeouts) {
        return this.command("POST", "/timeouts", timeouts);
    }
    windowRect(rect) {
        return rect ? this.command("POST", "/window/rect", rect) : this.command("GET", "/window/rect");
    }
    minimize() {
        return this.command("POST", "/window/minimize", {});
    }
    window() {
        return this.command("GET", "/window");
    }
    switchTo(handle) {
        return this.command("POST", "/window", { handle });
    }
    async newWindow() {
        return (await this.command("POST", "/window/new", { type: "window" })).handle;
    }
    closeWindow() {
        return this.command("DELETE", "/window");
    }
    actions(actions) {
        return this.command("POST", "/actions", { actions });
    }
    releaseActions() {
        return this.command("DELETE", "/actions");
    }
    // PNG bytes of the element `selector` finds, as drawn on the screen.
    async elementPng(selector) {
        const element = await this.command("POST", "/element", { using: "css selector", value: selector });
        return Buffer.from(await this.command("GET", `/element/${element[kElement]}/screenshot`), "base64");
    }

    async quit() {
        try {
            if (this.session) await this.command("DELETE", "");
        } catch {
            // the browser is gone already
        }
        this.session = "";
        this.end();
    }
}
