/*
 * Describes the cake set, whose pieces combine three attributes: shape, frosting and fruit. Only
 * the fruit has tints, so shape and frosting have to be told apart by the picture itself. The
 * fruit colours also form the background gradient, which ties the palette to the pieces.
 */
#include "sets/BuiltInSets.h"

namespace twinless {

using P = PastelColors;
using C = CakeColors;

// The reference is to a single object shared by its callers, and it is const because a change
// would show wherever the set is used.
const SetRecord& CakeSet() {
    // The first three values come from three different attributes, so together they make exactly
    // one cake. Each later value multiplies the choice: chocolate makes 2, cupcake 4, banana 8,
    // orange 12, slice 18, blackberry 24 and kiwi 30. Moving a value changes these steps, so keep
    // one of each attribute near the front. The gradient runs from strawberry at the bottom to
    // blackberry at the top, in a different order from the tints.
    static const SetRecord record{
        .type = CollectableType::cake,
        .name = "cake",
        .nameText = "Sets/Cake",
        .attributes = {{Enumeration::CakeShape, Visablity::obvious},
                       {Enumeration::CakeFrosing, Visablity::clear},
                       {Enumeration::CakeFruitFlavor, Visablity::clear}},
        .valueOrder = ValuesOf(CakeFrosing::vanillia, CakeFruitFlavor::strawberry,
                               CakeShape::square, CakeFrosing::chocolate, CakeShape::cupcake,
                               CakeFruitFlavor::banana, CakeFruitFlavor::orange, CakeShape::slice,
                               CakeFruitFlavor::blackberry, CakeFruitFlavor::kiwi),
        .difficulty = {.PieceRate = 4, .MaxDifficulty = 40},
        .timer = {.TotalTime = 15,
                  .StartTime = 15,
                  .CorrectTimeAdded = 2,
                  .IncorrectTimeRemoval = 3,
                  .TimeToHint = 5},
        .palette = {P::LightBrown(),
                    P::Brown(),
                    P::DarkBrown(),
                    P::LightGrey(),
                    C::blackBerryPurple(),
                    C::strawberryPink(),
                    {C::strawberryPink(), C::orangeOrange(), C::bananaYellow(), C::kiwiGreen(),
                     C::blackBerryPurple()}},
        // The fruit colours the filling.
        .tints = {{AttributeValue::Of(CakeFruitFlavor::strawberry), C::strawberryPink()},
                  {AttributeValue::Of(CakeFruitFlavor::banana), C::bananaYellow()},
                  {AttributeValue::Of(CakeFruitFlavor::orange), C::orangeOrange()},
                  {AttributeValue::Of(CakeFruitFlavor::blackberry), C::blackBerryPurple()},
                  {AttributeValue::Of(CakeFruitFlavor::kiwi), C::kiwiGreen()}},
        .price = 150,
        // a bouncing marimba, everything sweetly balanced
        .music = {.instrument = Instrument::marimba,
                  .base = 72,
                  .gain = 0.75f,
                  .motif = {{0, 0.5f, 0},
                            {0.5f, 0.5f, 2},
                            {1, 0.5f, 4},
                            {2, 0.5f, 2},
                            {2.5f, 0.5f, 0},
                            {3, 1, 2},
                            {4, 0.5f, 4},
                            {4.5f, 0.5f, 5},
                            {5, 0.5f, 4},
                            {5.5f, 0.5f, 2},
                            {6, 2, 0}},
                  .band = {.pad = 0.55f, .bass = 0.65f, .drums = 0.75f, .arpeggio = 0.6f}},
        .templates = PieceTemplates::cake,
    };
    return record;
}

}  // namespace twinless
