#pragma once
// How much of the collection a player has found: of one set, and of all eight together.
#include "model/CollectableType.h"
#include "persistence/CollectionData.h"

namespace twinless {

struct PieceCount {
    int found = 0;
    int total = 0;
};

// Every possible piece of the set, and those of them the collection holds.
PieceCount CountPieces(const CollectionData& collection, CollectableType type);
// The same summed over every set.
PieceCount CountAllPieces(const CollectionData& collection);

}  // namespace twinless
