/*
 * Describes the art set, where a utensil and a colour together make a piece. The value order mixes
 * the two attributes so that both widen as the difficulty rises, and the tints turn each colour
 * value into the colour of the picture. The record holds data only and is handed out by the
 * registry.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// Lookups index the registry by number, and this set stands at place 3 counted from 0, so the
// record's type must have that same number.
const SetRecord& ArtSet() {
    // Crayon, red and blue come first, so three values allow two pieces; with all eleven in play,
    // 5 utensils in 6 colours make 30. A colour added to the order needs a tint too, or its pieces
    // take the untinted colour. C++20 wants designators in the order SetRecord declares its
    // members, which is why the canvas comes last.
    static const SetRecord record{
        .type = CollectableType::art,
        .name = "art",
        .nameText = "Sets/Art",
        .attributes = {{Enumeration::ArtUtensil, Visablity::obvious},
                       {Enumeration::ArtColor, Visablity::obvious}},
        .valueOrder =
            ValuesOf(ArtUtensil::crayon, ArtColor::red, ArtColor::blue, ArtUtensil::glue,
                     ArtColor::yellow, ArtUtensil::marker, ArtColor::green, ArtUtensil::eraser,
                     ArtColor::orange, ArtUtensil::paintBrush, ArtColor::purple),
        .difficulty = {.PieceRate = 5, .MaxDifficulty = 40},
        .timer = {.TotalTime = 20,
                  .StartTime = 20,
                  .CorrectTimeAdded = 3,
                  .IncorrectTimeRemoval = 5,
                  .TimeToHint = 10},
        .palette = {P::LightGrey(),
                    P::Grey(),
                    P::DarkGrey(),
                    P::LightGrey(),
                    P::Blue(),
                    P::Red(),
                    {P::LightGrey(), P::Grey()}},
        .tints = {{AttributeValue::Of(ArtColor::red), P::Red()},
                  {AttributeValue::Of(ArtColor::blue), P::Blue()},
                  {AttributeValue::Of(ArtColor::yellow), P::Yellow()},
                  {AttributeValue::Of(ArtColor::green), P::Green()},
                  {AttributeValue::Of(ArtColor::orange), P::Orange()},
                  {AttributeValue::Of(ArtColor::purple), P::Purple()}},
        .price = 100,
        // an electric piano on the off-beats: busy and rhythmic
        .music = {.instrument = Instrument::electricPiano,
                  .base = 72,
                  .gain = 0.55f,
                  .motif = {{0, 0.75f, 0},
                            {0.75f, 0.75f, 2},
                            {1.5f, 1.5f, 4},
                            {3, 1, 2},
                            {4.5f, 0.5f, 4},
                            {5, 0.75f, 5},
                            {5.75f, 0.75f, 4},
                            {6.5f, 1.5f, 2}},
                  .band = {.pad = 0.45f, .bass = 0.7f, .drums = 0.75f, .arpeggio = 0.6f}},
        .templates = PieceTemplates::art,
        .canvas = {.width = 256, .height = 384},  // utensils are half again as tall as wide
    };
    return record;
}

}  // namespace twinless
