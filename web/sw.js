// Keeps the page playable offline and brings each new build in whole. Every file of a version is
// checked against the digest stamped here at build time, and fetched past the browser's HTTP cache
// when the cache holds another (a server that sends no Cache-Control lets the browser keep old
// files for long); a file that still does not match fails the install, which the browser retries
// at a later visit. A new version waits while a page of the old one plays: the page takes it at its
// next launch, before the game starts, so one page never mixes files of two versions.
var VERSION = '@TWINLESS_SITE_VERSION@';
var CACHE = 'twinless-' + VERSION;
// The page draws its sprites once per version and keeps them beside the files.
var SPRITES = 'twinless-sprites-' + VERSION;
var FILES = {
  @TWINLESS_SITE_FILES@
};

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
    return (byte < 16 ? '0' : '') + byte.toString(16);
  }).join('');
}

// A file as the browser's HTTP cache has it (at a first visit, what the page has just loaded),
// or else from the server: an old copy kept by the cache never passes for the new version's.
function keep(cache, file) {
  return checked(file, 'default').then(function (copy) { return copy.matches ? copy : checked(file, 'reload'); })
    .then(function (copy) {
      if (!copy.matches) throw new Error(file + ' is not the one of version ' + VERSION);
      return cache.put(file, copy.response);
    });
}

function checked(file, mode) {
  return fetch(new Request(file, {cache: mode, credentials: 'same-origin'})).then(function (response) {
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    return response.clone().arrayBuffer().then(function (bytes) { return crypto.subtle.digest('SHA-256', bytes); })
      .then(function (digest) { return {response: response, matches: hex(digest) == FILES[file]}; });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(Object.keys(FILES).map(function (file) { return keep(cache, file); }));
  }).catch(function (error) {
    return caches.delete(CACHE).then(function () { throw error; });
  }));
});

self.addEventListener('message', function (event) {
  if (event.data == 'take over') self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('twinless-') == 0 && name != CACHE && name != SPRITES;
    }).map(function (name) { return caches.delete(name); }));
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
