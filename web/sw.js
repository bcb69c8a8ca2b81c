// Keeps the page playable offline: the site's files are cached at install, served from the cache
// first, and replaced as a whole when a new build (a new version below) is installed.
// The version and the file list are stamped at build time; the version comes from the files' digests.
var VERSION = '@TWINLESS_SITE_VERSION@';
var CACHE = 'twinless-' + VERSION;
var FILES = ['./'@TWINLESS_SITE_FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('twinless-') == 0 && name != CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method != 'GET' || new URL(request.url).origin != self.location.origin) return;
  // The page's own query (?saveServer=...) does not change the page: look it up without it.
  var options = request.mode == 'navigate' ? {ignoreSearch: true} : {};
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, options).then(function (hit) { return hit || fetch(request); });
  }));
});
