// The page around the game: loads the engine and the game's files scene by scene (what the first
// frame needs, then each scene's pack in the order a child meets them, in the background), lays
// the canvas out in portrait (3:4, letterboxed), hands touches, visibility, back navigation and
// lost WebGL contexts to the engine, keeps settings in IndexedDB and offers the shared picture as
// a download, the camera's photos to the system's share sheet (or as downloads). A touch that
// would open a scene whose files are still on their way is held by the host; the page shows a
// ring at the finger, filling as they come. Nothing else leaves the page: host calls only write
// console lines.
//
// window.vexorial is the page's face for a parent's console and for the tests:
//   ready, firstFrame          promises: every pack in and its sounds decoded; the first frame drawn
//   packs                      each pack's {url, scene, bytes, arrived (ms since navigation)}
//   waits                      each held touch: {scene, from, to} (ms since navigation)
//   scenes                     each game scene as it showed: {scene, at} (ms since navigation)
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
    const query = new URLSearchParams(location.search);
    const testPage = query.has("test");
    const hints = query.get("hints") !== "0";
    const windowed = query.has("windowed"); // stays in its tab: no full screen on the first touch
    const build = window.vexorialBuild;
    const canvas = document.getElementById("game");
    const loading = document.getElementById("loading");
    const ring = document.getElementById("wait");
    const turn = document.getElementById("turn");
    const message = document.getElementById("message");
    let Module = null;
    let started = false;
    let printTarget = null;
    const coarse = window.matchMedia("(pointer: coarse)").matches;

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
        // A phone held sideways shows the game small: a picture asks to turn it upright (where
        // the browser would not lock the orientation).
        turn.style.display = coarse && vw > vh * 1.1 ? "flex" : "none";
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

    // --- Files: packs of [u32 header length][header {"files":[{path,size}]}][bytes], fetched with
    // their progress (what has come of what the build says they hold).
    async function fetchBytes(url, size, onProgress) {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`${url}: ${response.status}`);
        if (!response.body || !size) return new Uint8Array(await response.arrayBuffer());
        const parts = [];
        let have = 0;
        const reader = response.body.getReader();
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            parts.push(value);
            have += value.length;
            onProgress?.(Math.min(have, size));
        }
        const bytes = new Uint8Array(have);
        let at = 0;
        for (const p of parts) bytes.set(p, at), (at += p.length);
        return bytes;
    }

    function unpack(bytes) {
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        const headerLength = view.getUint32(0, true);
        const header = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
        let at = 4 + headerLength;
        return header.files.map((f) => {
            const data = bytes.subarray(at, at + f.size);
            at += f.size;
            return { path: f.path, data };
        });
    }

    // Each pack once, however many ask; `progress[url]` is how many of its bytes are in.
    const progress = {};
    const fetched = {};
    const kAskAhead = 48 * 1024;
    let backgroundStarted = false; // scene packs after the first go in order once this is set
    function fetchNext(pack) {
        const i = build.packs.findIndex((p) => p.url === pack.url);
        if (backgroundStarted && i > 0 && build.packs[i + 1]) fetchPack(build.packs[i + 1]).catch(() => {});
    }
    function fetchPack(pack) {
        if (!fetched[pack.url]) {
            progress[pack.url] = 0;
            fetched[pack.url] = fetchBytes(pack.url, pack.bytes, (n) => {
                progress[pack.url] = n;
                // The next scene's pack is asked for a little before this one ends, so the
                // network does not stand idle for the round trip in between.
                if (pack.bytes - n < kAskAhead) fetchNext(pack);
                showWait();
            }).then(unpack);
        }
        return fetched[pack.url];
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
    // Touches before the game runs touch nothing; after, the host decides (it may hold one).
    let lastTouch = [0, 0];
    function send(phase, id, clientX, clientY) {
        if (!started) return;
        lastTouch = [clientX, clientY];
        const [x, y] = toPixels(clientX, clientY);
        Module._vx_touch(phase, id, x, y);
    }

    // --- Like an installed app: on the first touch, full screen and portrait where the browser
    // allows it, and a request to keep the stored settings.
    let firstTouch = true;
    function onFirstTouch() {
        if (!firstTouch) return;
        firstTouch = false;
        navigator.storage?.persist?.().then((kept) => console.log(`Page: settings kept for good: ${kept}`))
            .catch(() => {});
        const root = document.documentElement;
        if (!coarse || testPage || windowed || document.fullscreenElement || !root.requestFullscreen) return;
        root.requestFullscreen({ navigationUI: "hide" })
            .then(() => screen.orientation?.lock?.("portrait"))
            .catch(() => {}); // not allowed here: the turn-the-phone picture stands in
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
            if (phase === 2) onFirstTouch();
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
        onFirstTouch();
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
                window.vexorial.scenes.push({ scene: detail, at: performance.now() });
            } else if (name === "wait") {
                waitingFor = detail;
                window.vexorial.waits.push({ scene: detail, from: performance.now(), to: 0 });
                if (detail.startsWith("file:")) bringLater(laterHolding(detail.slice(5)));
                showWait();
            } else if (name === "go") {
                waitingFor = "";
                const w = window.vexorial.waits[window.vexorial.waits.length - 1];
                if (w) w.to = performance.now();
                showWait();
            }
        },
        download,
        saveLook,
        // A file in a pack that is on its way: a garment's, or a scene's music (whose pack follows
        // the next scene's).
        coming: (name) => {
            const pack = laterHolding(name);
            if (pack) return !pack.installed && !pack.failed;
            const i = build.packs.findIndex((p) => p.names?.includes(name));
            return i >= 0 && !window.vexorial.packs[i].arrived;
        },
    };

    // Packs brought when a touch asks for one of their files (the wardrobe's other garments).
    const later = build.later.map((p) => ({ ...p, installed: false, failed: false }));
    const laterHolding = (name) => later.find((p) => p.files.includes(name));
    function bringLater(pack) {
        if (!pack || pack.installed || pack.failed) return Promise.resolve();
        pack.bringing ??= fetchPack(pack).then((files) => install(pack, files)).then(() => {
            pack.installed = true;
        }, (e) => {
            // The touch goes on without it: the game tells the missing file in one line.
            console.warn(`Page: ${pack.url} could not be brought:`, e.message);
            pack.failed = true;
        }).then(() => started && withStrings([""], (s) => Module._vx_files_arrived(s)));
        return pack.bringing;
    }

    // The ring at the held finger: how much of what it waits for is in (the packs up to the
    // awaited scene's, or the pack holding the awaited file).
    let waitingFor = "";
    function showWait() {
        if (!waitingFor) {
            ring.style.display = "none";
            return;
        }
        const upTo = build.packs.findIndex((p) => p.scene === waitingFor);
        const packs = waitingFor.startsWith("file:") ? [laterHolding(waitingFor.slice(5))].filter(Boolean)
                                                     : build.packs.slice(0, upTo + 1);
        const total = packs.reduce((n, p) => n + p.bytes, 0);
        const have = packs.reduce((n, p) => n + (window.vexorial.packs.find((q) => q.url === p.url)?.arrived || p.installed
                                                 ? p.bytes : progress[p.url] || 0), 0);
        const done = ring.querySelector(".done");
        done.setAttribute("stroke-dashoffset", String(163.4 * (1 - (total ? have / total : 1))));
        if (ring.style.display !== "block") {
            Object.assign(ring.style, { display: "block", left: `${lastTouch[0]}px`, top: `${lastTouch[1]}px` });
            ring.classList.remove("pressed");
            void ring.getBoundingClientRect();
            ring.classList.add("pressed");
        }
    }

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
        packs: build.packs.map((p) => ({ url: p.url, scene: p.scene, bytes: p.bytes, arrived: 0 })),
        waits: [],
        scenes: [],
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

    // One pack's files into the page's file system, its sounds decoded, then the host told that
    // the scene is all here.
    async function install(pack, files) {
        writeFiles(files);
        await Promise.all(files.filter((f) => vxAudio.isSound(f.path)).map((f) => vxAudio.decode(f.path, f.data)));
        const shown = window.vexorial.packs.find((p) => p.url === pack.url);
        if (shown) shown.arrived = performance.now();
        if (started) withStrings([pack.scene || ""], (s) => Module._vx_files_arrived(s));
    }

    // The manifest and the home-screen icon (whose large pictures browsers fetch at once) once
    // every scene's pack is in: nothing a scene does not need shares the network with them.
    function addManifest() {
        if (document.querySelector('link[rel="manifest"]')) return;
        for (const [rel, href, sizes] of [["manifest", "manifest.webmanifest"], ["apple-touch-icon", "icon-180.png", "180x180"]]) {
            const link = document.createElement("link");
            Object.assign(link, { rel, href });
            if (sizes) link.setAttribute("sizes", sizes);
            document.head.appendChild(link);
        }
    }

    // A new build installed while an old page was open waits; a page that starts alone lets it
    // take over and loads again from it, before reading anything else. The worker first says
    // whether this page is alone, and takes over only when the page, still listening, says so:
    // a page that gave up waiting plays on in its own build, whose files the worker then keeps.
    async function takeNewBuild() {
        if (!("serviceWorker" in navigator) || !navigator.serviceWorker.controller) return false;
        const registration = await navigator.serviceWorker.getRegistration();
        const waiting = registration?.waiting;
        if (!waiting) return false;
        const channel = new MessageChannel();
        const alone = await new Promise((resolve) => {
            channel.port1.onmessage = (e) => resolve(e.data === "alone");
            setTimeout(() => resolve(false), 5000);
            waiting.postMessage("take-over?", [channel.port2]);
        });
        channel.port1.close();
        if (!alone) return false; // another page of this build is open: the next launch takes it
        const changed = new Promise((resolve) => {
            navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true });
            setTimeout(resolve, 10000); // the load again is safe either way: nothing is read yet
        });
        waiting.postMessage("take-over");
        await changed;
        location.reload();
        return true;
    }

    async function boot() {
        if (await takeNewBuild()) return;
        // Before the first frame: the engine and the first pack, the bar counting both.
        const first = build.packs[0];
        const waitFor = build.wasmBytes + first.bytes;
        let wasmHave = 0;
        const bar = () => (loading.firstChild.style.width = `${Math.round(((wasmHave + (progress[first.url] || 0)) / waitFor) * 100)}%`);
        // The engine compiles as it downloads; its bytes are counted on the way.
        let wasmDone;
        const wasmIn = new Promise((resolve) => (wasmDone = resolve));
        const wasm = fetch(build.wasm).then((response) => {
            if (!response.ok) throw new Error(`${build.wasm}: ${response.status}`);
            const reader = response.body.getReader();
            return new Response(new ReadableStream({
                async pull(controller) {
                    const { done, value } = await reader.read();
                    if (done) {
                        wasmDone();
                        controller.close();
                        return;
                    }
                    wasmHave += value.length;
                    bar();
                    controller.enqueue(value);
                },
            }), { headers: { "Content-Type": "application/wasm" } });
        });
        const instantiateWasm = (imports, receive) => {
            wasm.then((response) => WebAssembly.instantiateStreaming
                ? WebAssembly.instantiateStreaming(response, imports)
                : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)))
                .then(({ instance, module }) => receive(instance, module))
                .catch((e) => bootFailed(e));
            return {};
        };
        const firstFiles = fetchPack(first);
        firstFiles.then(bar, () => {});
        // The next scene's pack follows as soon as the link is free (the engine still compiles).
        if (build.packs[1]) Promise.all([wasmIn, firstFiles]).then(() => fetchPack(build.packs[1])).catch(() => {});
        Module = await createVexorial({
            canvas,
            vxAudio,
            vxPage: page,
            instantiateWasm,
            print: (line) => (printTarget ? printTarget(line) : console.log(line)),
            printErr: (line) => (printTarget ? printTarget(line) : console.warn(line)),
        });
        vxAudio.module = Module;
        await install(first, await firstFiles);
        await mountData();
        loading.style.opacity = "0";
        if (!testPage) {
            history.pushState({ vexorial: true }, "");
            started = Module._vx_start(canvas.width, canvas.height, hints ? 1 : 0) === 1;
            if (!started) showMessage("This browser cannot show the game (no WebGL).");
        }
        // The scenes' packs one after the other in the order they are played, while the game
        // plays (the first after the first frame, so nothing competes with it). The test page
        // has them all before its script runs.
        // Each download starts as the one before it ends, so the network never waits for the
        // page to unpack and decode.
        if (started) await firstFrameDone.promise;
        backgroundStarted = true;
        const rest = build.packs.slice(1);
        for (const [i, pack] of rest.entries()) {
            const files = await fetchPack(pack);
            if (rest[i + 1]) fetchPack(rest[i + 1]).catch(() => {});
            await install(pack, files);
        }
        // The test page has every file before its script; a later visit completes the offline
        // copy in the background; a first visit brings those only when asked.
        const returning = !!navigator.serviceWorker?.controller;
        if (testPage) await Promise.all(later.map(bringLater));
        addManifest();
        readyDone.resolve();
        if ("serviceWorker" in navigator && window.isSecureContext) {
            navigator.serviceWorker.register("sw.js").catch((e) => console.warn("Page: no offline copy:", e));
        }
        if (returning && !testPage) for (const pack of later) await bringLater(pack);
    }

    function bootFailed(e) {
        console.error("Page: the game could not start:", e);
        showMessage("The game could not start. Check the connection and reload the page.");
        readyDone.reject(e);
        firstFrameDone.reject(e);
    }
    boot().catch(bootFailed);
})();
