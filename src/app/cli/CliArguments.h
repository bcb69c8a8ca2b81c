#pragma once
// Command-line argument reading shared by the tool's subcommands: options of the form
// `--name VALUE`, checked against what each subcommand accepts. A bad argument is reported as a
// UsageError naming the argument and what is accepted; main turns it into exit code 2.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/CollectableType.h"

namespace twinless::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CliArguments {
  public:
    // Reads `--name VALUE` pairs from args; names outside `accepted` are refused.
    CliArguments(const std::vector<std::string>& args, const std::set<std::string>& accepted);

    bool Has(const std::string& name) const { return values.count(name) > 0; }
    std::string Text(const std::string& name) const;
    // An integer in [min, max]; the fallback when the option is absent.
    int64_t Integer(const std::string& name, int64_t fallback, int64_t min, int64_t max) const;
    std::optional<int64_t> OptionalInteger(const std::string& name, int64_t min, int64_t max) const;
    CollectableType Set(const std::string& name = "set") const;

  private:
    std::map<std::string, std::string> values;
};

std::string AcceptedSetNames();

}  // namespace twinless::cli
