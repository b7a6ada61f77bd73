// The page's service worker. It keeps every file of one build in a cache named
// after that build's content and answers the page from it, so that the game
// loads and plays without the network. A new build comes with a new worker,
// which fills its own cache beside the old one and takes over only once no
// page of the old build is open: a page is served by one build, never two.
// Once in charge, it drops the caches of older builds. The page's release
// fills in the build's name and the list of the page's files below
// (scripts/web_release.py).
const CACHE = 'passerive-{{{ BUILD }}}';
const FILES = {{{ FILES }}};

// The script and the wasm carry the build's name in their addresses, so the
// browser's HTTP cache can only hold this build's copy of them; the other
// files are checked with the server (no-cache).
self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) {
        return cache.addAll(FILES.map(function (f) {
            return new Request(f, {cache: f.indexOf('?v=') < 0 ? 'no-cache' : 'default'});
        }));
    }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (n) { return n.startsWith('passerive-') && n !== CACHE; })
            .map(function (n) { return caches.delete(n); }));
    }));
});

self.addEventListener('fetch', function (event) {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
    // Any address of the page itself is the page.
    const key = request.mode === 'navigate' ? './' : request;
    event.respondWith(caches.open(CACHE).then(function (cache) {
        return cache.match(key).then(function (hit) { return hit || fetch(request); });
    }));
});
