#pragma once
// How two copies of one document become one, when the device's own copy meets the server's (see
// docs/saves.md). Nothing a player earned on either side is lost:
// - GameData: per set, the best five of the scores in either copy (a score both copies hold, the
//   same game seen twice, counts once); a tutorial seen in either copy is seen.
// - CollectionData: every piece found in either copy, the device's in their order, then the rest;
//   records that name no set or no value the game knows, and repeats, are dropped.
// - UnlockData: every set unlocked in either copy; the larger point balance.
// - AccessSettings: per set, the best five relaxed scores of both, as for GameData.
// - Statistics: per set and score, the larger count of games; every daily result of either copy
//   (a day both hold keeps the device's).
// - Choices, not earnings (the selected set, the volumes, the access settings): the device's own,
// unless it had no copy
//   of its own, in which case the server's.
// Merging a copy with itself changes nothing.
#include "persistence/ISaveable.h"

namespace twinless {

// Merges `other` into `mine` in place. Documents of different kinds are left as they are.
void MergeProgress(ISaveable& mine, const ISaveable& other, bool mineIsTheDevicesOwn);

}  // namespace twinless
