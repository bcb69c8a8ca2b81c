#pragma once
// Colour symbols: with the access option on, every colour value of a piece carries a small white
// glyph on an ink disc at the piece's lower right, so that no piece is told from another by colour
// alone. A colour has one glyph in every set (blue is always the circle); a gem's colour counts as
// the colour it is (ruby red, saphire blue, emerald green, amethyst purple), and a winter
// combination shows both of its colours, its first to the left of its second.
#include <string>
#include <string_view>
#include <vector>

#include "model/CollectableState.h"
#include "platform/core/Node.h"
#include "presentation/CollectableView.h"

namespace twinless {

// "blue" for SeashellColor.blue, "red" for GemColor.ruby; empty for a value that is no colour.
std::vector<std::string> ColorNames(const AttributeValue& value);
// The glyph sprite of a colour name ("symbols/circle"); empty for a name without one.
std::string ColorSymbolSprite(std::string_view colorName);
// The glyph sprites a piece carries, left to right.
std::vector<std::string> ColorSymbolSprites(const ICollectableState& state);

// Adds the piece's glyphs as views under `layer`, each one a view filling the layer with its image
// in a slot along the lower edge: slot 0 in the lower right corner, slot 1 to its left. The
// glyph's size is a fixed share of the piece's size (the square root of its area).
std::vector<CollectableView*> AddColorSymbols(Node& layer, const ICollectableState& state,
                                              float heightWidthRatio);
// Whether `node` is one of the glyphs AddColorSymbols adds.
bool IsColorSymbol(const Node& node);

}  // namespace twinless
