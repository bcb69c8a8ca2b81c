#pragma once
// The game's log: three levels, written to stderr, and captured for whoever asks (tests, the
// automation driver's "log" member). Texts are fixed; "{0}", "{1}" placeholders are filled by
// Format.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace twinless {

enum class LogLevel { message, warning, error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

const char* LogLevelName(LogLevel level);

namespace Log {
void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

std::string ToText(const std::string& value);
std::string ToText(std::string_view value);
std::string ToText(const char* value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned value);
std::string ToText(unsigned long value);
std::string ToText(float value);
std::string ToText(double value);

// Replaces "{0}", "{1}", ... with the given arguments, in order.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(pattern, std::vector<std::string>{ToText(args)...});
}

// Whether entries are also printed to stderr (on by default; the CLI's JSON output keeps it on).
void SetEcho(bool echo);

using Sink = std::function<void(const LogEntry&)>;
int AddSink(Sink sink);
void RemoveSink(int handle);
}  // namespace Log

// Records every entry written while it lives; tests read `entries`.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries;
    int Count(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { entries.clear(); }

  private:
    int handle;
};

}  // namespace twinless
