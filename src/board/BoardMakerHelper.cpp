/*
 * Draws pieces from the value pools of one board. Every piece starts from the attribute set and
 * then has values from the pools written over it, one for each varying attribute or for a single
 * chosen one. The pools belong to the helper and are handed to the draws by reference, so one
 * helper serves one board and its later draws see what earlier ones left.
 */
#include "board/BoardMakerHelper.h"

#include "model/RandomElement.h"
#include "platform/core/Log.h"

namespace twinless {

// The attributes are kept by address and must outlive the helper, while the pools are moved in.
BoardMakerHelper::BoardMakerHelper(const IAttributes& attributes, DifficultyValues difficulty,
                                   VariableAttributeMap variableAttributes)
    : attributes(&attributes),
      difficulty(difficulty),
      variableAttributes(std::move(variableAttributes)) {}

std::vector<AttributeValue>* BoardMakerHelper::Pool(Enumeration descriptor) {
    for (auto& [key, pool] : variableAttributes) {
        if (key == descriptor) return &pool;
    }
    return nullptr;
}

// Ends quickly: at least one attribute varies between two values, so at worst half the tries
// succeed.
CollectableStatePtr BoardMakerHelper::MakeRandomPeice(const ICollectableState* differentThan) {
    while (true) {
        auto piece = std::make_shared<CollectableState>(*attributes);
        for (const auto& [descriptor, pool] : variableAttributes) {
            piece->SetValue(RandomElement::RandomListElement(pool));
        }
        // Without a piece to avoid, the first try is returned.
        if (!differentThan || !differentThan->Equals(*piece)) return piece;
    }
}

// Copies the given piece and redraws one randomly chosen varying attribute, excluding its current
// value.
CollectableStatePtr BoardMakerHelper::MakePeiceSimilarTo(const CollectableState& state) {
    auto piece = std::make_shared<CollectableState>(*attributes);
    piece->CopyState(state);
    size_t chosen = size_t(Random::Range(0, int32_t(variableAttributes.size())));
    auto& [descriptor, pool] = variableAttributes[chosen];
    // An attribute the piece holds no value for counts as its default, so that default is what the
    // draw avoids.
    AttributeValue current = state.AttributeDescriptors().Find(descriptor)
                                 ? *state.AttributeDescriptors().Find(descriptor)
                                 : RandomElement::DefaultEnum(descriptor);
    piece->SetValue(RandomElement::RandomListElementDifferentThan(pool, current));
    return piece;
}

// Fixes the shared value first, then gives each other varying attribute a value unlike the one in
// differentThan. It returns null when fewer than two attributes vary or the limit is below 2, so
// callers check the variety beforehand.
CollectableStatePtr BoardMakerHelper::MakePeiceMatchingAttribute(
    AttributeValue attributeValue, const CollectableState& differentThan) {
    if (variableAttributes.size() < 2 || difficulty.AttributeLimit < 2) {
        Log::Warning("Not enough variablity to make a different attribute");
        return nullptr;
    }
    while (true) {
        auto piece = std::make_shared<CollectableState>(*attributes);
        piece->SetValue(attributeValue);
        for (auto& [descriptor, pool] : variableAttributes) {
            // Redrawing this attribute would overwrite the value the two pieces are meant to
            // share.
            if (descriptor == attributeValue.enumeration) continue;
            const AttributeValue* avoid = differentThan.AttributeDescriptors().Find(descriptor);
            piece->SetValue(RandomElement::RandomListElementDifferentThan(
                pool, avoid ? *avoid : RandomElement::DefaultEnum(descriptor)));
        }
        if (!differentThan.Equals(*piece)) return piece;
    }
}

}  // namespace twinless
