#pragma once
// The daily game's rules that everybody's device must agree on: which set a date plays, the seed of
// each of its boards, and the streak of days in a row that a list of played days makes.
#include <cstdint>
#include <vector>

#include "model/CalendarDate.h"
#include "model/CollectableType.h"

namespace twinless {

// Every set in turn, one a day, in the order of their numbers; the turn began with the seashells
// on 2027-01-02.
CollectableType DailySet(CalendarDate date);

// The seed of the board dealt after `found` pieces of the day's game have been found: the same
// date and count give the same board on every device, whatever else the player did.
uint64_t DailyBoardSeed(CalendarDate date, int32_t found);

struct DailyStreaks {
    int32_t current = 0;  // days in a row up to today, or up to yesterday while today is unplayed
    int32_t longest = 0;
};

// The days may come in any order and repeat: a day counts once.
DailyStreaks StreaksOf(std::vector<CalendarDate> days, CalendarDate today);

}  // namespace twinless
