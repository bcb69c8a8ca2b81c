/*
 * Describes the winter set, where a piece of clothing and a pair of colours make a piece. Unlike
 * the other built-in sets, its tints carry two colours, one for the base and one for the detail.
 * The pairs are ordered, so a blue hat with white details and a white one with blue details are
 * different pieces.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// The local W names the enum whose members are the colour pairs; the Enumeration member of the
// same name only tells which attribute is meant.
const SetRecord& WinterSet() {
    using W = WinterColorCombos;
    // Three colours taken two at a time in both orders give 3 x 2 = 6 pairs, and with 4 garments
    // 24 pieces. The value order brings each pair in right before its reverse, so look-alikes come
    // into play together. A new pair needs both colours in its tint, since a detail colour left
    // out is transparent.
    static const SetRecord record{
        .type = CollectableType::winter,
        .name = "winter",
        .nameText = "Sets/Winter",
        .attributes = {{Enumeration::WinterAttire, Visablity::obvious},
                       {Enumeration::WinterColorCombos, Visablity::obvious}},
        .valueOrder =
            ValuesOf(WinterAttire::hat, W::blueLightblue, W::lightblueBlue, WinterAttire::earmuff,
                     W::blueWhite, W::whiteBlue, WinterAttire::mitten, W::lightblueWhite,
                     W::whiteLightblue, WinterAttire::scarf),
        .difficulty = {.PieceRate = 4, .MaxDifficulty = 40},
        .timer = {.TotalTime = 25,
                  .StartTime = 25,
                  .CorrectTimeAdded = 5,
                  .IncorrectTimeRemoval = 3,
                  .TimeToHint = 5},
        .palette = {P::LightGrey(),
                    P::LightBlue(),
                    P::Blue(),
                    P::LightGrey(),
                    P::DarkBlue(),
                    P::DarkGrey(),
                    {P::LightGrey(), P::Blue()}},
        // The base colour, then the detail's. In the combinations' names "white" is the light
        // grey of the palette, not pure white.
        .tints = {{AttributeValue::Of(W::blueLightblue), P::Blue(), P::LightBlue()},
                  {AttributeValue::Of(W::lightblueBlue), P::LightBlue(), P::Blue()},
                  {AttributeValue::Of(W::blueWhite), P::Blue(), P::LightGrey()},
                  {AttributeValue::Of(W::whiteBlue), P::LightGrey(), P::Blue()},
                  {AttributeValue::Of(W::lightblueWhite), P::LightBlue(), P::LightGrey()},
                  {AttributeValue::Of(W::whiteLightblue), P::LightGrey(), P::LightBlue()}},
        .price = 150,
        // a sparse music box, and still: no drums at all
        .music = {.instrument = Instrument::musicBox,
                  .base = 72,
                  .gain = 0.53f,
                  .motif = {{0, 1, 4}, {1, 1, 2}, {2, 2, 0}, {4, 1, 1}, {5, 1, 2}, {6, 2, 4}},
                  .band = {.pad = 0.75f, .bass = 0.5f, .drums = 0.0f, .arpeggio = 0.7f}},
        .templates = PieceTemplates::winterWear,
    };
    return record;
}

}  // namespace twinless
