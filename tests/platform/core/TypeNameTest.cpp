/*
 * Checks the class names TypeName makes from a type_info: the twinless namespace and an unnamed
 * one inside it are dropped, while other namespaces and enclosing classes stay.
 */
#include "platform/core/TypeName.h"

#include <gtest/gtest.h>

class OutsideAnyNamespace {};

namespace elsewhere {
struct Outer {
    struct Inner {};
};
}  // namespace elsewhere

namespace twinless {
class NamedForTheLog {};
namespace {
class LocalHelper {};
}  // namespace
template <class T>
class Holder {};
}  // namespace twinless

namespace {

TEST(TypeName, ShowsClassNamesWithoutTheGamesOwnNamespaces) {
    struct Case {
        // A reference is enough, as type_info objects live until the program ends.
        const std::type_info& type;
        const char* expected;
    };
    const Case cases[] = {
        {typeid(twinless::NamedForTheLog), "NamedForTheLog"},
        {typeid(twinless::LocalHelper), "LocalHelper"},
        {typeid(OutsideAnyNamespace), "OutsideAnyNamespace"},
        {typeid(elsewhere::Outer::Inner), "elsewhere::Outer::Inner"},
    };
    for (const Case& c : cases) EXPECT_EQ(twinless::TypeName(c.type), c.expected);
}

TEST(TypeName, ShapesItCannotReadAreShownAsTheyStand) {
    const std::type_info& templated = typeid(twinless::Holder<int>);
    // Compared with name() itself, since its spelling differs between compilers.
    EXPECT_EQ(twinless::TypeName(templated), templated.name());
    EXPECT_EQ(twinless::TypeName(typeid(int)), typeid(int).name());
}

}  // namespace
