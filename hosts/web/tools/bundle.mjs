// Puts the browser bundle together: the engine (vexorial.js, vexorial.wasm), the page (shell/),
// the game's files in packs by scene, in the order a child meets them (what the first frame
// needs, then each scene's own), the app icons made from a girl's portrait, the web app manifest
// and a service worker that keeps it all offline. Every file the page reads after index.html
// carries this build's stamp in its name, so one page never mixes two builds.
//   node bundle.mjs --engine DIR --pack DIR --art DIR --first NAME[,NAME...] --scenes FILE
//                   --cache DIR --out DIR
// --scenes is the headless driver's --files-by-scene list; files no scene opens are left out, but
// for the rest of a numbered series a scene opened one of (the wardrobe's other garments).
// Pictures are recompressed losslessly (optipng, kept by content in --cache), the font is cut to
// the glyphs the game can draw, and every text and wasm file gets a .gz and .br beside it.
// Prints the size of every part; writes them to OUT/sizes.json.
import { execFileSync, spawn } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import { decodePng, encodePng } from "./png.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const shell = path.join(here, "..", "shell");

function options() {
    const out = {};
    const argv = process.argv.slice(2);
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
        out[argv[i].slice(2)] = argv[i + 1];
    }
    for (const need of ["engine", "pack", "out", "scenes"]) if (!out[need]) throw new Error(`--${need} is needed`);
    return out;
}

function filesIn(dir, prefix) {
    if (!dir || !fs.existsSync(dir)) return [];
    return fs.readdirSync(dir).filter((n) => fs.statSync(path.join(dir, n)).isFile() && n !== "README.md")
        .sort().map((name) => ({ name, path: `${prefix}/${name}`, source: path.join(dir, name) }));
}

// [u32 little-endian header length][header: {"files":[{"path","size"}...]}][the files' bytes]
function packBytes(entries) {
    const bodies = entries.map((e) => fs.readFileSync(e.source));
    const header = Buffer.from(JSON.stringify({ files: entries.map((e, i) => ({ path: e.path, size: bodies[i].length })) }));
    const length = Buffer.alloc(4);
    length.writeUInt32LE(header.length, 0);
    return Buffer.concat([length, header, ...bodies]);
}

// The app icon: the top of a girl's portrait on a rounded pink square; maskable, a full square
// with the portrait in its middle 80 % (the part every launcher's mask keeps).
function icon(portrait, size, { maskable = false } = {}) {
    const out = { width: size, height: size, rgba: Buffer.alloc(size * size * 4) };
    const radius = maskable ? 0 : size * 0.18;
    const inner = maskable ? 0.8 : 1;
    const crop = { x: portrait.width * 0.08, y: portrait.height * 0.03, side: portrait.width * 0.84 };
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            const dx = Math.max(radius - x - 0.5, x + 0.5 - (size - radius), 0);
            const dy = Math.max(radius - y - 0.5, y + 0.5 - (size - radius), 0);
            const inside = radius === 0 ? 1 : Math.min(1, Math.max(0, radius - Math.hypot(dx, dy) + 0.5));
            const t = y / size;
            let r = 255, g = 196 - 40 * t, b = 222 - 20 * t;
            // Box-filtered sample of the portrait under this pixel.
            const step = crop.side / (size * inner);
            const ix = (x - (size * (1 - inner)) / 2), iy = (y - (size * (1 - inner)) / 2);
            const onPortrait = ix >= 0 && iy >= 0 && ix < size * inner && iy < size * inner;
            let sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
            for (let sy = 0; sy < Math.ceil(step); ++sy) {
                for (let sx = 0; sx < Math.ceil(step); ++sx) {
                    if (!onPortrait) continue;
                    const px = Math.min(portrait.width - 1, Math.floor(crop.x + ix * step + sx));
                    const py = Math.min(portrait.height - 1, Math.floor(crop.y + iy * step + sy));
                    const at = (py * portrait.width + px) * 4;
                    const a = portrait.rgba[at + 3] / 255;
                    sr += portrait.rgba[at] * a;
                    sg += portrait.rgba[at + 1] * a;
                    sb += portrait.rgba[at + 2] * a;
                    sa += a;
                    ++n;
                }
            }
            if (sa > 0) {
                const a = sa / n;
                r = r * (1 - a) + (sr / sa) * a;
                g = g * (1 - a) + (sg / sa) * a;
                b = b * (1 - a) + (sb / sa) * a;
            }
            const at = (y * size + x) * 4;
            out.rgba[at] = Math.round(r);
            out.rgba[at + 1] = Math.round(g);
            out.rgba[at + 2] = Math.round(b);
            out.rgba[at + 3] = Math.round(255 * inside);
        }
    }
    return encodePng(out);
}

