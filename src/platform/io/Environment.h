#pragma once
// The process's environment as the desktop reads it: an unset variable and an empty one are the
// same, nothing.
#include <cstdlib>
#include <optional>
#include <string>

namespace twinless {

inline std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace twinless
