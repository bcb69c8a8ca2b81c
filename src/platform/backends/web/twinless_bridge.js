// The page side of the web backend, linked with --js-library. Every function here is declared in
// Bridge.h; the C++ side of the folder is its only caller. Names the page or tests read
// (window.twinlessTest and its members) are quoted so that a minifier keeps them.
//
// [x] query parameters of the page address
// [x] safe-area insets of the viewport (env(safe-area-inset-*))
// [x] HTTP requests with fetch: any method, a body, a timeout, cancelling, no redirects, a reply cap
// [x] IndexedDB storage: mount and first sync-in, serialised sync-out, persistent-storage request
// [x] SVG sprites drawn into atlas pages with a 2D canvas, kept in Cache Storage per version
// [x] first gesture: resume suspended OpenAL contexts, arm the back-button guard
// [x] OpenAL contexts suspended while the page is hidden
// [x] the browser's back button as a notice (a guard entry in the session history)
// [x] sharing a text: the Web Share API where the browser has it, else the clipboard
// [x] loading indicator and failure message in the page shell
// [x] console and test-hook log, window.twinlessTest.call into the game

var TwinlessBridge = {
  $TWB: {
    hook: null,
    syncing: false,
    syncAgain: false,
    syncWaiters: [],
    guardArmed: false,

    // window.twinlessTest: what the page lets tests and curious players look at.
    Hook: function () {
      if (!TWB.hook) {
        var hook = {};
        hook['log'] = [];
        hook['firstFrameAt'] = null;
        hook['shared'] = [];
        hook['storage'] = {'mounted': false, 'settled': false, 'persisted': null, 'syncs': 0, 'lastError': null};
        hook['audioUnlocked'] = false;
        // Resolves once no sync-out is running or queued.
        hook['storageIdle'] = function () {
          return new Promise(function (resolve) {
            if (!TWB.syncing) resolve(); else TWB.syncWaiters.push(resolve);
          });
        };
        // The states of the page's audio contexts ('suspended' until the first gesture).
        hook['audioStates'] = function () { return TWB.AudioContexts().map(function (audio) { return audio.state; }); };
        // Suspends them as a browser that blocks sound before a gesture does (tests).
        hook['holdAudio'] = function () {
          return Promise.all(TWB.AudioContexts().map(function (audio) { return audio.suspend(); }));
        };
        hook['call'] = function () { return null; };
        TWB.hook = hook;
        window['twinlessTest'] = hook;
      }
      return TWB.hook;
    },

    // The note in localStorage that this page has saved something: a visit without it draws its
    // first frame before the storage is mounted, and one with it has the page shell read the
    // storage early (index.html).
    savedNote: 'twinless-saved',

    SyncOnce: function (done, user) {
      TWB.syncing = true;
      try { localStorage.setItem(TWB.savedNote, '1'); } catch (error) { /* the next visit mounts first */ }
      FS.syncfs(false, function (error) {
        var hook = TWB.Hook();
        hook['storage']['syncs']++;
        hook['storage']['lastError'] = error ? String(error) : null;
        if (done) {{{ makeDynCall('vii', 'done') }}}(user, error ? 0 : 1);
        if (TWB.syncAgain) {
          TWB.syncAgain = false;
          TWB.SyncOnce(TWB.againDone, TWB.againUser);
          return;
        }
        TWB.syncing = false;
        var waiters = TWB.syncWaiters;
        TWB.syncWaiters = [];
        waiters.forEach(function (resolve) { resolve(); });
      });
    },

    // Every AudioContext of Emscripten's OpenAL (none when the page links no sound).
    AudioContexts: function () {
      var found = [];
      if (typeof AL == 'undefined' || !AL.contexts) return found;
      for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (context && context.audioCtx) found.push(context.audioCtx);
      }
      return found;
    },

    ResumeAudio: function () {
      TWB.AudioContexts().forEach(function (audio) { if (audio.state == 'suspended') audio.resume(); });
    },

    requests: {},

    // Copies bytes into memory the C++ side frees; answers the address (0 for none).
    CopyIn: function (bytes) {
      if (!bytes.length) return 0;
      var address = _malloc(bytes.length);
      HEAPU8.set(bytes, address);
      return address;
    },

    // An invisible element padded by the safe-area insets: its computed padding is their size.
    insetProbe: null,

    // Pages being drawn that are to be kept once the game has finished them, by the game's job.
    spritePagesToKeep: {},

    // Pages asked for after the first frame are drawn one at a time, each in a task of its own
    // after a frame has been shown, so that the frames and taps between them wait for one page
    // at most. Before the first frame, which waits for them anyway, they start at once.
    pageJobs: [],
    pageJobRunning: false,
    SchedulePage: function (job) {
      if (TWB.Hook()['firstFrameAt'] === null) { job(function () {}); return; }
      TWB.pageJobs.push(job);
      TWB.NextPage();
    },
    NextPage: function () {
      if (TWB.pageJobRunning || !TWB.pageJobs.length) return;
      TWB.pageJobRunning = true;
      var job = TWB.pageJobs.shift();
      requestAnimationFrame(function () {
        setTimeout(function () {
          job(function () { TWB.pageJobRunning = false; TWB.NextPage(); });
        }, 0);
      });
    },

    // Keeps a finished page's pixels in the cache `name` under `key`, and notes it.
    KeepPage: function (name, key, pixels) {
      caches.open(name).then(function (cache) { return cache.put(key, new Response(pixels)); })
        .then(function () {
          var kept = TWB.KeptSpritePages(name).concat([key]);
          try {
            localStorage.setItem('twinless-sprite-pages', JSON.stringify({'cache': name, 'pages': kept}));
          } catch (error) { /* no note: the next visit draws again */ }
        })
        .catch(function () { /* a full or refused store: the next visit draws again */ });
    },

    // The keys of the pages the cache `name` holds, as noted when they were kept.
    KeptSpritePages: function (name) {
      try {
        var note = JSON.parse(localStorage.getItem('twinless-sprite-pages') || 'null');
        return note && note['cache'] == name && Array.isArray(note['pages']) ? note['pages'] : [];
      } catch (error) {
        return [];
      }
    },

    ArmBackGuard: function () {
      if (TWB.guardArmed) return;
      TWB.guardArmed = true;
      // Browsers skip history entries added without a gesture, so the guard waits for one.
      history.pushState({'twinlessGuard': true}, '');
    },
  },

  twinless_bridge_query_parameter: function (name, out, size) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return -1;
    stringToUTF8(value, out, size);
    return lengthBytesUTF8(value);
  },

  twinless_bridge_safe_area_insets: function (out) {
    if (!TWB.insetProbe) {
      var probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) ' +
        'env(safe-area-inset-left,0px)';
      document.body.appendChild(probe);
      TWB.insetProbe = probe;
    }
    var style = getComputedStyle(TWB.insetProbe);
    ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].forEach(function (side, i) {
      HEAPF64[(out >> 3) + i] = parseFloat(style[side]) || 0;
    });
  },

  twinless_bridge_http_start__deps: ['malloc'],
  twinless_bridge_http_start: function (id, method, url, body, bodyLength, contentType, headers, timeoutMs,
                                       maxReplyBytes, done, user) {
    var verb = UTF8ToString(method);
    var address = UTF8ToString(url);
    // A redirect would let another origin answer for the save server: it is an error, not followed.
    var init = {'method': verb, 'headers': {}, 'cache': 'no-store', 'credentials': 'omit', 'redirect': 'error'};
    if (bodyLength > 0 || (verb != 'GET' && verb != 'HEAD')) {
      init['body'] = HEAPU8.slice(body, body + bodyLength);
      if (contentType) init['headers']['Content-Type'] = UTF8ToString(contentType);
    }
    (headers ? UTF8ToString(headers) : '').split('\n').forEach(function (line) {
      var colon = line.indexOf(':');
      if (colon > 0) init['headers'][line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    });
    var request = {'controller': typeof AbortController == 'function' ? new AbortController() : null,
                   'cancelled': false, 'timedOut': false, 'tooLarge': false};
    if (request.controller) init['signal'] = request.controller.signal;
    TWB.requests[id] = request;
    var timer = setTimeout(function () {
      request.timedOut = true;
      if (request.controller) request.controller.abort();
    }, timeoutMs);
    var finish = function (status, bytes, error, etag) {
      clearTimeout(timer);
      delete TWB.requests[id];
      if (request.cancelled) return;
      var text = new TextEncoder().encode(error + '\0');
      var tag = etag ? TWB.CopyIn(new TextEncoder().encode(etag + '\0')) : 0;
      {{{ makeDynCall('viiiiiii', 'done') }}}(user, id, status, TWB.CopyIn(bytes), bytes.length,
                                             error ? TWB.CopyIn(text) : 0, tag);
    };
    var tooLarge = function () {
      request.tooLarge = true;
      if (request.controller) request.controller.abort();
      throw new Error('too large');
    };
    // The body is read piece by piece and given up as soon as it passes the cap, so a huge reply
    // costs neither the memory nor the time of reading it whole.
    var readCapped = function (response) {
      var announced = Number(response.headers.get('Content-Length'));
      if (announced > maxReplyBytes) tooLarge();
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength > maxReplyBytes) tooLarge();
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var chunks = [];
      var total = 0;
      var next = function () {
        return reader.read().then(function (part) {
          if (part.done) {
            var whole = new Uint8Array(total);
            var at = 0;
            chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
            return whole;
          }
          total += part.value.length;
          if (total > maxReplyBytes) {
            reader.cancel();
            tooLarge();
          }
          chunks.push(part.value);
          return next();
        });
      };
      return next();
    };
    fetch(address, init).then(function (response) {
      return readCapped(response).then(function (bytes) {
        finish(response.status, bytes, '', response.headers.get('ETag'));
      });
    }).catch(function (error) {
      var reason = request.tooLarge ? 'the reply is larger than ' + maxReplyBytes + ' bytes'
                 : request.timedOut ? 'timed out after ' + timeoutMs + ' ms' : String(error);
      finish(0, new Uint8Array(0), reason, null);
    });
  },

  twinless_bridge_http_cancel: function (id) {
    var request = TWB.requests[id];
    if (!request) return;
    request.cancelled = true;
    if (request.controller) request.controller.abort();
  },

  twinless_bridge_storage_mount__deps: ['$FS', '$IDBFS'],
  twinless_bridge_storage_mount: function (path, done, user) {
    var folder = UTF8ToString(path);
    var finish = function (ok, error) {
      var hook = TWB.Hook();
      hook['storage']['mounted'] = ok;
      hook['storage']['settled'] = true;
      hook['storage']['lastError'] = error ? String(error) : null;
      {{{ makeDynCall('vii', 'done') }}}(user, ok ? 1 : 0);
    };
    try {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (error) {
      finish(false, error);
      return;
    }
    var readAtStart = function () { FS.syncfs(true, function (error) { finish(!error, error); }); };
    // A returning visit's page shell opened the database and read it while the downloads ran.
    var early = window['twinlessSite'] && window['twinlessSite']['savedFiles'];
    if (!early) { readAtStart(); return; }
    early.then(function (found) {
      if (!found || found['folder'] != folder) { readAtStart(); return; }
      IDBFS.dbs[folder] = found['db'];
      // The folder is empty: every entry is made, parents before what they hold, as the first
      // sync-in would.
      var paths = Object.keys(found['entries']).sort();
      for (var i = 0; i < paths.length; i++) {
        var failed = null;
        IDBFS.storeLocalEntry(paths[i], found['entries'][paths[i]], function (error) { failed = error; });
        if (failed) { finish(false, failed); return; }
      }
      finish(true, null);
    }, readAtStart);
  },

  twinless_bridge_storage_noted: function () {
    try { return localStorage.getItem(TWB.savedNote) ? 1 : 0; } catch (error) { return 0; }
  },

  twinless_bridge_storage_sync__deps: ['$FS'],
  twinless_bridge_storage_sync: function (done, user) {
    if (TWB.syncing) {
      TWB.syncAgain = true;
      TWB.againDone = done;
      TWB.againUser = user;
      return;
    }
    TWB.SyncOnce(done, user);
  },

  twinless_bridge_storage_persist: function (done, user) {
    var answer = function (granted) {
      TWB.Hook()['storage']['persisted'] = granted;
      {{{ makeDynCall('vii', 'done') }}}(user, granted ? 1 : 0);
    };
    if (!navigator.storage || !navigator.storage.persist) { answer(false); return; }
    navigator.storage.persist().then(answer, function () { answer(false); });
  },

  twinless_bridge_draw_svg_page__deps: ['$FS', 'malloc'],
  twinless_bridge_draw_svg_page: function (width, height, entries, room, done, user) {
    // A page drawn once is kept in Cache Storage under the site's version, so that later visits
    // of the same version take its pixels instead of drawing it again.
    var list = UTF8ToString(entries);
    var site = window['twinlessSite'];
    var cacheName = site && site['version'] && typeof caches == 'object' ? 'twinless-sprites-' + site['version'] : null;
    var key = site['spritePageKey'](width, height, list);
    var finished = function () {};
    var answer = function (pixels, error, kept) {
      var message = error ? TWB.CopyIn(new TextEncoder().encode(error + '\0')) : 0;
      var written = 0;
      if (pixels && pixels.length == width * height * 4) {
        var into = {{{ makeDynCall('iii', 'room') }}}(user, pixels.length);
        if (into) {
          HEAPU8.set(pixels, into);
          written = 1;
        }
      }
      {{{ makeDynCall('viiiiii', 'done') }}}(user, written, width, height, message, kept);
      finished();
    };
    var read = function (path) { return new TextDecoder().decode(FS.readFile(path)); };
    var draw = function () {
      // The game finishes the page (its gutters) and hands it back to be kept.
      if (cacheName) TWB.spritePagesToKeep[user] = {'cache': cacheName, 'key': key, 'size': width * height * 4};
      site['drawSvgPage'](width, height, list, read, function (pixels, error) { answer(pixels, error, 0); },
                          TWB.Hook()['firstFrameAt'] !== null);
    };
    // The page shell drew the first frame's page, finished, while the binary downloaded.
    (site['firstPageDrawn'] || Promise.resolve()).then(function () {
      var first = site['firstPage'] && site['firstPage'][key];
      if (!first) { drawOrTake(); return; }
      delete site['firstPage'][key];
      first.then(function (pixels) {
        if (!pixels) { drawOrTake(); return; }
        answer(pixels, '', 1);
        // Kept as a page the game finished is, once the frames run: a later visit reads it.
        if (cacheName) TWB.pageJobs.push(function (done) { TWB.KeepPage(cacheName, key, pixels); done(); });
      }, drawOrTake);
    });
    var drawOrTake = function () { TWB.SchedulePage(function (done) {
      finished = done;
      // Opening Cache Storage costs a first visit tens of milliseconds: the store is asked only
      // for pages that a note in localStorage says it holds.
      if (!cacheName || TWB.KeptSpritePages(cacheName).indexOf(key) < 0) { draw(); return; }
      // The page shell starts reading the kept pages as it loads; a page it did not read is read
      // here.
      var early = site['keptSpritePages'] && site['keptSpritePages'][key];
      if (early) delete site['keptSpritePages'][key];
      (early || caches.open(cacheName).then(function (cache) { return cache.match(key); })
        .then(function (hit) { return hit ? hit.arrayBuffer() : null; }))
        .then(function (bytes) {
          if (bytes && bytes.byteLength == width * height * 4) {
            TWB.Hook()['spritePagesKept'] = (TWB.Hook()['spritePagesKept'] || 0) + 1;
            answer(new Uint8Array(bytes), '', 1);
          } else {
            draw();
          }
        }, draw);
    }); };
  },

  twinless_bridge_keep_sprite_page: function (user, rgba) {
    var keep = TWB.spritePagesToKeep[user];
    delete TWB.spritePagesToKeep[user];
    if (!keep) return;
    TWB.KeepPage(keep['cache'], keep['key'], HEAPU8.slice(rgba, rgba + keep['size']));
  },

  twinless_bridge_watch_first_gesture: function (notice, user) {
    var events = ['pointerup', 'touchend', 'click', 'keydown'];
    var first = function () {
      events.forEach(function (name) { window.removeEventListener(name, first, true); });
      TWB.ResumeAudio();
      TWB.ArmBackGuard();
      TWB.Hook()['audioUnlocked'] = true;
      {{{ makeDynCall('vi', 'notice') }}}(user);
    };
    events.forEach(function (name) { window.addEventListener(name, first, true); });
  },

  twinless_bridge_hold_audio_while_hidden: function () {
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) {
        TWB.AudioContexts().forEach(function (audio) { if (audio.state == 'running') audio.suspend(); });
      } else if (TWB.Hook()['audioUnlocked']) {
        TWB.ResumeAudio();
      }
    });
  },

  twinless_bridge_share: function (text, done, user) {
    var words = UTF8ToString(text);
    var answer = function (outcome) {
      TWB.Hook()['shared'].push({'text': words, 'outcome': outcome});
      {{{ makeDynCall('vii', 'done') }}}(user, outcome);
    };
    var copy = function () {
      if (!navigator.clipboard || !navigator.clipboard.writeText) { answer(0); return; }
      navigator.clipboard.writeText(words).then(function () { answer(2); }, function () { answer(0); });
    };
    if (typeof navigator.share != 'function') { copy(); return; }
    navigator.share({'text': words}).then(function () { answer(1); }, function (error) {
      // The player closing the sheet is their answer; a sheet that cannot take the text leaves
      // the clipboard.
      if (error && error.name == 'AbortError') answer(3); else copy();
    });
  },

  twinless_bridge_page_address: function (out, size) {
    var address = location.origin + location.pathname;
    stringToUTF8(address, out, size);
    return lengthBytesUTF8(address);
  },

  twinless_bridge_prefers_reduced_motion: function () {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  twinless_bridge_audio_locked: function () {
    return TWB.AudioContexts().some(function (audio) { return audio.state == 'suspended'; }) ? 1 : 0;
  },

  twinless_bridge_watch_history_back: function (notice, user) {
    window.addEventListener('popstate', function (event) {
      if (!TWB.guardArmed || (event.state && event.state['twinlessGuard'])) return;
      history.pushState({'twinlessGuard': true}, '');
      {{{ makeDynCall('vi', 'notice') }}}(user);
    });
  },

  twinless_bridge_first_frame: function () {
    var hook = TWB.Hook();
    if (hook['firstFrameAt'] !== null) return;
    hook['firstFrameAt'] = performance.now();
    if (performance.mark) performance.mark('twinless-first-frame');
    var loading = document.getElementById('loading');
    if (loading) loading.hidden = true;
  },

  twinless_bridge_show_failure: function (text) {
    var message = UTF8ToString(text);
    var loading = document.getElementById('loading');
    if (loading) {
      loading.hidden = false;
      loading.textContent = message;
      loading.className = 'failed';
    }
    TWB.Hook()['failure'] = message;
  },

  twinless_bridge_set_language: function (language, chosen) {
    document.documentElement.lang = UTF8ToString(language);
    try {
      var choice = UTF8ToString(chosen);
      if (choice) window.localStorage.setItem('twinless.language', choice);
      else window.localStorage.removeItem('twinless.language');
    } catch (e) { /* storage refused: the browser's language next time */ }
  },

  twinless_bridge_stored_language: function (out, size) {
    var value = null;
    try { value = window.localStorage.getItem('twinless.language'); } catch (e) { /* no storage */ }
    if (!value) return 0;
    stringToUTF8(value, out, size);
    return lengthBytesUTF8(value);
  },

  twinless_bridge_log: function (level, text) {
    var message = UTF8ToString(text);
    var log = TWB.Hook()['log'];
    log.push({'level': ['message', 'warning', 'error'][level] || 'message', 'text': message, 'at': performance.now()});
    if (log.length > 2000) log.splice(0, log.length - 2000);
    // The console stays quiet for players: only warnings and errors, and as warnings, since the
    // game has handled whatever it logs (a first visit's missing documents, an unreadable file);
    // ?log=debug writes every line at its own level.
    if (TWB.debugLog === undefined) TWB.debugLog = new URLSearchParams(location.search).get('log') == 'debug';
    if (TWB.debugLog) (level == 2 ? console.error : level == 1 ? console.warn : console.log)(message);
    else if (level >= 1) console.warn(message);
  },

  twinless_bridge_set_test_call: function (call) {
    TWB.Hook()['call'] = function (name, argument) {
      var stack = stackSave();
      try {
        var answer = {{{ makeDynCall('iii', 'call') }}}(
          allocateUTF8OnStack(String(name)), allocateUTF8OnStack(argument == null ? '' : String(argument)));
        return answer ? UTF8ToString(answer) : null;
      } finally {
        stackRestore(stack);
      }
    };
  },
};

autoAddDeps(TwinlessBridge, '$TWB');
mergeInto(LibraryManager.library, TwinlessBridge);
