/*
 * Checks how components are found by class or interface, how references read once their object is
 * destroyed, how node paths resolve and how templates make copies. Shapes carry a number, so a
 * list of numbers shows both which objects a search found and in what order. Each test loads a
 * small scene into an engine of its own.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

// Has no tie to Component, so a search for it has to go by what the found object really is.
class IShape {
  public:
    virtual ~IShape() = default;
    virtual int Id() const = 0;
};

class Shape : public Component, public IShape {
  public:
    explicit Shape(int id) : id(id) {}
    int Id() const override { return id; }

  private:
    int id;
};

class Other : public Component {};

std::vector<int> Ids(const std::vector<IShape*>& shapes) {
    std::vector<int> ids;
    for (auto* s : shapes) ids.push_back(s->Id());
    return ids;
}

TEST(LookupTest, FindsActiveObjectsOfAnInterfaceInHierarchyOrder) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node& root) {
        Node& a = root.AddChild("A");
        a.AddComponent<Other>();
        a.AddComponent<Shape>(1);
        Node& a1 = a.AddChild("A1");
        a1.AddComponent<Shape>(2);
        a.AddComponent<Shape>(3);  // a node's components come before its children
        Node& off = root.AddChild("Off");
        off.AddComponent<Shape>(99);
        off.SetActive(false);
        root.AddChild("B").AddChild("B1").AddComponent<Shape>(4);
    });
    engine.LoadSceneNow("S");
    EXPECT_EQ(Ids(engine.FindAll<IShape>()), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(engine.FindFirst<IShape>()->Id(), 1);
    EXPECT_EQ(engine.Require<Shape>().Id(), 1);

    // Keep-alive objects come first.
    Node& kept = engine.SceneRoot().AddChild("Kept");
    // As the last child added, Kept would come after B1; KeepAlive is what moves its 0 to the
    // front.
    kept.AddComponent<Shape>(0);
    engine.KeepAlive(kept);
    EXPECT_EQ(Ids(engine.FindAll<IShape>()), (std::vector<int>{0, 1, 3, 2, 4}));

    engine.SceneRoot().Find("A")->SetActive(false);
    EXPECT_EQ(Ids(engine.FindAll<IShape>()), (std::vector<int>{0, 4}));
    std::vector<Shape*> inactiveToo;
    engine.SceneRoot().GetComponentsInChildren(inactiveToo, true);
    // These are 1, 3, 2, 99 and 4: inactive nodes count here, while shape 0 is no longer under the
    // scene root.
    EXPECT_EQ(inactiveToo.size(), 5u);
}

// A reference held through an interface reads empty once the object behind it is destroyed, as
// one held through the class does; an implementation that is no scene object cannot be held.
TEST(LookupTest, ReferencesThroughAnInterfaceFollowTheObjectBehindIt) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node& root) { root.AddChild("A").AddComponent<Shape>(7); });
    engine.LoadSceneNow("S");
    Ref<IShape> shape = engine.FindFirst<IShape>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Id(), 7);
    engine.SceneRoot().Find("A")->Destroy();
    EXPECT_FALSE(shape);

    struct Loose : IShape {
        int Id() const override { return 0; }
    } loose;
    EXPECT_THROW(Ref<IShape>{&loose}, std::logic_error);
}

TEST(LookupTest, RequireFailsWhenNothingIsFoundAndNodePathsResolve) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node& root) { root.AddChild("Canvas").AddChild("Play"); });
    engine.LoadSceneNow("S");
    // FindFirst and FindNode answer null when nothing matches; Require throws instead.
    EXPECT_THROW(engine.Require<Shape>(), std::runtime_error);
    Node* play = engine.FindNode("Canvas/Play");
    ASSERT_NE(play, nullptr);
    // Paths start below the scene root, both when looking up and when reading back.
    EXPECT_EQ(play->Path(), "Canvas/Play");
    EXPECT_EQ(engine.FindNode("Canvas/Nope"), nullptr);
}

TEST(TemplateTest, InstancesAreIndependentOfEachOtherAndOfTheTemplate) {
    UiEngine engine;
    engine.Scenes().Register("S", [](Node&) {});
    engine.LoadSceneNow("S");
    int label = 7;
    Template<Shape> shape("Item", [label](Node& root) -> Shape& {
        root.AddChild("Inner");
        return root.AddComponent<Shape>(label);
    });
    label = 8;  // the template captured its settings when it was made
    // A copied template builds the same kind of node as the one it was copied from.
    Template<Shape> copy = shape;
    Node& parent = engine.SceneRoot().AddChild("Parent");
    Shape& first = shape.Instantiate(parent);
    Shape& second = copy.Instantiate(parent);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Id(), 7);
    // Under an active parent the copy is awake and enabled at once, but Start waits for a frame
    // and none has run.
    EXPECT_TRUE(first.HasStarted() == false && first.IsActiveAndEnabled());
    // Moving and renaming parts of the first copy must leave the second as the builder made it.
    first.GetNode().SetLocalPosition({5, 5});
    first.GetNode().Find("Inner")->SetName("Changed");
    EXPECT_EQ(second.GetNode().LocalPosition(), (Vec2{0, 0}));
    EXPECT_NE(second.GetNode().Find("Inner"), nullptr);
    EXPECT_EQ(parent.ChildCount(), 2u);

    // A template converts to one for a base class and still reports the concrete type of its root.
    Template<Component> base = shape;
    EXPECT_EQ(base.RootType(), typeid(Shape));
    // A template made without a builder has nothing to instantiate and throws.
    EXPECT_THROW(Template<Shape>().Instantiate(parent), std::logic_error);
}

}  // namespace
}  // namespace twinless
