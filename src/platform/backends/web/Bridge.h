#pragma once
// The page side of the web backend: every function that twinless_bridge.js implements, declared
// here and nowhere else. The C++ files of this folder call these; nothing outside the folder does.
// Strings cross as UTF-8; callbacks come back with the `user` pointer they were given.

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*TwinlessBridgeDone)(void* user, int ok);
typedef void (*TwinlessBridgeNotice)(void* user);
typedef const char* (*TwinlessBridgeTestCall)(const char* name, const char* argument);

// Copies the page address's query parameter `name` into `out` (at most size - 1 bytes and a NUL)
// and answers its length in bytes, or -1 when the page has no such parameter.
int twinless_bridge_query_parameter(const char* name, char* out, int size);

// Mounts IndexedDB-backed storage at `path` and loads what it holds; `done` runs once that first
// sync has finished (ok 0: storage is unavailable and the folder lives only in memory).
void twinless_bridge_storage_mount(const char* path, TwinlessBridgeDone done, void* user);
// 1 when a note in the page's local storage says that the storage was written to at an earlier
// visit (every sync-out notes it first), else 0.
int twinless_bridge_storage_noted(void);
// Writes the mounted folder back to IndexedDB. Calls made while one is running are folded into
// one more pass after it, so the last state always lands.
void twinless_bridge_storage_sync(TwinlessBridgeDone done, void* user);
// Asks the browser not to evict the page's storage; `done` tells whether it agreed.
void twinless_bridge_storage_persist(TwinlessBridgeDone done, void* user);

// Writes the viewport's safe-area insets (notches, rounded corners, home indicator) in CSS pixels,
// in the order top, right, bottom, left.
void twinless_bridge_safe_area_insets(double* insets);

// Starts an HTTP request with the browser's fetch; `headers` holds further request headers, one
// "Name: value" a line. `done` runs once, later, with the status (0: no reply), the body, an error
// text and the reply's ETag (or null); body, error and tag are malloc'd and belong to the callee,
// which frees them. A request that has not finished after timeoutMs is aborted. Redirects are
// refused (status 0), and a reply body over maxReplyBytes is aborted (status 0) instead of read on.
// Cancelled requests never call `done`.
typedef void (*TwinlessBridgeHttpDone)(void* user, int id, int status, char* body, int bodyLength,
                                       char* error, char* etag);
void twinless_bridge_http_start(int id, const char* method, const char* url, const char* body,
                                int bodyLength, const char* contentType, const char* headers,
                                int timeoutMs, int maxReplyBytes, TwinlessBridgeHttpDone done,
                                void* user);
void twinless_bridge_http_cancel(int id);

// Draws SVG files of the file system into one RGBA page of width x height. `entries` holds a line
// per picture, "PATH\tX\tY\tWIDTH\tHEIGHT". Once the pixels are there, `room` is asked where they
// go (width x height x 4 bytes that the callee owns: a page is megabytes, copied once) and they
// are written there (rows from the top, not premultiplied); `done` then runs with whether they
// were, and, when some pictures could not be drawn, a malloc'd text naming them, which the callee
// frees. `kept` is 1 when the pixels are a page this version of the site kept earlier
// (twinless_bridge_keep_sprite_page), finished as it was.
typedef unsigned char* (*TwinlessBridgeRoom)(void* user, int bytes);
typedef void (*TwinlessBridgePixels)(void* user, int written, int width, int height, char* error,
                                     int kept);
void twinless_bridge_draw_svg_page(int width, int height, const char* entries,
                                   TwinlessBridgeRoom room, TwinlessBridgePixels done, void* user);

// Keeps the finished pixels of the page drawn for `user` (width x height x 4 bytes), so that later
// visits of the same version get them from twinless_bridge_draw_svg_page without drawing.
void twinless_bridge_keep_sprite_page(void* user, const unsigned char* rgba);

// Runs `notice` on the page's first touch, click or key press: browsers keep audio suspended
// until then, so that moment also resumes every OpenAL context and arms the back-button guard.
void twinless_bridge_watch_first_gesture(TwinlessBridgeNotice notice, void* user);
// Suspends every OpenAL context while the page is hidden and resumes them when it is shown again
// (after the first gesture): the browser stops the frame loop of a hidden page, so the game could
// not mute itself until the player came back.
void twinless_bridge_hold_audio_while_hidden(void);
// 1 while the browser keeps the page's audio suspended (before the first gesture), else 0.
int twinless_bridge_audio_locked(void);
int twinless_bridge_prefers_reduced_motion(void);

// Hands `text` to the browser's share sheet (navigator.share) where the page has one, else writes
// it to the clipboard. `done` runs once, later, with 1 shared, 2 copied, 3 cancelled (the player
// closed the sheet) or 0 failed. Called on the frame of a tap, so the browser counts the player's
// gesture for it.
typedef void (*TwinlessBridgeShared)(void* user, int outcome);
void twinless_bridge_share(const char* text, TwinlessBridgeShared done, void* user);
// Copies the page's address without its query or fragment (the query may carry the player's save
// key) into `out` (at most size - 1 bytes and a NUL) and answers its length in bytes.
int twinless_bridge_page_address(char* out, int size);

// Runs `notice` whenever the browser's back button is pressed while the page is shown.
void twinless_bridge_watch_history_back(TwinlessBridgeNotice notice, void* user);

// Hides the loading indicator and records the moment of the first frame.
void twinless_bridge_first_frame(void);
// Shows a message that replaces the game (no WebGL, say).
void twinless_bridge_show_failure(const char* text);
// Sets the page's lang attribute and keeps the player's choice ("" : the browser's) in the
// page's local storage, where the page's own texts read it at the next visit.
void twinless_bridge_set_language(const char* language, const char* chosen);
// Copies the choice kept there into `out` (at most `size` bytes with the terminator); answers
// its length, 0 when none is kept.
int twinless_bridge_stored_language(char* out, int size);

// Writes a log entry to the browser console and to the test hook's log (level: 0 message,
// 1 warning, 2 error).
void twinless_bridge_log(int level, const char* text);
// Lets window.twinlessTest.call(name, argument) reach the game; the answer is copied at once.
void twinless_bridge_set_test_call(TwinlessBridgeTestCall call);

#ifdef __cplusplus
}
#endif
