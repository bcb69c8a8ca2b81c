/*
 * Turns pieces into records of names and keeps a list of distinct ones. The keys and attribute
 * values of a state become an ordered list of name pairs. Both the test for a new piece and the
 * adding of one build such a record and search the stored ones through Contains, a linear walk.
 */
#include "persistence/CollectionData.h"

#include <algorithm>

namespace twinless {

CollectionStateData::CollectableElement::CollectableElement(Enumeration enumeration,
                                                            const AttributeValue& value)
    : type(EnumerationName(enumeration)), value(value.MemberName()) {}

CollectionStateData::CollectionStateData(const ICollectableState& state)
    : collectableType(state.CollectableType()) {
    const AttributeMap& values = state.AttributeDescriptors();
    // The order of Keys() becomes the order of the elements, which Equals compares by position. A
    // key without a value is left out.
    for (Enumeration key : state.Keys()) {
        const AttributeValue* value = values.Find(key);
        if (value) collectionElements.emplace_back(key, *value);
    }
}

bool CollectionStateData::Equals(const CollectionStateData& other) const {
    // Given both ends, std::equal also compares lengths: a record that is only the beginning of
    // another does not match it.
    return std::equal(
        collectionElements.begin(), collectionElements.end(), other.collectionElements.begin(),
        other.collectionElements.end(),
        [](const CollectableElement& a, const CollectableElement& b) { return a.Equals(b); });
}

std::shared_ptr<CollectionData> CollectionData::_DefaultValue() {
    return std::make_shared<CollectionData>();
}

bool CollectionData::Contains(const CollectionStateData& record) const {
    return std::any_of(collectedCollectables.begin(), collectedCollectables.end(),
                       [&record](const CollectionStateDataPtr& stored) {
                           return stored && stored->Equals(record);
                       });
}

bool CollectionData::IsNewCollectable(const ICollectableState* state) const {
    if (!state) return false;
    return !Contains(CollectionStateData(*state));
}

bool CollectionData::AddNewCollectable(const ICollectableState* state) {
    if (!state) return false;
    auto record = std::make_shared<CollectionStateData>(*state);
    // Adding makes its own check, so callers need not ask IsNewCollectable first; false means
    // nothing was stored.
    if (Contains(*record)) return false;
    collectedCollectables.push_back(std::move(record));
    return true;
}

std::vector<CollectionStateDataPtr> CollectionData::CollectedInType(CollectableType type) const {
    std::vector<CollectionStateDataPtr> found;
    for (const auto& record : collectedCollectables) {
        // The result shares the stored records, so changing one through it would change the
        // collection.
        if (record && record->collectableType == type) found.push_back(record);
    }
    return found;
}

}  // namespace twinless
