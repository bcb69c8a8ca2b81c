#pragma once
// Attribute sets: which attributes the pieces of a collectable set have, in which order their
// values come into play as the difficulty rises, and the set's difficulty and timer parameters,
// read from the set's record.
#include <memory>
#include <vector>

#include "model/AttributeRecords.h"
#include "model/CollectableType.h"
#include "sets/SetRecord.h"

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

// The shared computations of every set, written once over the data accessors.
class Attributes : public IAttributes {
  public:
    bool EqualsAttributes(const IAttributes& other) const override;
    int32_t NumVarAttributeValues() const override;
    VariableAttributeMap VariableAttributes(int numVars) const override;
    std::vector<AttributeValue> VariableValues(int numVars) const override;
};

// A set's attributes as its record gives them; the record outlives it.
class SetAttributes final : public Attributes {
  public:
    explicit SetAttributes(const SetRecord& record) : record(record) {}
    twinless::CollectableType CollectableType() const override { return record.type; }
    const std::vector<Attribute>& AttributeList() const override { return record.attributes; }
    std::vector<AttributeValue> ValueOrder() const override { return record.valueOrder; }
    twinless::DifficultySettings DifficultySettings() const override { return record.difficulty; }
    twinless::TimerSettings TimerSettings() const override { return record.timer; }

  private:
    const SetRecord& record;
};

}  // namespace twinless
