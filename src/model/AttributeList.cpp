/*
 * Holds one attribute object per registered set and builds the pieces of a set as the product of
 * its attributes' members.
 */
#include "model/AttributeList.h"

#include <stdexcept>
#include <string>

#include "sets/SetRegistry.h"

namespace twinless {

AttributeList::AttributeList() {
    for (const SetRecord* set : AllSets())
        allAttributes.push_back(std::make_unique<SetAttributes>(*set));
}

const IAttributes& AttributeList::GetAttributesForCollectable(
    CollectableType collectableType) const {
    for (const auto& attributes : allAttributes) {
        if (attributes->CollectableType() == collectableType) return *attributes;
    }
    throw std::out_of_range("No attribute set for collectable type " +
                            std::to_string(static_cast<int32_t>(collectableType)));
}

std::vector<CollectableStatePtr> AttributeList::AllCombonations(
    const IAttributes& attributes) const {
    std::vector<CollectableStatePtr> result;
    bool first = true;
    // Extends the partial pieces by one attribute per pass. Attributes with 2 and 3 members give 2
    // pieces, then 6, in the order (0,0), (1,0), (0,1), (1,1), (0,2), (1,2). A set without
    // attributes gives an empty list.
    for (const Attribute& attribute : attributes.AttributeList()) {
        std::vector<CollectableStatePtr> next;
        int members = MemberCount(attribute.Descriptor);
        for (int member = 0; member < members; ++member) {
            AttributeValue value{attribute.Descriptor, member};
            if (first) {
                auto piece = std::make_shared<CollectableState>(attributes);
                piece->SetValue(value);
                next.push_back(std::move(piece));
            } else {
                for (const auto& previous : result) {
                    // A fresh piece is needed because each previous one is extended once for every
                    // member.
                    auto piece = std::make_shared<CollectableState>(attributes);
                    piece->CopyState(*previous);
                    piece->SetValue(value);
                    next.push_back(std::move(piece));
                }
            }
        }
        // The partial pieces are dropped here, so only complete ones are returned.
        result = std::move(next);
        first = false;
    }
    return result;
}

}  // namespace twinless
