/*
 * Turns a piece's state into a configured view template. Each GetDisplayObject finds the record
 * for the piece's shape, looks up its tints, writes both into the template's prototype and returns
 * that template. Nothing is copied: pieces with the same record share one template, and the next
 * call for it overwrites the look. A caller must therefore finish with the template before asking
 * for another piece.
 */
#include "presentation/DisplayInformation.h"

#include <stdexcept>

#include "presentation/DisplayColors.h"
#include "presentation/DisplayContent.h"
#include "sets/SetRegistry.h"

namespace twinless {

namespace {

// The first record whose key (read by `key`) equals the piece's value; the content holds one for
// every value, so a miss is a fault of the content, raised to the caller.
template <class Record, class Value, class Key>
Record& First(std::vector<Record>& records, Value value, Key key) {
    // Records are returned by mutable reference because the callers change the view inside them.
    for (Record& record : records) {
        if (key(record) == value) return record;
    }
    throw std::out_of_range("No display record for " + QualifiedName(AsValue(value)));
}

// Without a colour the image keeps the one it already has, so a set without tints shows its
// template's own colour.
ViewTemplate& ShowSprite(ViewTemplate& view, const SpritePtr& sprite, std::optional<Color> color) {
    Image& image = *view.Prototype().image;
    image.SetSprite(sprite);
    if (color) image.SetColor(*color);
    return view;
}

}  // namespace

float CollectableDisplayData::HeightWidthRatio() const {
    const SpriteCanvas canvas = SetOf(type).canvas;
    // Converted before dividing to keep the fraction: 150 high by 100 wide gives 1.5. The record's
    // canvas width must not be 0.
    return float(canvas.height) / float(canvas.width);
}

ViewTemplate& SingleImageDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    const SetRecord& set = SetOf(type);
    // The set must have at least one attribute; its first is also the one SingleImageContent keys
    // its sprites by.
    const Enumeration shape = set.attributes.front().Descriptor;
    // A piece that lacks the value is drawn as member 0 instead of failing; a value without a
    // record still throws.
    auto& record = First(sprites, state.GetValueFor(shape).value_or(AttributeValue{shape, 0}),
                         [](auto& r) { return r.value; });
    std::optional<Color> color;
    if (!set.tints.empty()) {
        // The first tint tells which attribute carries the colour, so all tints of such a set must
        // belong to one enumeration; those of another would never be looked up.
        const Enumeration tinted = set.tints.front().value.enumeration;
        const AttributeValue value = state.GetValueFor(tinted).value_or(AttributeValue{tinted, 0});
        color = TintOf(type, value).color.ToColor();
    }
    return ShowSprite(base, record.sprite, color);
}

ViewTemplate& FlowerDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    const FlowerShape shape = state.GetValue<FlowerShape>();
    auto& record = First(flowerViews, shape, [](auto& r) { return r.shape; });
    // The shape is used twice: above to pick the record, here to choose between many and few
    // petals.
    const FlowerLook look = FlowerLookFor(type, shape, state.GetValue<FlowerColor>());
    record.view.PrototypeAs<FlowerView>().DisplayState(
        {look.manyPetals, look.darkFace, look.petalColors.ToColor()});
    return record.view;
}

ViewTemplate& ArtDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    auto& record =
        First(artViewData, state.GetValue<ArtUtensil>(), [](auto& r) { return r.artUtensil; });
    record.artView.PrototypeAs<ArtView>().Display(
        TintColor(type, state.GetValue<ArtColor>()).ToColor());
    return record.artView;
}

ViewTemplate& WinterWearDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    auto& record =
        First(winterWearViewData, state.GetValue<WinterAttire>(), [](auto& r) { return r.attire; });
    // A single combination value yields both colours, so base and detail always come from the same
    // tint.
    const WinterWearTints tints = WinterWearTintsFor(type, state.GetValue<WinterColorCombos>());
    record.view.PrototypeAs<WinterWearView>().DisplayWinterWear(tints.baseColor.ToColor(),
                                                                tints.detailColor.ToColor());
    return record.view;
}

ViewTemplate& CakeDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    const CakeFrosing frosting = state.GetValue<CakeFrosing>();
    const CakeFruitFlavor flavor = state.GetValue<CakeFruitFlavor>();
    // Both lookups come before the prototype is touched, so a missing fruit or shape throws and
    // leaves the template as it was. The flavour supplies the fruit sprite as well as the tint.
    auto& fruit = First(fruitSprites, flavor, [](auto& r) { return r.cakeFruit; });
    auto& record = First(cakeViews, state.GetValue<CakeShape>(), [](auto& r) { return r.shape; });
    record.view.PrototypeAs<CakeView>().DisplayState(
        {fruit.fruitSprite, frosting, TintColor(type, flavor).ToColor()});
    return record.view;
}

ViewTemplate& TeaSetDisplayInformation::GetDisplayObject(const ICollectableState& state) {
    const TeaColor color = state.GetValue<TeaColor>();
    // The colour picks the list and only then the dish is searched in it. White dishes are tinted
    // like the others, with the tint of white.
    auto& dishes = UsesWhiteDishes(color) ? whiteDishes : simpleDishes;
    auto& record = First(dishes, state.GetValue<TeaDish>(), [](auto& r) { return r.dish; });
    record.teaSetView.PrototypeAs<TeaSetView>().Display(TintColor(type, color).ToColor());
    return record.teaSetView;
}

}  // namespace twinless
