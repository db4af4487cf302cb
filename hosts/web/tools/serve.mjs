// A small static server for the browser bundle, behaving as a static https host would: files
// under one folder, optionally below a base path (/vexorial/), each sent as its precompressed .br
// or .gz twin when the browser accepts one (with Content-Encoding and Vary), stamped files kept
// for good by caches, index.html, sw.js and the manifest asked again each time. Only GET and HEAD;
// nothing outside the folder is ever read (no "..", no hidden files, no links out).
//   node serve.mjs --root DIR [--host 127.0.0.1] [--port 8080] [--base /]
// Prints "listening on http://HOST:PORT/BASE" once it listens.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".pack": "application/octet-stream",
};
// Names with a build stamp (name.0123456789ab.ext) never change content.
const kStamped = /\.[0-9a-f]{12}\.[a-z]+$/;

function options(argv) {
    const o = { host: "127.0.0.1", port: 8080, base: "/", root: "" };
    for (let i = 0; i < argv.length; i += 2) {
        const [k, v] = [argv[i], argv[i + 1]];
        if (v === undefined) throw new Error(`${k} wants a value`);
        if (k === "--root") o.root = v;
        else if (k === "--host") o.host = v;
        else if (k === "--port") o.port = Number(v);
        else if (k === "--base") o.base = v;
        else throw new Error(`unknown option ${k}`);
    }
    if (!o.root) throw new Error("--root DIR is needed");
    if (!Number.isInteger(o.port) || o.port < 0 || o.port > 65535) throw new Error("--port wants 0 to 65535");
    if (!/^\/([A-Za-z0-9._~-]+\/)*$/.test(o.base)) throw new Error("--base wants a path such as / or /vexorial/");
    o.root = fs.realpathSync(o.root);
    return o;
}

// The file a URL path names inside root, or null. Decoded once; every segment must be a plain
// name; the real path (links followed) must still be inside root.
export function fileFor(root, base, urlPath) {
    if (!urlPath.startsWith(base)) return null;
    let rest;
    try {
        rest = decodeURIComponent(urlPath.slice(base.length));
    } catch {
        return null;
    }
    if (rest === "" || rest.endsWith("/")) rest += "index.html";
    const parts = rest.split("/");
    if (parts.some((p) => p === "" || p.startsWith(".") || p.includes("\\") || p.includes("\0"))) return null;
    const file = path.join(root, ...parts);
    let real;
    try {
        real = fs.realpathSync(file);
    } catch {
        return null;
    }
    if (!real.startsWith(root + path.sep) || !fs.statSync(real).isFile()) return null;
    return real;
}

function accepts(header, coding) {
    return (header || "").split(",").some((part) => {
        const [name, ...params] = part.trim().split(";");
        const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
        return name.trim() === coding && (!q || Number(q.slice(2)) > 0);
    });
}

export function serve({ root, host, port, base }) {
    const server = http.createServer((req, res) => {
        const send = (status, text) => {
            res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" });
            res.end(req.method === "HEAD" ? undefined : text);
        };
        if (req.method !== "GET" && req.method !== "HEAD") {
            res.setHeader("Allow", "GET, HEAD");
            return send(405, "only GET and HEAD\n");
        }
        const urlPath = new URL(req.url, "http://x").pathname;
        if (urlPath === base.slice(0, -1) && base !== "/") {
            res.writeHead(301, { Location: base });
            return res.end();
        }
        const file = fileFor(root, base, urlPath);
        if (!file) return send(404, "not found\n");
        const ext = path.extname(file);
        const headers = {
            "Content-Type": kTypes[ext] || "application/octet-stream",
            "Cache-Control": kStamped.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
            "X-Content-Type-Options": "nosniff",
        };
        let body = file;
        for (const [coding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
            if (accepts(req.headers["accept-encoding"], coding) && fs.existsSync(file + suffix)) {
                body = file + suffix;
                headers["Content-Encoding"] = coding;
                break;
            }
        }
        if (fs.existsSync(file + ".br") || fs.existsSync(file + ".gz")) headers.Vary = "Accept-Encoding";
        headers["Content-Length"] = fs.statSync(body).size;
        res.writeHead(200, headers);
        if (req.method === "HEAD") return res.end();
        fs.createReadStream(body).pipe(res);
    });
    return new Promise((resolve, reject) => {
        server.on("error", reject);
        server.listen(port, host, () => resolve(server));
    });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
    try {
        const o = options(process.argv.slice(2));
        const server = await serve(o);
        const { port } = server.address();
        console.log(`listening on http://${o.host.includes(":") ? `[${o.host}]` : o.host}:${port}${o.base}`);
    } catch (e) {
        console.error(`serve: ${e.message}`);
        process.exit(2);
    }
}
