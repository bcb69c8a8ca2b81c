#pragma once
// The page around the game: its address's query, the browser's frame loop, the loading indicator,
// the console, and window.twinlessTest, through which tests (and the curious) ask the game things.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinless {

namespace WebPage {

// The value of ?name=... in the page address, if present.
std::optional<std::string> QueryParameter(std::string_view name);

// The networked back-end's server from ?saveServer=URL. Only http and https addresses are taken;
// anything else is refused with a warning, so a crafted link cannot point saves at another scheme.
std::optional<std::string> SaveServer();
bool IsHttpAddress(std::string_view address);

// Hands `frame` to the browser's animation-frame loop and returns; the browser calls it once per
// displayed frame and not at all while the page is hidden. What `frame` uses must outlive the
// caller.
void RunFrameLoop(std::function<void()> frame);
// Frames on demand: the frame loop stops until Wake, or until `seconds` have passed (infinity:
// until Wake), so an idle page costs the browser nothing. Input, a finished request, a resize
// and a test command wake it.
void SleepFrames(double seconds);
void Wake();

// Milliseconds spent in each of the last frames (up to 600), oldest first.
std::vector<float> RecentFrameMilliseconds();

// Suspends the page's audio while it is hidden: a hidden page gets no frames, so the game cannot
// mute itself until it is shown again.
void HoldAudioWhileHidden();
// Whether the browser keeps the page's audio suspended (before the first gesture).
bool AudioLocked();

// The browser's prefers-reduced-motion: reduce, as the page's start finds it.
bool PrefersReducedMotion();

// Hides the loading indicator; call after the first frame has been drawn.
void FirstFrameShown();
// Replaces the game with a message (no WebGL, say).
void ShowFailure(std::string_view text);
// The page speaks `language` (its lang attribute) and remembers the player's choice ("" : the
// browser's) for its loading text at the next visit.
void SetLanguage(const std::string& language, const std::string& chosen);
// The choice kept by SetLanguage, or "".
std::string StoredLanguage();

// Sends the game's log to the browser console and to window.twinlessTest.log.
void ForwardLog();

// window.twinlessTest.call(name, argument) hands both to `call` and answers its text.
using TestCall = std::function<std::string(const std::string& name, const std::string& argument)>;
void SetTestCall(TestCall call);

}  // namespace WebPage

}  // namespace twinless
