#pragma once
// A piece as the driver's state shows it: attribute enumeration name -> value name.
#include <nlohmann/json.hpp>
#include <string>

#include "model/CollectableState.h"

namespace twinless {

inline nlohmann::ordered_json PieceValues(const ICollectableState& piece) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (Enumeration key : piece.Keys()) {
        if (auto value = piece.GetValueFor(key))
            values[std::string(EnumerationName(key))] = std::string(value->MemberName());
    }
    return values;
}

}  // namespace twinless
