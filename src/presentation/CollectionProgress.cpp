/*
 * Counts pieces by generating every combination of a set's attribute values and asking the
 * collection about each one, so the totals follow from the attribute lists and no number is kept
 * here.
 */
#include "presentation/CollectionProgress.h"

#include "model/AttributeList.h"

namespace twinless {

PieceCount CountPieces(const CollectionData& collection, CollectableType type) {
    AttributeList registry;
    PieceCount count;
    for (const CollectableStatePtr& piece :
         registry.AllCombonations(registry.GetAttributesForCollectable(type))) {
        ++count.total;
        // Found means that the collection no longer reports the piece as new.
        if (!collection.IsNewCollectable(piece.get())) ++count.found;
    }
    return count;
}

PieceCount CountAllPieces(const CollectionData& collection) {
    PieceCount all;
    for (CollectableType type : AllCollectableTypes()) {
        const PieceCount one = CountPieces(collection, type);
        all.found += one.found;
        all.total += one.total;
    }
    return all;
}

}  // namespace twinless
