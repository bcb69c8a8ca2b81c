/*
 * Describes the gem set, where a shape and a colour make a piece. The shape picks the sprite and
 * the colour tints it, so one picture per shape serves all four colours. The background repeats
 * the four gem hues in their dark variants, with dark grey between them.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// The first call builds the record, the registry makes that call while filling its list, and later
// calls return the same object.
const SetRecord& GemSet() {
    // GemShape has to stay the first attribute, since a single image names its sprite after the
    // first attribute's value; with GemColor first, the sprites would be looked up by colour. Four
    // shapes in four colours make 16 pieces from 8 values. The motif's base of 84 is 12 semitones,
    // one octave, above the 72 of the other sets.
    static const SetRecord record{
        .type = CollectableType::gem,
        .name = "gem",
        .nameText = "Sets/Gem",
        .attributes = {{Enumeration::GemShape, Visablity::obvious},
                       {Enumeration::GemColor, Visablity::obvious}},
        .valueOrder =
            ValuesOf(GemShape::dimond, GemColor::ruby, GemColor::saphire, GemShape::rectangle,
                     GemColor::emerald, GemShape::triangle, GemColor::amethyst, GemShape::oval),
        .difficulty = {.PieceRate = 3, .MaxDifficulty = 35},
        .timer = {.TotalTime = 15,
                  .StartTime = 15,
                  .CorrectTimeAdded = 2,
                  .IncorrectTimeRemoval = 5,
                  .TimeToHint = 3},
        .palette = {P::LightGrey(),
                    P::Grey(),
                    P::DarkGrey(),
                    P::LightGrey(),
                    P::Green(),
                    P::Red(),
                    {P::DarkGrey(), P::DarkBlue(), P::DarkGrey(), P::DarkRed(), P::DarkGrey(),
                     P::DarkGreen(), P::DarkGrey(), P::DarkPurple()}},
        .tints = {{AttributeValue::Of(GemColor::ruby), P::Red()},
                  {AttributeValue::Of(GemColor::saphire), P::Blue()},
                  {AttributeValue::Of(GemColor::emerald), P::Green()},
                  {AttributeValue::Of(GemColor::amethyst), P::Purple()}},
        .price = 50,
        // glassy bells leaping up the chord, an octave above the others' leads, in front
        .music = {.instrument = Instrument::glass,
                  .base = 84,
                  .gain = 0.38f,
                  .motif = {{0, 0.5f, 0},
                            {0.5f, 0.5f, 2},
                            {1, 0.5f, 4},
                            {1.5f, 0.5f, 7},
                            {2, 2, 4},
                            {4, 0.5f, 7},
                            {4.5f, 0.5f, 4},
                            {5, 0.5f, 2},
                            {5.5f, 0.5f, 4},
                            {6, 2, 0}},
                  .band = {.pad = 0.5f, .bass = 0.7f, .drums = 0.6f, .arpeggio = 0.8f}},
        .templates = PieceTemplates::singleImage,
    };
    return record;
}

}  // namespace twinless
