#pragma once
// The attributes of every set of the registry. Every list owns its own set objects.
#include <memory>
#include <vector>

#include "model/Attributes.h"
#include "model/CollectableState.h"

namespace twinless {

class AttributeList {
  public:
    AttributeList();

    // Throws std::out_of_range for a type that no registered set has (only a corrupt value).
    const IAttributes& GetAttributesForCollectable(CollectableType collectableType) const;
    // Every piece of a set, the first attribute varying fastest; every piece a new object.
    std::vector<CollectableStatePtr> AllCombonations(const IAttributes& attributes) const;

    // In the order of the sets' numbers.
    const std::vector<std::unique_ptr<IAttributes>>& AllAttributes() const { return allAttributes; }

  private:
    std::vector<std::unique_ptr<IAttributes>> allAttributes;
};

}  // namespace twinless
