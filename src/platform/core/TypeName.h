#pragma once
// Readable class names for log lines ("BoardTimer", not a mangled symbol).
#include <string>
#include <typeinfo>

namespace twinless {

// The class name without the namespace twinless.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf(const T& object) {
    return TypeName(typeid(object));
}

}  // namespace twinless
