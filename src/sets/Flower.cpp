/*
 * Describes the flower set, where a colour and a shape make a piece. The colours act through the
 * tints, which also choose the flower's face, while the shapes are left to the flower template.
 * The record is built once and read through the registry.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;

// This set stands at place 2 in the registry, counted from 0, and its type must match that place.
const SetRecord& FlowerSet() {
    // The first six values alternate between colour and shape and give 3 colours in 3 shapes, 9
    // pieces; the three big shapes come last and bring it to 18. In the yellow tint the empty
    // braces only fill the detail colour's position, so that the true after them lands on
    // darkFace. The gain of 2.25 is the highest of the built-in sets, because gain evens out the
    // instruments; check it again if the instrument changes.
    static const SetRecord record{
        .type = CollectableType::flower,
        .name = "flower",
        .nameText = "Sets/Flower",
        .attributes = {{Enumeration::FlowerColor, Visablity::obvious},
                       {Enumeration::FlowerShape, Visablity::obvious}},
        .valueOrder =
            ValuesOf(FlowerColor::blue, FlowerShape::daisy, FlowerColor::yellow,
                     FlowerShape::anemone, FlowerColor::white, FlowerShape::sunflower,
                     FlowerShape::bigDaisy, FlowerShape::bigAnemone, FlowerShape::bigSunflower),
        .difficulty = {.PieceRate = 5, .MaxDifficulty = 40},
        .timer = {.TotalTime = 20,
                  .StartTime = 20,
                  .CorrectTimeAdded = 3,
                  .IncorrectTimeRemoval = 3,
                  .TimeToHint = 5},
        .palette = {P::LightGreen(),
                    P::Green(),
                    P::DarkGreen(),
                    P::LightGrey(),
                    P::Blue(),
                    P::Pink(),
                    {P::LightBlue(), P::Blue(), P::DarkBlue()}},
        // The colour tints the petals; yellow flowers show the dark face.
        .tints = {{AttributeValue::Of(FlowerColor::white), kOpaqueWhite},
                  {AttributeValue::Of(FlowerColor::blue), P::Blue()},
                  {AttributeValue::Of(FlowerColor::yellow), P::Yellow(), {}, true}},
        .price = 75,
        // a plucked string, light on its feet
        .music = {.instrument = Instrument::pluck,
                  .base = 72,
                  .gain = 2.25f,
                  .motif = {{0, 0.5f, 2},
                            {0.5f, 0.5f, 2},
                            {1, 1, 4},
                            {2, 0.5f, 3},
                            {2.5f, 0.5f, 2},
                            {3, 1, 0},
                            {4, 0.5f, 1},
                            {4.5f, 0.5f, 2},
                            {5, 1, 4},
                            {6, 2, 2}},
                  .band = {.pad = 0.6f, .bass = 0.55f, .drums = 0.6f, .arpeggio = 0.4f}},
        .templates = PieceTemplates::flower,
    };
    return record;
}

}  // namespace twinless