const sha = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// Runs `jobs` (functions giving promises) at most `width` at a time.
async function pool(jobs, width) {
    let next = 0;
    const worker = async () => {
        while (next < jobs.length) await jobs[next++]();
    };
    await Promise.all(Array.from({ length: Math.min(width, jobs.length) }, worker));
}

function run(program, args) {
    return new Promise((resolve, reject) => {
        const child = spawn(program, args, { stdio: ["ignore", "ignore", "pipe"] });
        let err = "";
        child.stderr.on("data", (d) => (err += d));
        child.on("error", reject);
        child.on("close", (code) => (code === 0 ? resolve() : reject(new Error(`${program} failed on ${args.at(-1)} (exit ${code}): ${err.trim()}`))));
    });
}

// A picture recompressed losslessly by optipng (same pixels, smaller file), kept in the cache by
// the original's content: a later build that finds it there runs nothing. The smaller of the two
// is used. Pictures with the same bytes share one run: two optipng runs writing one temporary
// name at once made the second fail.
const optimised = new Map();
async function optimisePicture(entry, cache) {
    const bytes = fs.readFileSync(entry.source);
    const key = sha(bytes);
    if (!optimised.has(key)) optimised.set(key, keepOptimised(entry.source, bytes, path.join(cache, `${key}.png`)));
    entry.source = await optimised.get(key);
}

async function keepOptimised(source, bytes, kept) {
    if (!fs.existsSync(kept)) {
        const tmp = `${kept}.${process.pid}.tmp.png`;
        fs.rmSync(tmp, { force: true }); // optipng will not write over a file
        await run("optipng", ["-quiet", "-o2", "-strip", "all", "-out", tmp, source]);
        const out = fs.readFileSync(tmp);
        if (out.length >= bytes.length) fs.copyFileSync(source, tmp);
        fs.renameSync(tmp, kept);
    }
    return kept;
}

// Printable ASCII: every text the game draws comes from its own sources, in English.
const kGlyphs = "U+0020-007E";
async function subsetFont(entry, cache) {
    const bytes = fs.readFileSync(entry.source);
    const kept = path.join(cache, `${sha(Buffer.concat([bytes, Buffer.from(kGlyphs)]))}.ttf`);
    if (!fs.existsSync(kept)) {
        const tmp = `${kept}.${process.pid}.tmp.ttf`;
        await run("/usr/bin/python3", ["-m", "fontTools.subset", entry.source, `--unicodes=${kGlyphs}`,
                                       "--layout-features=*", `--output-file=${tmp}`]);
        fs.renameSync(tmp, kept);
    }
    entry.source = kept;
}

// "Top (7).png" and "Hand_bagg_12.png" are entries 7 and 12 of their series.
const seriesOf = (name) => name.replace(/\d+(?=\)?\.[a-z0-9]+$)/i, "#");

const kCompressed = /\.(js|html|wasm|webmanifest|json|svg)$/;

