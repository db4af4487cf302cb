// Keeps the whole build for offline play, and never mixes two builds in one page: every file the
// page reads after index.html carries its build's stamp in its name, this worker keeps its build
// under a cache named after it, and a new build's worker waits until no page of the old one is
// open (a page that starts alone asks it to take over, then loads again: a new build is taken at
// the next launch). The old build's cache goes once the new one is complete and active. The packs
// a page brings only when a touch asks (the wardrobe's other garments) are kept as they come.
"use strict";

const CACHE = "__CACHE_NAME__";
const FILES = __FILES__;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith("vexorial-") && n !== CACHE).map((n) => caches.delete(n))))
            .then(() => self.clients.claim())
    );
});

// A page of the old build asks whether it is the only one open; if so, and it still wants to, it
// asks the waiting worker to take over (never while another page of the old build reads its files).
self.addEventListener("message", (event) => {
    const alone = () => self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((pages) => pages.length <= 1);
    if (event.data === "take-over?" && event.ports[0]) {
        const port = event.ports[0];
        event.waitUntil(alone().then((yes) => port.postMessage(yes ? "alone" : "others")));
    } else if (event.data === "take-over") {
        event.waitUntil(alone().then((yes) => yes && self.skipWaiting()));
    }
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    // A page is this build's index.html whatever its query; a stamped file comes from whichever
    // build's cache holds it (one page's files all have one build's stamp).
    const key = request.mode === "navigate" ? new Request(new URL("./", self.location).href) : request;
    event.respondWith(
        caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true }))
            .then((hit) => hit || (request.mode === "navigate" ? undefined : caches.match(request, { ignoreSearch: true })))
            .then((hit) => hit || fetch(request).then((response) => {
                // A pack brought when asked is kept as it comes.
                if (response.ok && new URL(request.url).pathname.includes("/data/later/")) {
                    const kept = response.clone();
                    caches.open(CACHE).then((cache) => cache.put(request, kept));
                }
                return response;
            }))
    );
});
