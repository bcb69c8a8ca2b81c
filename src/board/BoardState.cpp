#include "board/BoardState.h"

#include <algorithm>

#include "model/ListExtensions.h"
#include "model/RandomElement.h"

namespace twinless {

BoardState::BoardState(std::shared_ptr<PieceList> collectableStates,
                       ICollectableStatePtr uniqueState)
    : collectableStates(std::move(collectableStates)), uniqueState(std::move(uniqueState)) {}

int32_t BoardState::IndexOfUnquie() const {
    auto it = std::find(collectableStates->begin(), collectableStates->end(), uniqueState);
    return it == collectableStates->end() ? -1 : int32_t(it - collectableStates->begin());
}

bool BoardState::IsUniqueCollectable(const ICollectableState& collectableState) const {
    return uniqueState->Equals(collectableState);
}

void BoardState::RemoveState(const ICollectableState& state) {
    // Copy the values first: `state` may be one of the pieces being removed.
    const AttributeMap values = state.AttributeDescriptors();
    std::erase_if(*collectableStates, [&](const ICollectableStatePtr& piece) {
        return DictionaryExtentions::DictEquals(piece->AttributeDescriptors(), values);
    });
}

// The count is tested before the removal, so a hint may take four pieces down to the unique one.
void BoardState::RemoveNonUnquie() {
    if (int32_t(collectableStates->size()) <= minimumStateCount) return;
    PieceList others = *collectableStates;
    auto unique = std::find(others.begin(), others.end(), uniqueState);
    if (unique != others.end()) others.erase(unique);
    if (others.empty()) return;
    ICollectableStatePtr chosen = RandomElement::RandomListElement(others);
    RemoveState(*chosen);
}

}  // namespace twinless
