/*
 * Derives comparisons, counts and value pools from a set's type, attribute list and value order,
 * which it reads through the virtual accessors; it holds no state of its own. Difficulty enters as
 * numVars, which decides how far into the value order a result reaches.
 */
#include "model/Attributes.h"

#include <algorithm>

#include "model/ListExtensions.h"
#include "platform/core/Log.h"

namespace twinless {

bool Attributes::EqualsAttributes(const IAttributes& other) const {
    if (CollectableType() != other.CollectableType()) return false;
    return ListExtensions::ListEqual(AttributeList(), other.AttributeList());
}

int32_t Attributes::NumVarAttributeValues() const {
    int32_t total = 0;
    for (const Attribute& attribute : AttributeList()) total += MemberCount(attribute.Descriptor);
    // An attribute with n members adds n - 1, since one value is needed just to have the
    // attribute: members of 4 and 3 give 7 - 2 = 5.
    return total - int32_t(AttributeList().size());
}

VariableAttributeMap Attributes::VariableAttributes(int numVars) const {
    VariableAttributeMap pools;
    if (numVars <= 0) {
        Log::Error(Log::Format("The number of varaibles must be above 1, was {0}", numVars));
        return pools;
    }
    std::vector<AttributeValue> order = ValueOrder();
    // One value per attribute comes on top of numVars, capped at the order's length: numVars 2
    // with two attributes takes the first four values.
    size_t take = std::min(size_t(numVars) + AttributeList().size(), order.size());
    for (size_t i = 0; i < take; ++i) {
        const AttributeValue& value = order[i];
        auto entry = std::find_if(pools.begin(), pools.end(),
                                  [&](const auto& e) { return e.first == value.enumeration; });
        if (entry == pools.end()) {
            pools.push_back({value.enumeration, {value}});
        } else {
            entry->second.push_back(value);
        }
    }
    // A pool of one value offers no choice. Dropping it must wait until the loop ends, because a
    // second value may come late in the order.
    std::erase_if(pools, [](const auto& entry) { return entry.second.size() <= 1; });
    return pools;
}

std::vector<AttributeValue> Attributes::VariableValues(int numVars) const {
    std::vector<AttributeValue> order = ValueOrder();
    if (numVars <= 0) return {};
    if (size_t(numVars) < order.size()) order.resize(size_t(numVars));
    return order;
}

}  // namespace twinless
