#include "presentation/ColorSymbols.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Template.h"
#include "presentation/SpriteCatalog.h"

namespace twinless {

namespace {

// The glyph of each colour name: shapes that differ in outline and in how much of the disc they
// fill, so that each pair stays apart at a piece's size on a phone. The colours that meet in one
// set and merge under a colour-vision deficiency get glyphs that overlap least: blue's disc and
// purple's crescent, red's heart and green's triangle.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kGlyphs{{
    {"red", "heart"},
    {"blue", "circle"},
    {"lightblue", "ring"},
    {"green", "triangle"},
    {"purple", "crescent"},
    {"yellow", "star"},
    {"orange", "square"},
    {"pink", "plus"},
    {"white", "diamond"},
}};

// A glyph is this share of a square piece's width, and sits this far in from the piece's edges.
// A taller piece (art) gets a glyph as large for its area: its side grows with the square root of
// the height for the width.
constexpr float kSymbolWidth = 0.38f;
constexpr float kSymbolMargin = 0.01f;
// Neighbouring slots overlap a little, as a pair reads as one badge.
constexpr float kSlotStep = 0.9f;

// "blueLightblue" -> "blue", "lightblue"
std::vector<std::string> CamelWords(std::string_view name) {
    std::vector<std::string> words(1);
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            words.emplace_back(1, char(c - 'A' + 'a'));
        } else {
            words.back() += c;
        }
    }
    return words;
}

const Template<CollectableView>& SymbolTemplate() {
    static const Template<CollectableView> symbol(
        "ColorSymbol", [](Node& root) -> CollectableView& {
            root.Stretch();
            CollectableView& view = root.AddComponent<CollectableView>();
            Node& glyph = root.AddChild("Glyph");
            glyph.Stretch();
            view.image = glyph.AddComponent<Image>();
            view.image->SetRaycastTarget(false);
            return view;
        });
    return symbol;
}

}  // namespace

std::vector<std::string> ColorNames(const AttributeValue& value) {
    const std::string_view member = value.MemberName();
    switch (value.enumeration) {
        case Enumeration::SeashellColor:
        case Enumeration::FlowerColor:
        case Enumeration::ArtColor:
        case Enumeration::TeaColor:
            return {std::string(member)};
        case Enumeration::GemColor: {
            switch (GemColor(value.member)) {
                case GemColor::ruby:
                    return {"red"};
                case GemColor::saphire:
                    return {"blue"};
                case GemColor::emerald:
                    return {"green"};
                case GemColor::amethyst:
                    return {"purple"};
            }
            return {};
        }
        case Enumeration::WinterColorCombos:
            return CamelWords(member);
        default:
            return {};
    }
}

std::string ColorSymbolSprite(std::string_view colorName) {
    for (const auto& [name, glyph] : kGlyphs) {
        if (name == colorName) return "symbols/" + std::string(glyph);
    }
    return {};
}

std::vector<std::string> ColorSymbolSprites(const ICollectableState& state) {
    std::vector<std::string> sprites;
    for (Enumeration key : state.Keys()) {
        std::optional<AttributeValue> value = state.GetValueFor(key);
        if (!value) continue;
        for (const std::string& name : ColorNames(*value)) {
            if (std::string sprite = ColorSymbolSprite(name); !sprite.empty())
                sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

std::vector<CollectableView*> AddColorSymbols(Node& layer, const ICollectableState& state,
                                              float heightWidthRatio) {
    const std::vector<std::string> sprites = ColorSymbolSprites(state);
    std::vector<CollectableView*> views;
    const float ratio = heightWidthRatio > 0 ? heightWidthRatio : 1;
    const float width = kSymbolWidth * std::sqrt(ratio);
    const float height = width / ratio;
    const float bottom = 1 - kSymbolMargin / ratio;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The last glyph takes the corner, the ones before it step to the left.
        const size_t slot = sprites.size() - 1 - i;
        const float right = 1 - kSymbolMargin - float(slot) * width * kSlotStep;
        CollectableView& view = SymbolTemplate().Instantiate(layer);
        view.image->SetSprite(Sprites(layer.GetEngine()).Find(sprites[i]));
        view.image->GetNode().SetAnchors({right - width, bottom - height}, {right, bottom});
        views.push_back(&view);
    }
    return views;
}

bool IsColorSymbol(const Node& node) {
    return node.Name() == SymbolTemplate().Name();
}

}  // namespace twinless
