// Keeps the whole bundle for offline play: every file is cached when the worker installs, pages
// and files are answered from the cache first, and a new bundle (a new cache name) replaces the
// old one when it activates.
"use strict";

const CACHE = "__CACHE_NAME__";
const FILES = __FILES__;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith("vexorial-") && n !== CACHE).map((n) => caches.delete(n))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request).then((response) => {
                if (response.ok) cache.put(request, response.clone());
                return response;
            }))
        )
    );
});
