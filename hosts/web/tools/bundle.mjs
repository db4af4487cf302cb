// Puts the browser bundle together: the engine (vexorial.js, vexorial.wasm), the page (shell/),
// the game's files in two packs (what the first frame needs, then the rest), the app icon made
// from a girl's portrait, the web app manifest and a service worker that keeps it all offline.
//   node bundle.mjs --engine DIR --pack DIR --art DIR --first NAME[,NAME...] --out DIR
// Prints the size of every part; writes them to OUT/sizes.json.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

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
    for (const need of ["engine", "pack", "out"]) if (!out[need]) throw new Error(`--${need} is needed`);
    return out;
}

function filesIn(dir, prefix) {
    if (!dir || !fs.existsSync(dir)) return [];
    return fs.readdirSync(dir).filter((n) => fs.statSync(path.join(dir, n)).isFile() && n !== "README.md")
        .sort().map((name) => ({ name, path: `${prefix}/${name}`, source: path.join(dir, name) }));
}

// [u32 little-endian header length][header: {"files":[{"path","size"}...]}][the files' bytes]
function writePack(file, entries) {
    const bodies = entries.map((e) => fs.readFileSync(e.source));
    const header = Buffer.from(JSON.stringify({ files: entries.map((e, i) => ({ path: e.path, size: bodies[i].length })) }));
    const length = Buffer.alloc(4);
    length.writeUInt32LE(header.length, 0);
    fs.writeFileSync(file, Buffer.concat([length, header, ...bodies]));
}

// The app icon: the top of a girl's portrait on a rounded pink square.
function icon(portrait, size) {
    const out = { width: size, height: size, rgba: Buffer.alloc(size * size * 4) };
    const radius = size * 0.18;
    const crop = { x: portrait.width * 0.08, y: portrait.height * 0.03, side: portrait.width * 0.84 };
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
            const dx = Math.max(radius - x - 0.5, x + 0.5 - (size - radius), 0);
            const dy = Math.max(radius - y - 0.5, y + 0.5 - (size - radius), 0);
            const inside = Math.min(1, Math.max(0, radius - Math.hypot(dx, dy) + 0.5));
            const t = y / size;
            let r = 255, g = 196 - 40 * t, b = 222 - 20 * t;
            // Box-filtered sample of the portrait under this pixel.
            const step = crop.side / size;
            let sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
            for (let sy = 0; sy < Math.ceil(step); ++sy) {
                for (let sx = 0; sx < Math.ceil(step); ++sx) {
                    const px = Math.min(portrait.width - 1, Math.floor(crop.x + x * step + sx));
                    const py = Math.min(portrait.height - 1, Math.floor(crop.y + y * step + sy));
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

function main() {
    const o = options();
    const out = o.out;
    fs.rmSync(out, { recursive: true, force: true });
    fs.mkdirSync(path.join(out, "data"), { recursive: true });

    // The game's files, as the page's file system holds them (the art folder is searched first).
    const art = filesIn(o.art, "/assets/art");
    const pack = filesIn(o.pack, "/assets/pack");
    const resolve = (name) => art.find((f) => f.name === name) || pack.find((f) => f.name === name);
    const firstNames = (o.first || "").split(",").filter(Boolean);
    const first = [];
    for (const name of firstNames) {
        const f = resolve(name);
        if (!f) throw new Error(`the first frame needs ${name}, which is in neither the art nor the pack`);
        if (!first.includes(f)) first.push(f);
    }
    const rest = [...art, ...pack].filter((f) => !first.includes(f));
    writePack(path.join(out, "data", "first.pack"), first);
    writePack(path.join(out, "data", "rest.pack"), rest);

    for (const f of ["vexorial.js", "vexorial.wasm"]) fs.copyFileSync(path.join(o.engine, f), path.join(out, f));
    for (const f of ["index.html", "page.js", "audio.js"]) fs.copyFileSync(path.join(shell, f), path.join(out, f));
    const portrait = resolve("charac-1.png");
    if (portrait) {
        const picture = decodePng(fs.readFileSync(portrait.source));
        fs.writeFileSync(path.join(out, "icon-192.png"), icon(picture, 192));
        fs.writeFileSync(path.join(out, "icon-512.png"), icon(picture, 512));
    }
    const manifest = {
        name: "Vexorial",
        short_name: "Vexorial",
        description: "A beauty-salon and dress-up game for children",
        start_url: "./",
        scope: "./",
        display: "fullscreen",
        orientation: "portrait",
        background_color: "#2b1630",
        theme_color: "#2b1630",
        icons: portrait ? [192, 512].map((s) => ({ src: `icon-${s}.png`, sizes: `${s}x${s}`, type: "image/png" })) : [],
    };
    fs.writeFileSync(path.join(out, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");

    // The service worker caches every file of this bundle under a name that changes with them.
    const cached = ["./", ...fs.readdirSync(out, { recursive: true })
        .filter((f) => fs.statSync(path.join(out, f)).isFile()).sort()];
    const hash = crypto.createHash("sha256");
    for (const f of cached.slice(1)) hash.update(f).update(fs.readFileSync(path.join(out, f)));
    const sw = fs.readFileSync(path.join(shell, "sw.js"), "utf8")
        .replace("__CACHE_NAME__", `vexorial-${hash.digest("hex").slice(0, 16)}`)
        .replace("__FILES__", JSON.stringify(cached));
    fs.writeFileSync(path.join(out, "sw.js"), sw);

    const sizes = {};
    for (const f of fs.readdirSync(out, { recursive: true }).sort()) {
        const p = path.join(out, f);
        if (fs.statSync(p).isFile()) sizes[f] = fs.statSync(p).size;
    }
    sizes["first frame (page, engine, first pack)"] =
        ["index.html", "page.js", "audio.js", "vexorial.js", "vexorial.wasm", "data/first.pack"]
            .reduce((n, f) => n + sizes[f], 0);
    fs.writeFileSync(path.join(out, "sizes.json"), JSON.stringify(sizes, null, 2) + "\n");
    const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
    for (const [f, n] of Object.entries(sizes)) console.log(`  ${f.padEnd(44)} ${kb(n).padStart(9)}`);
}

main();
