#pragma once
// Attribute values: each attribute of a piece is a member of one of sixteen small enumerations.
// A value is the pair (enumeration, member), so member 1 of GemShape never equals member 1 of
// GemColor. Each enumeration also exists as a typed C++ enum for GetValue<T>().
#include <cstdint>
#include <optional>
#include <string_view>

namespace twinless {

// X-list of the enumerations: name, then members in numbering order. The names are stored in
// saved collections, so they are spelled exactly as the game has always spelled them.
#define TWINLESS_ENUMERATIONS(X)                                                             \
    X(SeashellType, starfish, jellyfish, coral)                                              \
    X(SeashellColor, pink, blue, purple)                                                     \
    X(GemShape, dimond, rectangle, triangle, oval)                                           \
    X(GemColor, ruby, saphire, emerald, amethyst)                                            \
    X(FlowerColor, white, blue, yellow)                                                      \
    X(FlowerShape, daisy, bigDaisy, anemone, bigAnemone, sunflower, bigSunflower)            \
    X(ArtUtensil, crayon, glue, marker, eraser, paintBrush)                                  \
    X(ArtColor, red, blue, yellow, green, orange, purple)                                    \
    X(WinterAttire, hat, earmuff, mitten, scarf)                                             \
    X(WinterColorCombos, blueLightblue, lightblueBlue, blueWhite, whiteBlue, lightblueWhite, \
      whiteLightblue)                                                                        \
    X(CakeShape, square, cupcake, slice)                                                     \
    X(CakeFrosing, vanillia, chocolate)                                                      \
    X(CakeFruitFlavor, strawberry, banana, orange, blackberry, kiwi)                         \
    X(TeaDish, cup, pot, sugar, milk)                                                        \
    X(TeaColor, white, blue, yellow)                                                         \
    X(AlienType, goobert, mog, slorp, nordle, ouilet, floot)

// The attribute descriptor: which enumeration a value belongs to.
enum class Enumeration : int32_t {
#define TWINLESS_ENUMERATION_ID(name, ...) name,
    TWINLESS_ENUMERATIONS(TWINLESS_ENUMERATION_ID)
#undef TWINLESS_ENUMERATION_ID
};
inline constexpr int kEnumerationCount = 16;

#define TWINLESS_TYPED_ENUM(name, ...) enum class name : int32_t { __VA_ARGS__ };
TWINLESS_ENUMERATIONS(TWINLESS_TYPED_ENUM)
#undef TWINLESS_TYPED_ENUM

template <class T>
struct EnumerationOf;
#define TWINLESS_ENUM_TRAIT(name, ...)                          \
    template <>                                                 \
    struct EnumerationOf<name> {                                \
        static constexpr Enumeration value = Enumeration::name; \
    };
TWINLESS_ENUMERATIONS(TWINLESS_ENUM_TRAIT)
#undef TWINLESS_ENUM_TRAIT

int MemberCount(Enumeration enumeration);
std::string_view EnumerationName(Enumeration enumeration);
std::optional<Enumeration> ParseEnumeration(std::string_view name);

struct AttributeValue {
    Enumeration enumeration{};
    int32_t member = 0;

    template <class T>
    static constexpr AttributeValue Of(T typed) {
        return {EnumerationOf<T>::value, static_cast<int32_t>(typed)};
    }
    std::string_view MemberName() const;
    friend constexpr bool operator==(const AttributeValue&, const AttributeValue&) = default;
};

// "GemShape.dimond", the form tools and tests print.
std::string QualifiedName(const AttributeValue& value);
std::optional<AttributeValue> ParseMember(Enumeration enumeration, std::string_view member);

}  // namespace twinless
