// Keeps the game's files so that after one visit it starts without a network.
// The site's staging step fills in the version (a digest of every file) and the file list,
// so any change to the game makes a new cache and the old one is deleted once it takes over.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const PREFIX = "fish-carousel-";
const CACHE = PREFIX + VERSION;

// "no-cache": each file is revalidated with the server, so what the page has just downloaded is
// not fetched a second time, and a changed file is never taken from a stale HTTP cache.
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "no-cache"}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The game's own files come from the cache (the page's query, such as ?size=, does not make
// another file); anything else goes to the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});
