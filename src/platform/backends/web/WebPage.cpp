// Web backend: the page.
// [x] query parameters; ?saveServer=URL limited to http(s)
// [x] emscripten_set_main_loop driving one frame function at the display's rate, timed
// [x] the loop paused while nothing would change, woken by input, requests, resizes, commands
// [x] audio suspended while the page is hidden
// [x] loading indicator hidden at the first frame; failure message in its place
// [x] log to the console by level, and to window.twinlessTest.log
// [x] window.twinlessTest.call(name, argument) into the game
#include "platform/backends/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include <vector>

#include "platform/backends/web/Bridge.h"
#include "platform/core/Log.h"

namespace twinless {
namespace {

struct WebPageState {
    std::function<void()> frame;
    std::vector<float> frameMilliseconds;  // time spent in each recent frame function, a ring
    size_t nextFrameSlot = 0;
    WebPage::TestCall testCall;
    std::string testAnswer;  // kept until the next call, while the bridge copies it
    bool logForwarded = false;
    bool sleeping = false;
    long wakeTimer = 0;
};

WebPageState& State() {
    static WebPageState state;
    return state;
}

constexpr size_t framesKept = 600;

void RunFrame(void*) {
    auto& state = State();
    double start = emscripten_get_now();
    state.frame();
    float spent = float(emscripten_get_now() - start);
    if (state.frameMilliseconds.size() < framesKept) {
        state.frameMilliseconds.push_back(spent);
    } else {
        state.frameMilliseconds[state.nextFrameSlot] = spent;
    }
    state.nextFrameSlot = (state.nextFrameSlot + 1) % framesKept;
}

const char* RunTestCall(const char* name, const char* argument) {
    auto& state = State();
    if (!state.testCall) return nullptr;
    WebPage::Wake();  // a command may change what the game shows
    state.testAnswer = state.testCall(name, argument);
    return state.testAnswer.c_str();
}

}  // namespace

std::optional<std::string> WebPage::QueryParameter(std::string_view name) {
    std::string key(name);
    std::vector<char> buffer(256);
    int length = twinless_bridge_query_parameter(key.c_str(), buffer.data(), int(buffer.size()));
    if (length < 0) return std::nullopt;
    if (length >= int(buffer.size())) {
        buffer.resize(size_t(length) + 1);
        twinless_bridge_query_parameter(key.c_str(), buffer.data(), int(buffer.size()));
    }
    return std::string(buffer.data(), size_t(length));
}

bool WebPage::IsHttpAddress(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme)
            return true;
    }
    return false;
}

std::optional<std::string> WebPage::SaveServer() {
    auto address = QueryParameter("saveServer");
    if (!address) return std::nullopt;
    if (!IsHttpAddress(*address)) {
        Log::Warning(
            Log::Format("Ignoring saveServer {0}: not an http or https address", *address));
        return std::nullopt;
    }
    while (!address->empty() && address->back() == '/') address->pop_back();
    return address;
}

std::vector<float> WebPage::RecentFrameMilliseconds() {
    const auto& ring = State().frameMilliseconds;
    auto oldest = ring.begin() + long(ring.size() < framesKept ? 0 : State().nextFrameSlot);
    std::vector<float> times(oldest, ring.end());
    times.insert(times.end(), ring.begin(), oldest);
    return times;
}

void WebPage::RunFrameLoop(std::function<void()> frame) {
    State().frame = std::move(frame);
    // 0 frames per second: the browser's own animation-frame rate. false: the call returns, so
    // whatever the frame uses must outlive its caller's stack (the web entry point keeps it
    // static).
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false,
                                   [](int, const EmscriptenUiEvent*, void*) -> EM_BOOL {
                                       WebPage::Wake();
                                       return EM_FALSE;
                                   });
}

void WebPage::SleepFrames(double seconds) {
    auto& state = State();
    if (state.sleeping) return;
    state.sleeping = true;
    emscripten_pause_main_loop();
    if (std::isfinite(seconds)) {
        state.wakeTimer = emscripten_set_timeout(
            [](void*) {
                State().wakeTimer = 0;
                WebPage::Wake();
            },
            std::max(seconds, 0.0) * 1000, nullptr);
    }
}

void WebPage::Wake() {
    auto& state = State();
    if (!state.sleeping) return;
    state.sleeping = false;
    if (state.wakeTimer) emscripten_clear_timeout(state.wakeTimer);
    state.wakeTimer = 0;
    emscripten_resume_main_loop();
}

void WebPage::HoldAudioWhileHidden() {
    twinless_bridge_hold_audio_while_hidden();
}

bool WebPage::PrefersReducedMotion() {
    return twinless_bridge_prefers_reduced_motion() != 0;
}

bool WebPage::AudioLocked() {
    return twinless_bridge_audio_locked() != 0;
}

void WebPage::FirstFrameShown() {
    twinless_bridge_first_frame();
}

void WebPage::ShowFailure(std::string_view text) {
    twinless_bridge_show_failure(std::string(text).c_str());
}

void WebPage::SetLanguage(const std::string& language, const std::string& chosen) {
    twinless_bridge_set_language(language.c_str(), chosen.c_str());
}

std::string WebPage::StoredLanguage() {
    char buffer[32] = {};
    const int length = twinless_bridge_stored_language(buffer, int(sizeof buffer));
    return length > 0 && length < int(sizeof buffer) ? std::string(buffer, size_t(length)) : "";
}

void WebPage::ForwardLog() {
    auto& state = State();
    if (state.logForwarded) return;
    state.logForwarded = true;
    Log::SetEcho(false);
    Log::AddSink(
        [](const LogEntry& entry) { twinless_bridge_log(int(entry.level), entry.text.c_str()); });
}

void WebPage::SetTestCall(TestCall call) {
    State().testCall = std::move(call);
    twinless_bridge_set_test_call(RunTestCall);
}

}  // namespace twinless
