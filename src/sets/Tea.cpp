/*
 * Describes the tea set, where a dish and a colour make a piece. The colours reach the picture
 * through the tints and the dishes through the tea template.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// Place 6 in the registry, counted from 0, which its type must match.
const SetRecord& TeaSet() {
    // Cup and pot come before any colour, so the first pieces appear when white joins as the third
    // value; all seven values make 4 dishes in 3 colours, 12 pieces. The tints are softer than the
    // names suggest: white is light grey and blue is the light blue, which is also the palette's
    // mid base and accent.
    static const SetRecord record{
        .type = CollectableType::tea,
        .name = "tea",
        .nameText = "Sets/Tea",
        .attributes = {{Enumeration::TeaDish, Visablity::obvious},
                       {Enumeration::TeaColor, Visablity::obvious}},
        .valueOrder = ValuesOf(TeaDish::cup, TeaDish::pot, TeaColor::white, TeaColor::blue,
                               TeaDish::sugar, TeaDish::milk, TeaColor::yellow),
        .difficulty = {.PieceRate = 3, .MaxDifficulty = 30},
        .timer = {.TotalTime = 15,
                  .StartTime = 15,
                  .CorrectTimeAdded = 3,
                  .IncorrectTimeRemoval = 5,
                  .TimeToHint = 10},
        .palette = {P::LightYellow(),
                    P::LightBlue(),
                    P::Blue(),
                    P::LightGrey(),
                    P::LightBlue(),
                    P::Pink(),
                    {P::LightBlue(), P::Blue()}},
        .tints = {{AttributeValue::Of(TeaColor::white), P::LightGrey()},
                  {AttributeValue::Of(TeaColor::blue), P::LightBlue()},
                  {AttributeValue::Of(TeaColor::yellow), P::Yellow()}},
        .price = 150,
        // calm: a warm pad and a clarinet in long notes
        .music =
            {.instrument = Instrument::clarinet,
             .base = 72,
             .gain = 0.36f,
             .motif = {{0, 2, 0}, {2, 1, 1}, {3, 1, 2}, {4, 1.5f, 4}, {5.5f, 0.5f, 2}, {6, 2, 1}},
             .band = {.pad = 0.75f, .bass = 0.6f, .drums = 0.3f, .arpeggio = 0.3f}},
        .templates = PieceTemplates::teaSet,
    };
    return record;
}

}  // namespace twinless
