#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace twinless {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        bool skipped = false;
        for (const char* prefix : {"twinless::", "(anonymous namespace)::"}) {
            std::string_view p(prefix);
            if (name.compare(i, p.size(), p) == 0) {
                i += p.size();
                skipped = true;
                break;
            }
        }
        if (!skipped) out += name[i++];
    }
    return out;
}

}  // namespace twinless
