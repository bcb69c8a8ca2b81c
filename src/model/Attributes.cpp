/*
 * Computes which attribute values are in play at a given difficulty, and holds the data of the
 * eight sets. The shared methods of Attributes call the virtual accessors, so each concrete set
 * supplies only data. The central input is ValueOrder: a larger numVars takes a longer prefix of
 * it, so its order decides what a player meets first. The attribute list and the value order of a
 * set must name the same enumerations, since VariableAttributes takes its offset from one and its
 * values from the other.
 */
#include "model/Attributes.h"

#include <algorithm>
#include <stdexcept>

#include "model/ListExtensions.h"
#include "platform/core/Log.h"

namespace twinless {

// A set that forgets one of its five data accessors is a programming error.
twinless::CollectableType Attributes::CollectableType() const {
    // Attributes overrides every pure virtual of IAttributes, so a subclass lacking an accessor
    // still compiles and fails only here, when the accessor is called.
    throw std::logic_error("Attributes::CollectableType is not implemented");
}
const std::vector<Attribute>& Attributes::AttributeList() const {
    throw std::logic_error("Attributes::AttributeList is not implemented");
}
std::vector<AttributeValue> Attributes::ValueOrder() const {
    throw std::logic_error("Attributes::ValueOrder is not implemented");
}
twinless::DifficultySettings Attributes::DifficultySettings() const {
    throw std::logic_error("Attributes::DifficultySettings is not implemented");
}
twinless::TimerSettings Attributes::TimerSettings() const {
    throw std::logic_error("Attributes::TimerSettings is not implemented");
}

// The lists are compared position by position, Visablity included, so the same attributes in
// another order count as different.
bool Attributes::EqualsAttributes(const IAttributes& other) const {
    if (CollectableType() != other.CollectableType()) return false;
    return ListExtensions::ListEqual(AttributeList(), other.AttributeList());
}

// Counts the values beyond the first of each attribute, which is the largest numVars that still
// adds something in VariableAttributes. For gems: 4 shapes + 4 colors - 2 attributes = 6, and 6 +
// 2 reaches all 8 values of the order.
int32_t Attributes::NumVarAttributeValues() const {
    int32_t total = 0;
    for (const Attribute& attribute : AttributeList()) total += MemberCount(attribute.Descriptor);
    return total - int32_t(AttributeList().size());
}

// Groups a prefix of the value order by enumeration and keeps the groups that offer a choice. For
// gems with numVars 1 the prefix is 1 + 2 = 3 values: dimond, ruby, saphire. GemShape has one
// value and is dropped, leaving GemColor {ruby, saphire}. With numVars 2, rectangle joins and both
// attributes vary.
VariableAttributeMap Attributes::VariableAttributes(int numVars) const {
    VariableAttributeMap pools;
    // This test must precede the cast to size_t below, where a negative count would wrap around.
    if (numVars <= 0) {
        Log::Error(Log::Format("The number of varaibles must be above 1, was {0}", numVars));
        return pools;
    }
    std::vector<AttributeValue> order = ValueOrder();
    // One value per attribute is only its fixed starting value, so the attribute count is added on
    // top of numVars; the minimum stops at the end of the order.
    size_t take = std::min(size_t(numVars) + AttributeList().size(), order.size());
    for (size_t i = 0; i < take; ++i) {
        const AttributeValue& value = order[i];
        auto entry = std::find_if(pools.begin(), pools.end(),
                                  [&](const auto& e) { return e.first == value.enumeration; });
        if (entry == pools.end()) {
            pools.push_back({value.enumeration, {value}});
        } else {
            entry->second.push_back(value);
        }
    }
    // An attribute with a single value is the same on every piece, so it is not variable.
    std::erase_if(pools, [](const auto& entry) { return entry.second.size() <= 1; });
    return pools;
}

// Unlike VariableAttributes, this takes exactly numVars values, without adding the attribute
// count: 3 for gems gives dimond, ruby, saphire. A count past the end returns the whole order, and
// zero or less an empty list without logging.
std::vector<AttributeValue> Attributes::VariableValues(int numVars) const {
    std::vector<AttributeValue> order = ValueOrder();
    if (numVars <= 0) return {};
    if (size_t(numVars) < order.size()) order.resize(size_t(numVars));
    return order;
}

namespace {
// Lets one list mix members of different enums: each argument is tagged with its own enumeration
// through EnumerationOf, so a type outside the X-list does not compile.
template <class... T>
std::vector<AttributeValue> Values(T... typed) {
    return {AttributeValue::Of(typed)...};
}
}  // namespace

// --- the eight sets ---------------------------------------------------------------------------

SeashellAttributes::SeashellAttributes()
    : attributeList{{Enumeration::SeashellType, Visablity::obvious},
                    {Enumeration::SeashellColor, Visablity::obvious}} {}
twinless::CollectableType SeashellAttributes::CollectableType() const {
    return CollectableType::seashell;
}
std::vector<AttributeValue> SeashellAttributes::ValueOrder() const {
    return Values(SeashellColor::pink, SeashellColor::blue, SeashellType::starfish,
                  SeashellType::jellyfish, SeashellColor::purple, SeashellType::coral);
}
twinless::DifficultySettings SeashellAttributes::DifficultySettings() const {
    return {2, 20};
}
twinless::TimerSettings SeashellAttributes::TimerSettings() const {
    // In field order: TotalTime, StartTime, CorrectTimeAdded, IncorrectTimeRemoval, TimeToHint.
    // The initializer is positional, so reordering the struct's fields would silently change every
    // set.
    return {15, 15, 3, 3, 3};
}

GemAttributes::GemAttributes()
    : attributeList{{Enumeration::GemShape, Visablity::obvious},
                    {Enumeration::GemColor, Visablity::obvious}} {}
twinless::CollectableType GemAttributes::CollectableType() const {
    return CollectableType::gem;
}
std::vector<AttributeValue> GemAttributes::ValueOrder() const {
    return Values(GemShape::dimond, GemColor::ruby, GemColor::saphire, GemShape::rectangle,
                  GemColor::emerald, GemShape::triangle, GemColor::amethyst, GemShape::oval);
}
twinless::DifficultySettings GemAttributes::DifficultySettings() const {
    return {3, 35};
}
twinless::TimerSettings GemAttributes::TimerSettings() const {
    return {15, 15, 2, 5, 3};
}

FlowerAttributes::FlowerAttributes()
    : attributeList{{Enumeration::FlowerColor, Visablity::obvious},
                    {Enumeration::FlowerShape, Visablity::obvious}} {}
twinless::CollectableType FlowerAttributes::CollectableType() const {
    return CollectableType::flower;
}
// The big shapes come last: numVars 4 takes six values, giving three colors and the three other
// shapes, and bigDaisy enters at 5.
std::vector<AttributeValue> FlowerAttributes::ValueOrder() const {
    return Values(FlowerColor::blue, FlowerShape::daisy, FlowerColor::yellow, FlowerShape::anemone,
                  FlowerColor::white, FlowerShape::sunflower, FlowerShape::bigDaisy,
                  FlowerShape::bigAnemone, FlowerShape::bigSunflower);
}
twinless::DifficultySettings FlowerAttributes::DifficultySettings() const {
    return {5, 40};
}
twinless::TimerSettings FlowerAttributes::TimerSettings() const {
    return {20, 20, 3, 3, 5};
}

ArtAttributes::ArtAttributes()
    : attributeList{{Enumeration::ArtUtensil, Visablity::obvious},
                    {Enumeration::ArtColor, Visablity::obvious}} {}
twinless::CollectableType ArtAttributes::CollectableType() const {
    return CollectableType::art;
}
// Two colors precede the second utensil, so at numVars 1 only ArtColor varies, between red and
// blue.
std::vector<AttributeValue> ArtAttributes::ValueOrder() const {
    return Values(ArtUtensil::crayon, ArtColor::red, ArtColor::blue, ArtUtensil::glue,
                  ArtColor::yellow, ArtUtensil::marker, ArtColor::green, ArtUtensil::eraser,
                  ArtColor::orange, ArtUtensil::paintBrush, ArtColor::purple);
}
twinless::DifficultySettings ArtAttributes::DifficultySettings() const {
    return {5, 40};
}
twinless::TimerSettings ArtAttributes::TimerSettings() const {
    return {20, 20, 3, 5, 10};
}

WinterAttributes::WinterAttributes()
    : attributeList{{Enumeration::WinterAttire, Visablity::obvious},
                    {Enumeration::WinterColorCombos, Visablity::obvious}} {}
twinless::CollectableType WinterAttributes::CollectableType() const {
    return CollectableType::winter;
}
// Each color pair is followed directly by its reverse, so numVars 1 already asks the player to
// tell blueLightblue from lightblueBlue.
std::vector<AttributeValue> WinterAttributes::ValueOrder() const {
    return Values(WinterAttire::hat, WinterColorCombos::blueLightblue,
                  WinterColorCombos::lightblueBlue, WinterAttire::earmuff,
                  WinterColorCombos::blueWhite, WinterColorCombos::whiteBlue, WinterAttire::mitten,
                  WinterColorCombos::lightblueWhite, WinterColorCombos::whiteLightblue,
                  WinterAttire::scarf);
}
twinless::DifficultySettings WinterAttributes::DifficultySettings() const {
    return {4, 40};
}
twinless::TimerSettings WinterAttributes::TimerSettings() const {
    // The only set whose CorrectTimeAdded (5) exceeds its IncorrectTimeRemoval (3).
    return {25, 25, 5, 3, 5};
}

CakeAttributes::CakeAttributes()
    : attributeList{{Enumeration::CakeShape, Visablity::obvious},
                    {Enumeration::CakeFrosing, Visablity::clear},
                    {Enumeration::CakeFruitFlavor, Visablity::clear}} {}
twinless::CollectableType CakeAttributes::CollectableType() const {
    return CollectableType::cake;
}
// The first three values cover the three attributes, so numVars 1 takes four and only CakeFrosing
// varies. Its pool is then complete at two values, and later steps widen shape and flavor.
std::vector<AttributeValue> CakeAttributes::ValueOrder() const {
    return Values(CakeFrosing::vanillia, CakeFruitFlavor::strawberry, CakeShape::square,
                  CakeFrosing::chocolate, CakeShape::cupcake, CakeFruitFlavor::banana,
                  CakeFruitFlavor::orange, CakeShape::slice, CakeFruitFlavor::blackberry,
                  CakeFruitFlavor::kiwi);
}
twinless::DifficultySettings CakeAttributes::DifficultySettings() const {
    return {4, 40};
}
twinless::TimerSettings CakeAttributes::TimerSettings() const {
    return {15, 15, 2, 3, 5};
}

TeaSetAttributes::TeaSetAttributes()
    : attributeList{{Enumeration::TeaDish, Visablity::obvious},
                    {Enumeration::TeaColor, Visablity::obvious}} {}
twinless::CollectableType TeaSetAttributes::CollectableType() const {
    return CollectableType::tea;
}
// With two dishes in front, numVars 1 takes cup, pot and white, so TeaDish varies before TeaColor.
std::vector<AttributeValue> TeaSetAttributes::ValueOrder() const {
    return Values(TeaDish::cup, TeaDish::pot, TeaColor::white, TeaColor::blue, TeaDish::sugar,
                  TeaDish::milk, TeaColor::yellow);
}
twinless::DifficultySettings TeaSetAttributes::DifficultySettings() const {
    return {3, 30};
}
twinless::TimerSettings TeaSetAttributes::TimerSettings() const {
    return {15, 15, 3, 5, 10};
}

AlienAttributes::AlienAttributes() : attributeList{{Enumeration::AlienType, Visablity::obvious}} {}
twinless::CollectableType AlienAttributes::CollectableType() const {
    return CollectableType::alien;
}
// With one attribute the prefix is numVars + 1 long: 1 gives goobert and mog, 5 gives all six, and
// larger counts change nothing.
std::vector<AttributeValue> AlienAttributes::ValueOrder() const {
    return Values(AlienType::goobert, AlienType::mog, AlienType::slorp, AlienType::nordle,
                  AlienType::ouilet, AlienType::floot);
}
twinless::DifficultySettings AlienAttributes::DifficultySettings() const {
    return {2, 30};
}
twinless::TimerSettings AlienAttributes::TimerSettings() const {
    return {10, 10, 2, 5, 10};
}

}  // namespace twinless
