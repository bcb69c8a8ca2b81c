/*
 * Builds the lists of sprite names by walking every member of an enumeration and joining a folder,
 * the member's name and a suffix. The flower, art, winter, cake and tea lists are built on the
 * first call and shared by reference afterwards, while SingleImageContent makes a new list from
 * the record it is given. Only names are put together here; no sprite is loaded.
 */
#include "presentation/DisplayContent.h"

#include "sets/SetRegistry.h"

namespace twinless {

namespace {

// Sprite stems are the members' own names, so the art, the records and the saved names agree.
template <class T>
std::string Stem(T member) {
    return std::string(AttributeValue::Of(member).MemberName());
}

// Relies on members being numbered from 0 without gaps: a count of 3 gives 0, 1 and 2. A gap would
// produce a value that has no name for its sprite.
template <class T>
std::vector<T> Members() {
    std::vector<T> members;
    for (int i = 0; i < MemberCount(EnumerationOf<T>::value); ++i)
        members.push_back(static_cast<T>(i));
    return members;
}

// Each list gets a single sprite: the variant "white" gives names ending in "_white_colored" and
// "_white_base".
TeaSetViewSprites TeaDishSprites(TeaDish dish, const std::string& variant) {
    const std::string stem = "tea/" + Stem(dish) + "_" + variant;
    return {{stem + "_colored"}, {stem + "_base"}};
}

}  // namespace

SingleImageDisplayContent SingleImageContent(const SetRecord& set) {
    SingleImageDisplayContent content;
    // Calling front() on an empty list is undefined, so a set without attributes gets empty
    // content.
    if (set.attributes.empty()) return content;
    // Only the first attribute chooses the sprite; the values of the others do not appear in any
    // name.
    const Enumeration shape = set.attributes.front().Descriptor;
    for (int member = 0; member < MemberCount(shape); ++member) {
        const AttributeValue value{shape, member};
        content.sprites.push_back({value, set.name + "/" + std::string(value.MemberName())});
    }
    return content;
}

const FlowerDisplayContent& FlowerContent() {
    // The lambda runs once, on the first call, and the result lives until the program ends, so
    // callers may keep the reference. The other lists below work the same way.
    static const FlowerDisplayContent content = [] {
        FlowerDisplayContent made;
        for (FlowerShape shape : Members<FlowerShape>()) {
            const std::string stem = "flower/" + Stem(shape);
            // The strings fill FlowerViewSprites by position. As all are strings, a swapped pair
            // would still compile and show the wrong picture, so their order must follow the
            // fields.
            made.flowerViews.push_back({shape,
                                        {stem + "_petals_many", stem + "_petals_few",
                                         stem + "_face_dark", stem + "_face_light"}});
        }
        return made;
    }();
    return content;
}

const ArtDisplayContent& ArtContent() {
    static const ArtDisplayContent content = [] {
        ArtDisplayContent made;
        for (ArtUtensil utensil : Members<ArtUtensil>()) {
            const std::string stem = "art/" + Stem(utensil);
            made.artViewData.push_back({utensil, {stem + "_colored", stem + "_base"}});
        }
        return made;
    }();
    return content;
}

const WinterWearDisplayContent& WinterWearContent() {
    static const WinterWearDisplayContent content = [] {
        WinterWearDisplayContent made;
        for (WinterAttire attire : Members<WinterAttire>()) {
            const std::string stem = "winter/" + Stem(attire);
            made.winterWearViewData.push_back({attire, {stem + "_base", stem + "_detail"}});
        }
        return made;
    }();
    return content;
}

const CakeDisplayContent& CakeContent() {
    static const CakeDisplayContent content = [] {
        CakeDisplayContent made;
        for (CakeShape shape : Members<CakeShape>()) {
            const std::string stem = "cake/" + Stem(shape);
            made.cakeViews.push_back(
                {shape,
                 {stem + "_bottom", stem + "_vanilla", stem + "_chocolate", stem + "_filling"}});
        }
        // Fruits are listed apart from the shapes, so their records add up instead of multiplying:
        // 3 shapes and 4 fruits need 7 records, not 12.
        for (CakeFruitFlavor fruit : Members<CakeFruitFlavor>()) {
            made.fruitSprites.push_back({fruit, "cake/fruit_" + Stem(fruit)});
        }
        return made;
    }();
    return content;
}

const TeaSetDisplayContent& TeaSetContent() {
    static const TeaSetDisplayContent content = [] {
        TeaSetDisplayContent made;
        for (TeaDish dish : Members<TeaDish>()) {
            // Both lists hold every dish, so whichever one the tea colour selects has a record for
            // it.
            made.whiteDishes.push_back({dish, TeaDishSprites(dish, "white")});
            made.simpleDishes.push_back({dish, TeaDishSprites(dish, "simple")});
        }
        return made;
    }();
    return content;
}

SpriteCanvas CanvasFor(CollectableType type) {
    // An unknown set gets a default canvas here instead of an error.
    const SetRecord* set = FindSet(type);
    return set ? set->canvas : SpriteCanvas{};
}

std::string SetIconSprite(CollectableType type) {
    return "ui/icon_" + std::string(CollectableTypeName(type));
}

}  // namespace twinless
