/*
 * Describes the alien set as one constant record. The registry keeps a pointer to it, so a lookup
 * by the set's number ends here.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// The record is built on the first call and the same object is returned from then on, so the
// pointer in the registry stays valid as long as the registry does.
const SetRecord& AlienSet() {
    // One attribute with six types gives six different pieces. A single image picks its sprite by
    // the first attribute, so a new type needs a sprite of its own as well as a place in the value
    // order.
    static const SetRecord record{
        .type = CollectableType::alien,
        .name = "alien",
        .nameText = "Sets/Alien",
        .attributes = {{Enumeration::AlienType, Visablity::obvious}},
        .valueOrder = ValuesOf(AlienType::goobert, AlienType::mog, AlienType::slorp,
                               AlienType::nordle, AlienType::ouilet, AlienType::floot),
        .difficulty = {.PieceRate = 2, .MaxDifficulty = 30},
        .timer = {.TotalTime = 10,
                  .StartTime = 10,
                  .CorrectTimeAdded = 2,
                  .IncorrectTimeRemoval = 5,
                  .TimeToHint = 10},
        .palette = {P::LightBlue(),
                    P::Blue(),
                    P::DarkBlue(),
                    P::LightGrey(),
                    P::Blue(),
                    P::Red(),
                    {P::DarkBlue()}},
        .tints = {},  // aliens carry their own colours
        .price = 200,
        // a theremin sliding between wide leaps over deep bass and driving drums
        .music = {.instrument = Instrument::theremin,
                  .base = 72,
                  .gain = 0.45f,
                  .motif = {{0, 1, 0}, {1, 1, 4}, {2, 2, 7}, {4, 1, 5}, {5, 1, 4}, {6, 2, 2}},
                  .band = {.pad = 0.5f, .bass = 0.75f, .drums = 0.8f, .arpeggio = 0.5f}},
        .templates = PieceTemplates::singleImage,
    };
    return record;
}

}  // namespace twinless
