/*
 * Describes the seashell set, which costs nothing and so is open to every player from the start. A
 * piece is a type of sea creature in a colour: the type picks the sprite and the colour tints it.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// First in the registry, so its type must be number 0.
const SetRecord& SeashellSet() {
    // The order opens with two colours, so the first pieces appear with the third value: a
    // starfish in pink or blue. All six values make 3 types in 3 colours, 9 pieces. This record
    // replaces the default white for untinted pieces with light grey, and the designator must stay
    // between tints and price to follow SetRecord's order.
    static const SetRecord record{
        .type = CollectableType::seashell,
        .name = "seashell",
        .nameText = "Sets/Seashell",
        .attributes = {{Enumeration::SeashellType, Visablity::obvious},
                       {Enumeration::SeashellColor, Visablity::obvious}},
        .valueOrder = ValuesOf(SeashellColor::pink, SeashellColor::blue, SeashellType::starfish,
                               SeashellType::jellyfish, SeashellColor::purple, SeashellType::coral),
        .difficulty = {.PieceRate = 2, .MaxDifficulty = 20},
        .timer = {.TotalTime = 15,
                  .StartTime = 15,
                  .CorrectTimeAdded = 3,
                  .IncorrectTimeRemoval = 3,
                  .TimeToHint = 3},
        .palette = {P::LightBlue(),
                    P::Blue(),
                    P::DarkBlue(),
                    P::LightGrey(),
                    P::DarkGreen(),
                    P::DarkPink(),
                    {P::DarkBlue(), P::Blue()}},
        .tints = {{AttributeValue::Of(SeashellColor::pink), P::Pink()},
                  // the sea-blue shells read better in teal
                  {AttributeValue::Of(SeashellColor::blue), P::Teal()},
                  {AttributeValue::Of(SeashellColor::purple), P::Purple()}},
        .untinted = P::LightGrey(),
        .price = 0,
        // waves: pad and a breathy flute in slow waves, a soft brush
        .music =
            {.instrument = Instrument::flute,
             .base = 72,
             .gain = 0.5f,
             .motif = {{0, 1.5f, 4}, {1.5f, 0.5f, 3}, {2, 2, 2}, {4, 1, 0}, {5, 1, 1}, {6, 2, 2}},
             .band = {.pad = 0.7f, .bass = 0.6f, .drums = 0.45f, .arpeggio = 0.5f}},
        .templates = PieceTemplates::singleImage,
    };
    return record;
}

}  // namespace twinless
