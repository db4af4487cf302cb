// The page around the game: loads the engine and the game's files, lays the canvas out in portrait
// (3:4, letterboxed), hands touches, visibility, back navigation and lost WebGL contexts to the
// engine, keeps settings in IndexedDB and offers the shared picture as a download, the camera's
// photos to the system's share sheet (or as downloads). Nothing else leaves the page: host calls
// only write console lines.
//
// window.vexorial is the page's face for a parent's console and for the tests:
//   ready, firstFrame          promises: all files in and sounds decoded; the first frame drawn
//   state(), stats()           the game's state as the headless driver's dump and stats print it
//   host(method, text)         a native call from the host (ScaleMyView 90, ...)
//   audioLevel()               loudness of what the page plays now
//   audioStats()               how it plays (AudioWorklet or ScriptProcessor), underruns so far
//   run(script, options)       on index.html?test only, once per page load: the headless driver on
//                              the script from a fresh launch; resolves to {exitCode, lines,
//                              screenshots}; options {noGl, seed, width, height, hints, files:
//                              {name: text}} (files searched before the game's own, as --assets;
//                              hints false as --hints off)
// index.html?hints=0 plays without the hand that shows what to touch next.
"use strict";

(() => {
    const testPage = new URLSearchParams(location.search).has("test");
    const hints = new URLSearchParams(location.search).get("hints") !== "0";
    const canvas = document.getElementById("game");
    const loading = document.getElementById("loading");
    const message = document.getElementById("message");
    let Module = null;
    let started = false;
    let ready = false;
    const queued = []; // touches that came before every file was in
    let printTarget = null;

    const deferred = () => {
        let resolve, reject;
        const promise = new Promise((a, b) => ((resolve = a), (reject = b)));
        return { promise, resolve, reject };
    };
    const readyDone = deferred();
    const firstFrameDone = deferred();

    function showMessage(text) {
        message.textContent = text;
        message.style.display = "block";
    }

    // --- Layout: the largest 3:4 portrait rectangle that fits, centred; the drawing buffer in
    // device pixels, so a 2x phone draws at its full sharpness.
    function layout() {
        const vw = window.innerWidth, vh = window.innerHeight;
        let w = vw, h = (vw * 4) / 3;
        if (h > vh) {
            h = vh;
            w = (vh * 3) / 4;
        }
        const left = (vw - w) / 2, top = (vh - h) / 2;
        Object.assign(canvas.style, { width: `${w}px`, height: `${h}px`, left: `${left}px`, top: `${top}px` });
        Object.assign(loading.style, { width: `${w * 0.5}px`, left: `${left + w * 0.25}px`, top: `${top + h - 18}px` });
        const dpr = window.devicePixelRatio || 1;
        const pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
        if (canvas.width !== pw || canvas.height !== ph) {
            canvas.width = pw;
            canvas.height = ph;
            if (started) Module._vx_resize(pw, ph);
        }
    }
    window.addEventListener("resize", layout);
    layout();

    // --- Files
    async function fetchPack(url, onProgress) {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`${url}: ${response.status}`);
        const total = Number(response.headers.get("Content-Length")) || 0;
        let bytes;
        if (response.body && total && onProgress) {
            bytes = new Uint8Array(total);
            let have = 0;
            const reader = response.body.getReader();
            for (;;) {
                const { done, value } = await reader.read();
                if (done) break;
                bytes.set(value, have);
                have += value.length;
                onProgress(have / total);
            }
        } else {
            bytes = new Uint8Array(await response.arrayBuffer());
        }
        const view = new DataView(bytes.buffer);
        const headerLength = view.getUint32(0, true);
        const header = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
        let at = 4 + headerLength;
        return header.files.map((f) => {
            const data = bytes.subarray(at, at + f.size);
            at += f.size;
            return { path: f.path, data };
        });
    }

    function writeFiles(files) {
        const FS = Module.FS;
        for (const f of files) {
            const dir = f.path.substring(0, f.path.lastIndexOf("/"));
            FS.mkdirTree(dir);
            FS.writeFile(f.path, f.data);
        }
    }

    // --- Settings in IndexedDB: the data folder is read back at start and written through after
    // every save (one write at a time; a save during a write is written after it).
    let syncing = false, syncAgain = false;
    function persist() {
        if (syncing) {
            syncAgain = true;
            return;
        }
        syncing = true;
        Module.FS.syncfs(false, (err) => {
            syncing = false;
            if (err) console.warn("Page: settings not stored:", err);
            window.vexorial.persisted += 1;
            if (syncAgain) {
                syncAgain = false;
                persist();
            }
        });
    }

    function mountData() {
        const FS = Module.FS;
        FS.mkdirTree("/data");
        FS.mount(Module.IDBFS || FS.filesystems.IDBFS, {}, "/data");
        return new Promise((resolve) =>
            FS.syncfs(true, (err) => {
                if (err) console.warn("Page: stored settings could not be read:", err);
                resolve();
            })
        );
    }

    // The camera's photo: the system's share sheet with the file where it takes files (phones offer
    // "save to Photos" there), otherwise a download. The game hears where it went, or why not.
    async function saveLook(name, bytes) {
        const answer = (method, text) => withStrings([method, text], (m, a) => Module._vx_host(m, a));
        const file = new File([bytes], name, { type: "image/png" });
        if (navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
            try {
                await navigator.share({ files: [file] });
                answer("lookSaved", "shared as " + name);
                return;
            } catch (e) {
                if (e && e.name === "AbortError") {
                    answer("lookNotSaved", "the share sheet was closed");
                    return;
                }
                console.warn("Page: the photo could not be shared (" + e + "); offering it as a download");
            }
        }
        download(name, bytes);
        answer("lookSaved", "offered as the download " + name);
    }

    function download(name, bytes) {
        const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
        const a = document.createElement("a");
        a.href = url;
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
        window.vexorial.downloads.push(name);
    }

    // --- Touch: every finger its own touch (ids from 1, the smallest free), the mouse is touch 0;
    // the page never scrolls or zooms.
    const fingers = new Map();
    let mouseDown = false;
    function toPixels(clientX, clientY) {
        const r = canvas.getBoundingClientRect();
        return [((clientX - r.left) * canvas.width) / r.width, ((clientY - r.top) * canvas.height) / r.height];
    }
    function send(phase, id, clientX, clientY) {
        const [x, y] = toPixels(clientX, clientY);
        if (!ready || !started) {
            if (!testPage) queued.push([phase, id, x, y]);
            return;
        }
        Module._vx_touch(phase, id, x, y);
    }
    function freeId() {
        const used = new Set(fingers.values());
        let id = 1;
        while (used.has(id)) ++id;
        return id;
    }
    function onTouch(phase) {
        return (e) => {
            e.preventDefault();
            vxAudio.unlock();
            for (const t of e.changedTouches) {
                let id = fingers.get(t.identifier);
                if (phase === 0) {
                    id = freeId();
                    fingers.set(t.identifier, id);
                }
                if (id === undefined) continue;
                send(phase, id, t.clientX, t.clientY);
                if (phase >= 2) fingers.delete(t.identifier);
            }
        };
    }
    const touchOptions = { passive: false };
    canvas.addEventListener("touchstart", onTouch(0), touchOptions);
    canvas.addEventListener("touchmove", onTouch(1), touchOptions);
    canvas.addEventListener("touchend", onTouch(2), touchOptions);
    canvas.addEventListener("touchcancel", onTouch(3), touchOptions);
    document.addEventListener("touchmove", (e) => e.preventDefault(), touchOptions);
    document.addEventListener("gesturestart", (e) => e.preventDefault());
    document.addEventListener("dblclick", (e) => e.preventDefault());
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("mousedown", (e) => {
        if (e.button !== 0 || mouseDown) return;
        mouseDown = true;
        vxAudio.unlock();
        send(0, 0, e.clientX, e.clientY);
    });
    window.addEventListener("mousemove", (e) => mouseDown && send(1, 0, e.clientX, e.clientY));
    window.addEventListener("mouseup", (e) => {
        if (e.button !== 0 || !mouseDown) return;
        mouseDown = false;
        send(2, 0, e.clientX, e.clientY);
    });
    window.addEventListener("keydown", (e) => e.key === "Escape" && started && Module._vx_back());

    // --- Lifecycle: a hidden page is the phone's background; the browser's back is the back key;
    // a lost WebGL context comes back through the renderer initialisation entry.
    function visibility() {
        if (!started) return;
        if (document.visibilityState !== "visible") {
            fingers.clear();
            mouseDown = false;
        }
        Module._vx_visibility(document.visibilityState === "visible" ? 1 : 0);
    }
    document.addEventListener("visibilitychange", visibility);
    canvas.addEventListener("webglcontextlost", (e) => {
        e.preventDefault(); // lets the browser give the context back
        console.log("Page: the WebGL context was lost");
    });
    canvas.addEventListener("webglcontextrestored", () => {
        console.log("Page: the WebGL context is back");
        if (started) Module._vx_context_restored();
    });
    window.addEventListener("popstate", () => {
        if (started) Module._vx_back();
        history.pushState({ vexorial: true }, ""); // keep one entry to come back to
    });

    const page = {
        event(name, detail) {
            if (name === "firstFrame") {
                window.vexorial.firstFrameTime = performance.now();
                console.log("Page: first frame drawn");
                firstFrameDone.resolve();
            } else if (name === "persist") {
                persist();
            } else if (name === "scene") {
                window.vexorial.scene = detail;
            }
        },
        download,
        saveLook,
    };

    function text(ptr) {
        return Module.UTF8ToString(ptr);
    }
    function withStrings(strings, call) {
        const ptrs = strings.map((s) => {
            const n = Module.lengthBytesUTF8(s) + 1;
            const p = Module._malloc(n);
            Module.stringToUTF8(s, p, n);
            return p;
        });
        try {
            return call(...ptrs);
        } finally {
            ptrs.forEach((p) => Module._free(p));
        }
    }

    window.vexorial = {
        ready: readyDone.promise,
        firstFrame: firstFrameDone.promise,
        firstFrameTime: 0,
        persisted: 0,
        downloads: [],
        scene: "",
        testPage,
        state: () => JSON.parse(text(Module._vx_dump())),
        stats: () => JSON.parse(text(Module._vx_stats())),
        host: (method, argument = "") => withStrings([method, argument], (m, a) => Module._vx_host(m, a)),
        audioLevel: () => vxAudio.level(),
        audioRunning: () => vxAudio.running(),
        audioStats: () => vxAudio.stats(),
        async run(script, options = {}) {
            if (!testPage) throw new Error("run() is for index.html?test");
            // The game's globals live as long as the process, as on the phone: one fresh launch per
            // page load, as the native driver has one per process.
            if (window.vexorial.ran) throw new Error("run() once per page load: reload for another");
            window.vexorial.ran = true;
            await readyDone.promise;
            const o = Object.assign({ noGl: false, seed: 1, width: 768, height: 1024, hints: true, files: {} }, options);
            Module.FS.writeFile("/tmp/vexorial.script", script);
            // Files of the player's own, searched before the game's (the driver's --assets).
            const assets = Object.keys(o.files).length ? "/tmp/vexorial-assets" : "";
            if (assets) Module.FS.mkdirTree(assets);
            for (const [name, text] of Object.entries(o.files)) Module.FS.writeFile(`${assets}/${name}`, text);
            const lines = [];
            printTarget = (line) => lines.push(line);
            let exitCode;
            try {
                exitCode = withStrings(["/tmp/vexorial.script", assets], (p, a) =>
                    Module._vx_run_script(p, a, o.noGl ? 1 : 0, o.seed, o.width, o.height, o.hints ? 1 : 0));
            } finally {
                printTarget = null;
            }
            // Pictures the script took, as base64 PNG by the name it gave.
            const screenshots = {};
            for (const m of script.matchAll(/^\s*screenshot\s+(\S+)/gm)) {
                try {
                    const bytes = Module.FS.readFile(m[1]);
                    let bin = "";
                    for (let i = 0; i < bytes.length; i += 0x8000) bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
                    screenshots[m[1]] = btoa(bin);
                    Module.FS.unlink(m[1]);
                } catch (e) {
                    // not written (the null renderer takes none)
                }
            }
            return { exitCode, lines, screenshots };
        },
    };

    async function boot() {
        const created = createVexorial({
            canvas,
            vxAudio,
            vxPage: page,
            print: (line) => (printTarget ? printTarget(line) : console.log(line)),
            printErr: (line) => (printTarget ? printTarget(line) : console.warn(line)),
        });
        const firstFiles = fetchPack("data/first.pack");
        Module = await created;
        vxAudio.module = Module;
        writeFiles(await firstFiles);
        await mountData();
        if (!testPage) {
            history.pushState({ vexorial: true }, "");
            started = Module._vx_start(canvas.width, canvas.height, hints ? 1 : 0) === 1;
            if (!started) showMessage("This browser cannot show the game (no WebGL).");
        }
        // The rest streams in while the splash shows (after its first frame, so nothing competes with
        // it); touches wait for it.
        if (started) await firstFrameDone.promise;
        const rest = await fetchPack("data/rest.pack", (f) => (loading.firstChild.style.width = `${Math.round(f * 100)}%`));
        writeFiles(rest);
        await Promise.all(rest.filter((f) => vxAudio.isSound(f.path)).map((f) => vxAudio.decode(f.path, f.data)));
        ready = true;
        loading.style.opacity = "0";
        for (const [phase, id, x, y] of queued.splice(0)) Module._vx_touch(phase, id, x, y);
        readyDone.resolve();
        if ("serviceWorker" in navigator && window.isSecureContext) {
            navigator.serviceWorker.register("sw.js").catch((e) => console.warn("Page: no offline copy:", e));
        }
    }

    boot().catch((e) => {
        console.error("Page: the game could not start:", e);
        showMessage("The game could not start. Check the connection and reload the page.");
        readyDone.reject(e);
        firstFrameDone.reject(e);
    });
})();
