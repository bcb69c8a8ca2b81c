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
    DifficultySettings(int32_t pieceRate, int32_t maxDifficulty)
        : PieceRate(float(pieceRate)), MaxDifficulty(maxDifficulty) {}
    float PieceRate;
    int32_t MaxDifficulty;
};

struct TimerSettings {
    float TotalTime;
    float StartTime;
    float CorrectTimeAdded;
    float IncorrectTimeRemoval;
    float TimeToHint;
};

// The value pools of the attributes that may vary, in the order their enumerations first appear
// in the set's value order. Callers may change the lists (board making removes drawn values).
using VariableAttributeMap = std::vector<std::pair<Enumeration, std::vector<AttributeValue>>>;

}  // namespace twinless
