#pragma once
// One piece: its set and its value for each of the set's attributes. Pieces are mutable objects
// shared by reference; a board may hold one piece object several times and looks for its unique
// piece by identity, so the only value comparison is Equals.
#include <memory>
#include <optional>
#include <vector>

#include "model/AttributeMap.h"
#include "model/CollectableType.h"
#include "platform/core/Log.h"

namespace twinless {

class IAttributes;
class CollectableState;

class ICollectableState {
  public:
    virtual ~ICollectableState() = default;
    virtual twinless::CollectableType CollectableType() const = 0;
    virtual std::vector<Enumeration> Keys() const = 0;
    virtual const AttributeMap& AttributeDescriptors() const = 0;
    virtual bool Equals(const ICollectableState& otherState) const = 0;
    virtual void CopyState(const CollectableState& otherState) = 0;
    virtual std::optional<AttributeValue> GetValueFor(Enumeration descriptor) const = 0;
    virtual void SetValue(std::optional<AttributeValue> value) = 0;

    template <class T>
    T GetValue() const {
        const AttributeValue* value = AttributeDescriptors().Find(EnumerationOf<T>::value);
        if (!value) {
            WarnMissing(EnumerationOf<T>::value);
            return static_cast<T>(0);
        }
        return static_cast<T>(value->member);
    }

  protected:
    static void WarnMissing(Enumeration descriptor);
};

using CollectableStatePtr = std::shared_ptr<CollectableState>;
using ICollectableStatePtr = std::shared_ptr<ICollectableState>;

class CollectableState final : public ICollectableState {
  public:
    explicit CollectableState(const IAttributes& attributes);

    twinless::CollectableType CollectableType() const override { return collectableType; }
    std::vector<Enumeration> Keys() const override;
    const AttributeMap& AttributeDescriptors() const override { return attributeDescriptors; }
    bool Equals(const ICollectableState& otherState) const override;
    void CopyState(const CollectableState& otherState) override;
    std::optional<AttributeValue> GetValueFor(Enumeration descriptor) const override;
    void SetValue(std::optional<AttributeValue> value) override;

  private:
    twinless::CollectableType collectableType;
    AttributeMap attributeDescriptors;
};

}  // namespace twinless
