#pragma once
// The collection: every distinct piece ever found, in the order found. A piece is kept as the names
// of its attribute enumerations and values, so a stored collection survives renumbering and is
// only ever compared, never turned back into a piece.
#include <memory>
#include <string>
#include <vector>

#include "model/CollectableState.h"
#include "persistence/ISaveable.h"

namespace twinless {

class CollectionStateData {
  public:
    struct CollectableElement {
        CollectableElement() = default;
        CollectableElement(std::string type, std::string value)
            : type(std::move(type)), value(std::move(value)) {}
        CollectableElement(Enumeration enumeration, const AttributeValue& value);

        bool Equals(const CollectableElement& other) const {
            return type == other.type && value == other.value;
        }

        std::string type;
        std::string value;
    };

    CollectionStateData() = default;
    explicit CollectionStateData(const ICollectableState& state);

    // Element by element; the set is not compared, since the type names already tell sets apart.
    bool Equals(const CollectionStateData& other) const;

    CollectableType collectableType = CollectableType::seashell;
    std::vector<CollectableElement> collectionElements;
};

// A record is never changed once it is in a collection: a save's copy of the collection, which the
// writer thread reads while the game goes on, shares the records instead of copying them.
using CollectionStateDataPtr = std::shared_ptr<CollectionStateData>;

class CollectionData final : public ISaveable {
  public:
    // What the store's log calls it.
    static constexpr const char* typeName = "CollectionData";
    static constexpr const char* pathName = "CollectionData";

    CollectionData() = default;
    explicit CollectionData(std::vector<CollectionStateDataPtr> collectedCollectables)
        : collectedCollectables(std::move(collectedCollectables)) {}

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // The reader already yields an empty list for a missing one; there is nothing else to repair.
    void RecoverIfNeeded() override {}
    static std::shared_ptr<CollectionData> _DefaultValue();

    // False for no piece at all.
    bool IsNewCollectable(const ICollectableState* state) const;
    bool AddNewCollectable(const ICollectableState* state);
    std::vector<CollectionStateDataPtr> CollectedInType(CollectableType type) const;

    std::vector<CollectionStateDataPtr> collectedCollectables;

  private:
    bool Contains(const CollectionStateData& record) const;
};

}  // namespace twinless
