/*
 * Sends each log text through one funnel, Write, which scrubs it, echoes it to stderr if echo is
 * on and then hands it to the registered sinks in the order they were added. The echo switch and
 * the sink list sit in one process-wide state that the free functions share. LogCapture is itself
 * such a sink, registered for as long as the object lives. Format and the ToText overloads only
 * build strings and touch none of that state.
 */
#include "platform/core/Log.h"

#include "platform/core/NumberText.h"
#include "platform/core/SecretText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace twinless {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::message:
            return "message";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer.
    return "message";
}

namespace {
struct LogState {
    bool echo = true;
    int nextHandle = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};
// The state is built on first call, so logging from another file's static initialiser finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view given) {
    // Whatever a caller hands over, no save key reaches stderr, a sink or the state report.
    const std::string scrubbed = WithoutSecrets(given);
    // A view into `scrubbed`, which must stay alive until the entry has made its own copy.
    const std::string_view text = scrubbed;
    LogState& state = State();
    if (state.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(text.size()), text.data());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(text)};
    // A sink may remove itself while the entry is delivered: deliver over a copy.
    auto sinks = state.sinks;
    for (auto& [handle, sink] : sinks) sink(entry);
}

void Message(std::string_view text) {
    Write(LogLevel::message, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::error, text);
}

// A placeholder that is no plain index, or whose index has no argument, stays in the text as
// written: with one argument, "{0} {1} {}" fills only the first. Inserted arguments are not
// scanned again, so an argument "{0}" comes out literally.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                unsigned index = 0;
                auto [ptr, ec] =
                    std::from_chars(pattern.data() + i + 1, pattern.data() + close, index);
                if (ec == std::errc() && ptr == pattern.data() + close && index < args.size()) {
                    out += args[index];
                    // Lands on the closing brace; the loop's ++i then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string ToText(const std::string& value) {
    return value;
}
std::string ToText(std::string_view value) {
    return std::string(value);
}
std::string ToText(const char* value) {
    // Null becomes empty text, as building a std::string from a null pointer is undefined.
    return value ? value : "";
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(long value) {
    return std::to_string(value);
}
std::string ToText(long long value) {
    return std::to_string(value);
}
std::string ToText(unsigned value) {
    return std::to_string(value);
}
std::string ToText(unsigned long value) {
    return std::to_string(value);
}
std::string ToText(double value) {
    return ShortestText(value);
}
std::string ToText(float value) {
    return ShortestText(value);
}

void SetEcho(bool echo) {
    State().echo = echo;
}

int AddSink(Sink sink) {
    LogState& state = State();
    int handle = state.nextHandle++;
    state.sinks.emplace_back(handle, std::move(sink));
    return handle;
}

// An unknown or already removed handle changes nothing.
void RemoveSink(int handle) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(),
                               [handle](const auto& s) { return s.first == handle; }),
                sinks.end());
}

}  // namespace Log

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    handle = Log::AddSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(handle);
}

int LogCapture::Count(LogLevel level) const {
    return int(std::count_if(entries.begin(), entries.end(),
                             [level](const LogEntry& e) { return e.level == level; }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [text](const LogEntry& e) {
        return e.text.find(text) != std::string::npos;
    });
}

}  // namespace twinless
