#include "platform/core/TypeName.h"

#include <cctype>

namespace twinless {

// A class's type name is the mangled form "8MainMenu", or "N8twinless8MainMenuE" inside namespaces:
// each part is its length followed by its letters. Reading that shape here spares the page's binary
// the whole general demangler; anything else (templates, local classes) is shown as it stands.
std::string TypeName(const std::type_info& type) {
    const std::string_view mangled = type.name();
    std::string_view rest = mangled;
    const bool nested = rest.size() > 1 && rest.front() == 'N' && rest.back() == 'E';
    if (nested) rest = rest.substr(1, rest.size() - 2);
    std::string name;
    while (!rest.empty()) {
        size_t length = 0;
        size_t digits = 0;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])))
            length = length * 10 + size_t(rest[digits++] - '0');
        if (digits == 0 || length == 0 || length > rest.size() - digits)
            return std::string(mangled);
        const std::string_view part = rest.substr(digits, length);
        rest.remove_prefix(digits + length);
        if (!nested && !rest.empty()) return std::string(mangled);
        if (part == "twinless" || part == "_GLOBAL__N_1") continue;  // the game's own namespaces
        if (!name.empty()) name += "::";
        name += part;
    }
    return name.empty() ? std::string(mangled) : name;
}

}  // namespace twinless