async function main() {
    const o = options();
    const out = o.out;
    fs.rmSync(out, { recursive: true, force: true });
    fs.mkdirSync(path.join(out, "data"), { recursive: true });
    const cache = o.cache || path.join(os.tmpdir(), "vexorial-bundle-cache");
    fs.mkdirSync(cache, { recursive: true });

    // The game's files, as the page's file system holds them (the art folder is searched first).
    const art = filesIn(o.art, "/assets/art");
    const pack = filesIn(o.pack, "/assets/pack");
    const all = [...art, ...pack];
    const bySource = new Map(all.map((f) => [path.resolve(f.source), f]));
    const resolve = (name) => art.find((f) => f.name === name) || pack.find((f) => f.name === name);

    // Packs in the order the scenes came in the driver's play: the first frame's pictures, then
    // each scene's files; a file asked for only ahead of need (decoded early) goes with the scene
    // after the one that asked.
    const scenes = JSON.parse(fs.readFileSync(o.scenes, "utf8")).scenes;
    const taken = new Set();
    const packs = [];
    const firstNames = (o.first || "").split(",").filter(Boolean);
    const first = [];
    for (const name of firstNames) {
        const f = resolve(name);
        if (!f) throw new Error(`the first frame needs ${name}, which is in neither the art nor the pack`);
        if (!taken.has(f)) first.push(f), taken.add(f);
    }
    packs.push({ name: "first", scene: "", files: first });
    let ahead = [];
    for (const [i, s] of scenes.entries()) {
        const files = [];
        for (const source of [...ahead, ...s.files]) {
            const f = bySource.get(path.resolve(source));
            if (f && !taken.has(f)) files.push(f), taken.add(f);
        }
        ahead = s.ahead;
        // What was opened before any scene (start-up) travels with the first scene.
        if (s.scene === "" && i + 1 < scenes.length) {
            ahead = [...s.files, ...s.ahead];
            continue;
        }
        if (files.length) packs.push({ name: s.scene, scene: s.scene, files });
    }
    // A scene's music (an .m4a track, the game's one music format; its effects are mp3) comes in
    // a pack of its own after the next scene's: the home screen shows and answers without its
    // 300 KB track, which starts once it is in (the host plays what the game asked for).
    for (let i = 1; i < packs.length; ++i) {
        const p = packs[i];
        if (p.music || !p.scene) continue;
        const music = p.files.filter((f) => /\.m4a$/i.test(f.name));
        if (!music.length) continue;
        p.files = p.files.filter((f) => !music.includes(f));
        packs.splice(Math.min(i + 2, packs.length), 0, { name: "music", scene: "", music: true, files: music });
    }
    // The rest of each series a scene opened (the wardrobe's garments not worn in the play), a
    // pack a series, brought only when a touch asks for one of them (and, for the offline copy,
    // on a later visit); a font, cut to the glyphs, with its licence, likewise.
    const opened = new Set([...taken].map((f) => seriesOf(f.name)));
    const series = new Map();
    for (const f of all) {
        if (taken.has(f)) continue;
        const font = /\.(ttf|otf)$/i.test(f.name) || /LICEN[CS]E/i.test(f.name);
        if (!opened.has(seriesOf(f.name)) && !font) continue;
        const key = font ? "font" : seriesOf(f.name);
        if (!series.has(key)) series.set(key, []);
        series.get(key).push(f);
        taken.add(f);
    }
    if (!series.get("font")?.some((f) => /\.(ttf|otf)$/i.test(f.name))) series.delete("font");
    for (const [key, files] of series) packs.push({ name: key === "font" ? "font" : `later ${key}`, scene: "", later: true, files });
    const left = all.filter((f) => !taken.has(f)).map((f) => f.name);
    // Fewer bytes: the same pixels in smaller PNGs; the font cut to what the game draws.
    const work = [];
    for (const p of packs) {
        for (const f of p.files) {
            if (/\.png$/i.test(f.name)) work.push(() => optimisePicture(f, cache));
            else if (/\.(ttf|otf)$/i.test(f.name)) work.push(() => subsetFont(f, cache));
        }
    }
    await pool(work, Math.max(1, Number(process.env.JOBS) || os.availableParallelism?.() || 2));

    // Every name the page reads after index.html carries the build's stamp.
    const stamped = (file, bytes) => {
        const ext = path.extname(file);
        return `${file.slice(0, -ext.length)}.${sha(bytes).slice(0, 12)}${ext}`;
    };
    const write = (name, bytes) => {
        fs.mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
        fs.writeFileSync(path.join(out, name), bytes);
        return name;
    };
    const built = { packs: [], later: [] };
    let laterCount = 0;
    for (const [i, p] of packs.entries()) {
        const bytes = packBytes(p.files);
        if (p.later) {
            const url = write(stamped(`data/later/${laterCount++}.pack`, bytes), bytes);
            built.later.push({ url, bytes: bytes.length, files: p.files.map((f) => f.name) });
            p.url = url;
            continue;
        }
        const base = `data/${i}-${(p.name || "first").toLowerCase()}.pack`;
        p.url = write(stamped(base, bytes), bytes);
        built.packs.push({ url: p.url, scene: p.scene, bytes: bytes.length, files: p.files.length,
                           ...(p.music ? { names: p.files.map((f) => f.name) } : {}) });
    }
    const wasm = fs.readFileSync(path.join(o.engine, "vexorial.wasm"));
    built.wasm = write(stamped("vexorial.wasm", wasm), wasm);
    built.wasmBytes = wasm.length;
    const scripts = {};
    for (const f of ["vexorial.js", "page.js", "audio.js"]) {
        const from = f === "vexorial.js" ? path.join(o.engine, f) : path.join(shell, f);
        const bytes = fs.readFileSync(from);
        scripts[f] = write(stamped(f, bytes), bytes);
    }
    // Other files of the page (the sound's worklet, if there is one) keep their names.
    for (const f of fs.readdirSync(shell)) {
        if (["index.html", "sw.js", "page.js", "audio.js"].includes(f) || !fs.statSync(path.join(shell, f)).isFile()) continue;
        fs.copyFileSync(path.join(shell, f), path.join(out, f));
    }
    built.version = sha(Buffer.from(JSON.stringify([built, scripts]))).slice(0, 16);

    let html = fs.readFileSync(path.join(shell, "index.html"), "utf8");
    html = html.replace("__BUILD__", JSON.stringify(built).replace(/</g, "\\u003c"))
        .replace("audio.js", scripts["audio.js"]).replace("vexorial.js", scripts["vexorial.js"])
        .replace("page.js", scripts["page.js"])
        // What the first frame waits for starts downloading with the page, beside the scripts.
        .replace("__PRELOAD__", [built.wasm, built.packs[0].url]
            .map((u) => `<link rel="preload" href="${u}" as="fetch" crossorigin="anonymous">`).join("\n"));
    write("index.html", html);

    const portrait = resolve("charac-1.png");
    const icons = [];
    if (portrait) {
        const picture = decodePng(fs.readFileSync(portrait.source));
        for (const size of [32, 180, 192, 512]) fs.writeFileSync(path.join(out, `icon-${size}.png`), icon(picture, size));
        // Maskable: the launcher cuts its own shape, so the portrait keeps to the middle 80 %.
        fs.writeFileSync(path.join(out, "icon-maskable-512.png"), icon(picture, 512, { maskable: true }));
        icons.push(...[192, 512].map((s) => ({ src: `icon-${s}.png`, sizes: `${s}x${s}`, type: "image/png" })),
                   { src: "icon-maskable-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" });
    }
    const manifest = {
        id: "./",
        name: "Vexorial",
        short_name: "Vexorial",
        description: "A beauty-salon and dress-up game for children",
        start_url: "./",
        scope: "./",
        display: "fullscreen",
        orientation: "portrait",
        background_color: "#2b1630",
        theme_color: "#2b1630",
        icons,
    };
    write("manifest.webmanifest", JSON.stringify(manifest, null, 2) + "\n");

    // The service worker keeps every file of this build under a cache named after it.
    // (The packs brought when asked are kept as they come.)
    const cached = ["./", ...fs.readdirSync(out, { recursive: true })
        .filter((f) => fs.statSync(path.join(out, f)).isFile() && !f.startsWith("data/later/")).sort()];
    const sw = fs.readFileSync(path.join(shell, "sw.js"), "utf8")
        .replace("__CACHE_NAME__", `vexorial-${built.version}`)
        .replace("__FILES__", JSON.stringify(cached));
    write("sw.js", sw);

    // Beside each text and wasm file, its gzip and brotli forms for a static host to send; beside
    // a pack too where that saves something (its pictures and sounds are compressed already, its
    // particle files and headers are not).
    for (const f of fs.readdirSync(out, { recursive: true })) {
        const p = path.join(out, f);
        const pack = f.endsWith(".pack");
        if (!fs.statSync(p).isFile() || (!kCompressed.test(f) && !pack)) continue;
        const bytes = fs.readFileSync(p);
        const br = zlib.brotliCompressSync(bytes, {
            params: { [zlib.constants.BROTLI_PARAM_QUALITY]: pack ? 9 : 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
        if (pack && br.length > bytes.length * 0.98) continue;
        fs.writeFileSync(`${p}.gz`, zlib.gzipSync(bytes, { level: 9 }));
        fs.writeFileSync(`${p}.br`, br);
    }

    // Every file of the site (its compressed copies aside), then what a browser is sent (the
    // brotli copy where there is one): before the first frame, the scenes' packs, the packs
    // brought when asked, the whole site. One flat object: scripts/doc-figures adds keys up.
    const sizes = {};
    for (const f of fs.readdirSync(out, { recursive: true }).sort()) {
        const p = path.join(out, f);
        if (fs.statSync(p).isFile() && !/\.(gz|br)$/.test(f)) sizes[f] = fs.statSync(p).size;
    }
    const files = Object.keys(sizes);
    const sent = (f) => (fs.existsSync(path.join(out, `${f}.br`)) ? fs.statSync(path.join(out, `${f}.br`)).size : sizes[f]);
    const firstFrame = ["index.html", scripts["page.js"], scripts["audio.js"], scripts["vexorial.js"], built.wasm, built.packs[0].url];
    sizes["first frame (page, engine, first pack), as sent"] = firstFrame.reduce((n, f) => n + sent(f), 0);
    sizes["every scene's pack, as sent"] = built.packs.reduce((n, p) => n + sent(p.url), 0);
    sizes["packs brought when asked, as sent"] = built.later.reduce((n, p) => n + sent(p.url), 0);
    sizes["the whole site, as sent"] = files.reduce((n, f) => n + sent(f), 0);
    fs.writeFileSync(path.join(out, "sizes.json"), JSON.stringify(sizes, null, 2) + "\n");
    const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
    for (const p of packs.filter((q) => !q.later))
        console.log(`  pack ${(p.name || "first").padEnd(16)} ${String(p.files.length).padStart(4)} files ${kb(sizes[p.url]).padStart(9)}`);
    const later = packs.filter((p) => p.later);
    console.log(`  ${later.length} packs brought when asked, ${later.reduce((n, p) => n + p.files.length, 0)} files`);
    for (const what of Object.keys(sizes).filter((k) => k.endsWith(", as sent")))
        console.log(`  ${what.padEnd(52)} ${kb(sizes[what]).padStart(9)}`);
    console.log(`  left out (no scene opens them): ${left.length} files`);
}

main().catch((e) => {
    console.error(`web: ${e.message}`);
    process.exit(1);
});
