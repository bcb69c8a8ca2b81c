#pragma once
// Small value records that describe a set: an attribute, how the set's difficulty grows, and the
// timer of a game played with it.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/AttributeValue.h"

namespace twinless {

enum class Visablity : int32_t { obvious = 0, clear = 1, subtle = 2 };

struct Attribute {
    Enumeration Descriptor{};
    twinless::Visablity Visablity = Visablity::obvious;
    friend constexpr bool operator==(const Attribute&, const Attribute&) = default;
};

struct DifficultySettings {
    float PieceRate = 0;
    int32_t MaxDifficulty = 0;
};

// Seconds. The board manager announces a correct selection twice (before and after it sets the
// next difficulty), so the clock gains twice CorrectTimeAdded for each.
struct TimerSettings {
    float TotalTime = 0;
    float StartTime = 0;
    float CorrectTimeAdded = 0;
    float IncorrectTimeRemoval = 0;
    float TimeToHint = 0;
};

// The value pools of the attributes that may vary, in the order their enumerations first appear
// in the set's value order. Callers may change the lists (board making removes drawn values).
using VariableAttributeMap = std::vector<std::pair<Enumeration, std::vector<AttributeValue>>>;

}  // namespace twinless
