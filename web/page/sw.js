// The site's service worker: keeps one whole release of the site in one cache, so that the
// game starts and plays with no network. The build writes the release's name (a digest of
// every file) and its list of files in here; any change to any file makes a new worker.
//
// A new release is fetched whole into a cache of its own while the old one goes on serving.
// It takes over only once no page of the old release is open, and then the old cache goes:
// a page never mixes files of two releases, and a page left open across an update keeps
// running on the files it started with.
const RELEASE = '@RELEASE@';
const FILES = [/* @FILES@ */];
const CACHE = `quorvane-${RELEASE}`;

self.addEventListener('install', (event) => {
    // Every file straight from the server, past the HTTP cache; one failure fails the install
    // and the release in use stays.
    event.waitUntil(caches.open(CACHE).then((cache) =>
        cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith('quorvane-') && name !== CACHE)
        .map((name) => caches.delete(name)))));
});

// Everything from this release's cache; the query (a test's ?seed=) does not name another
// file. What the release does not hold goes to the network as it would without a worker.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(request, { ignoreSearch: true }))
        .then((hit) => hit ?? fetch(request)));
});
