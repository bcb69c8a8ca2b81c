/*
 * Keeps a piece's attribute values in a map whose keys are fixed at construction. The constructor
 * inserts one entry for each attribute of the set, and from then on SetValue, also used by
 * CopyState, only replaces values. Asking for or storing a foreign attribute logs a warning and
 * leaves the piece unchanged.
 */
#include "model/CollectableState.h"

#include "model/Attributes.h"
#include "model/ListExtensions.h"
#include "model/RandomElement.h"

namespace twinless {

void ICollectableState::WarnMissing(Enumeration descriptor) {
    Log::Warning(Log::Format("Type which is not present has been asked for {0}",
                             EnumerationName(descriptor)));
}

CollectableState::CollectableState(const IAttributes& attributes)
    : collectableType(attributes.CollectableType()) {
    // Insert does not check capacity, so a set may have at most AttributeMap::kCapacity (4)
    // attributes.
    for (const Attribute& attribute : attributes.AttributeList()) {
        attributeDescriptors.Insert(RandomElement::DefaultEnum(attribute.Descriptor));
    }
}

std::vector<Enumeration> CollectableState::Keys() const {
    std::vector<Enumeration> keys;
    keys.reserve(attributeDescriptors.size());
    for (const auto& [key, value] : attributeDescriptors) keys.push_back(key);
    return keys;
}

// The set type is not compared; each enumeration belongs to just one of the eight sets, so equal
// keys already imply the same set.
bool CollectableState::Equals(const ICollectableState& otherState) const {
    return DictionaryExtentions::DictEquals(attributeDescriptors,
                                            otherState.AttributeDescriptors());
}

// Attributes the other piece lacks keep their value here, and the set type never changes.
void CollectableState::CopyState(const CollectableState& otherState) {
    for (const auto& [key, value] : otherState.AttributeDescriptors())
        SetValue(otherState.GetValueFor(key));
}

std::optional<AttributeValue> CollectableState::GetValueFor(Enumeration descriptor) const {
    const AttributeValue* value = attributeDescriptors.Find(descriptor);
    if (!value) {
        WarnMissing(descriptor);
        return std::nullopt;
    }
    return *value;
}

void CollectableState::SetValue(std::optional<AttributeValue> value) {
    if (!value) return;
    if (!attributeDescriptors.Replace(*value)) {
        Log::Warning(Log::Format("Warning, attempted to save irrelivant attribute descriptor {0}",
                                 value->MemberName()));
    }
}

}  // namespace twinless
