/*
 * Splits a set into an interface, shared calculations and data. Callers work through IAttributes;
 * Attributes implements the calculations on top of the data accessors, and the macro-generated
 * final classes override those accessors. Control therefore runs from the interface into
 * Attributes and back down into the concrete set.
 */
#pragma once
// Attribute sets: which attributes the pieces of a collectable set have, in which order their
// values come into play as the difficulty rises, and the set's difficulty and timer parameters.
#include <memory>
#include <vector>

#include "model/AttributeRecords.h"
#include "model/CollectableType.h"

namespace twinless {

class IAttributes {
  public:
    // Needed because AttributeList owns the sets through unique_ptr<IAttributes> and deletes them
    // through this base.
    virtual ~IAttributes() = default;
    // The return type is qualified because the method has the same name and hides the type inside
    // the class.
    virtual twinless::CollectableType CollectableType() const = 0;
    // The same list object on every call.
    virtual const std::vector<Attribute>& AttributeList() const = 0;
    virtual twinless::DifficultySettings DifficultySettings() const = 0;
    virtual twinless::TimerSettings TimerSettings() const = 0;
    // A new list on every call.
    virtual std::vector<AttributeValue> ValueOrder() const = 0;
    // Compares set type and attribute list only; value order, difficulty and timer are not looked
    // at.
    virtual bool EqualsAttributes(const IAttributes& other) const = 0;
    virtual int32_t NumVarAttributeValues() const = 0;
    // Pools of at least two values each; empty, with an error logged, when numVars is zero or
    // less.
    virtual VariableAttributeMap VariableAttributes(int numVars) const = 0;
    // The first numVars entries of ValueOrder, in that order and not grouped by attribute.
    virtual std::vector<AttributeValue> VariableValues(int numVars) const = 0;
};

// The shared computations of every set, written once over the five data accessors.
class Attributes : public IAttributes {
  public:
    twinless::CollectableType CollectableType() const override;
    const std::vector<Attribute>& AttributeList() const override;
    std::vector<AttributeValue> ValueOrder() const override;
    twinless::DifficultySettings DifficultySettings() const override;
    twinless::TimerSettings TimerSettings() const override;

    bool EqualsAttributes(const IAttributes& other) const override;
    int32_t NumVarAttributeValues() const override;
    VariableAttributeMap VariableAttributes(int numVars) const override;
    std::vector<AttributeValue> VariableValues(int numVars) const override;
};

// Declares all five data accessors, so a set made this way never reaches the throwing defaults; a
// new set needs its constructor and the four other accessors defined in the source file.
// AttributeList returns a reference to the member, valid only as long as the set object lives.
#define TWINLESS_DECLARE_SET(ClassName)                                                        \
    class ClassName final : public Attributes {                                                \
      public:                                                                                  \
        ClassName();                                                                           \
        twinless::CollectableType CollectableType() const override;                            \
        const std::vector<Attribute>& AttributeList() const override { return attributeList; } \
        std::vector<AttributeValue> ValueOrder() const override;                               \
        twinless::DifficultySettings DifficultySettings() const override;                      \
        twinless::TimerSettings TimerSettings() const override;                                \
                                                                                               \
      private:                                                                                 \
        std::vector<Attribute> attributeList;                                                  \
    };

TWINLESS_DECLARE_SET(SeashellAttributes)
TWINLESS_DECLARE_SET(GemAttributes)
TWINLESS_DECLARE_SET(FlowerAttributes)
TWINLESS_DECLARE_SET(ArtAttributes)
TWINLESS_DECLARE_SET(WinterAttributes)
TWINLESS_DECLARE_SET(CakeAttributes)
TWINLESS_DECLARE_SET(TeaSetAttributes)
TWINLESS_DECLARE_SET(AlienAttributes)
#undef TWINLESS_DECLARE_SET

}  // namespace twinless
