// Installable and offline: hands the site to its service worker (sw.js), which keeps the whole
// release for play with no network. The worker file is always asked of the server itself,
// never of the HTTP cache, so that a new release is seen on the next visit.
export function keepSiteOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js', { scope: './', updateViaCache: 'none' })
        .catch(() => {}); // without a worker the game plays as it is, online
}
