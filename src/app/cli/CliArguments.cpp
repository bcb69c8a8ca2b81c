/*
 * Turns a subcommand's argument list into a map from option name to text, then hands the values
 * out converted and checked. The constructor settles which names may appear and that each has a
 * value; the getters judge the value itself, so a bad number or set name surfaces only when it is
 * asked for. Failures in both stages are thrown as UsageError.
 */
#include "app/cli/CliArguments.h"

#include <charconv>

namespace twinless::cli {

CliArguments::CliArguments(const std::vector<std::string>& args,
                           const std::set<std::string>& accepted) {
    std::string acceptedList;
    for (const auto& name : accepted) acceptedList += (acceptedList.empty() ? "--" : ", --") + name;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The prefix test must come first: substr(2) would throw out_of_range on a one-letter
        // argument.
        if (arg.rfind("--", 0) != 0 || !accepted.count(arg.substr(2))) {
            throw UsageError("unknown argument '" + arg +
                             "'; accepted: " + (acceptedList.empty() ? "none" : acceptedList));
        }
        if (i + 1 >= args.size()) throw UsageError("argument '" + arg + "' needs a value");
        // The increment steps over the value, which is taken whatever it looks like, and a
        // repeated option keeps its last value.
        values[arg.substr(2)] = args[++i];
    }
}

std::string CliArguments::Text(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw UsageError("missing argument '--" + name + "'");
    return it->second;
}

std::optional<int64_t> CliArguments::OptionalInteger(const std::string& name, int64_t min,
                                                     int64_t max) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    const std::string& text = it->second;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check refuses trailing text: 30x parses as 30 but stops at the x. Empty and
    // overflowing text set ec.
    if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) {
        throw UsageError("argument '--" + name + "' must be an integer from " +
                         std::to_string(min) + " to " + std::to_string(max) + ", was '" + text +
                         "'");
    }
    return value;
}

int64_t CliArguments::Integer(const std::string& name, int64_t fallback, int64_t min,
                              int64_t max) const {
    return OptionalInteger(name, min, max).value_or(fallback);
}

std::string AcceptedSetNames() {
    std::string names;
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        if (i) names += ", ";
        names += CollectableTypeName(static_cast<CollectableType>(i));
    }
    return names;
}

CollectableType CliArguments::Set(const std::string& name) const {
    std::string text = Text(name);
    auto type = ParseCollectableType(text);
    if (!type)
        throw UsageError("unknown set '" + text + "' for '--" + name +
                         "'; accepted: " + AcceptedSetNames());
    return *type;
}

}  // namespace twinless::cli
