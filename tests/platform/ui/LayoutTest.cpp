/*
 * Checks where nodes land: from anchors, offsets, pivot and scale, from the canvas scaler, and
 * from layout groups. The fixture loads a scene with one canvas on a 1000 x 2000 screen and a
 * parent of 400 x 200 at (100, 50), one unit a pixel, and the expected numbers build on these.
 * Rectangles set through a node's own setters are read straight away, while the scaler needs a
 * layout pass and groups need Arrange or a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiEngine.h"
#include "platform/ui/UiSystem.h"

namespace twinless {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << "width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << "height";
}

class LayoutTest : public ::testing::Test {
  protected:
    // The scene builder sets canvas and parent, so they stay null until LoadSceneNow has run it;
    // the tests use both without checking.
    LayoutTest() {
        engine.SetScreen({1000, 2000});
        engine.Scenes().Register("S", [this](Node& root) {
            Node& canvasNode = root.AddChild("Canvas");
            canvas = &canvasNode.AddComponent<Canvas>();
            canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
            parent = &canvasNode.AddChild("Parent");
            parent->SetAnchors({0, 0}, {0, 0});
            parent->SetPivot({0, 0});
            parent->SetSizeDelta({400, 200});
            parent->SetLocalPosition({100, 50});
        });
        engine.LoadSceneNow("S");
        engine.Ui().Layout();
    }
    UiEngine engine;
    Canvas* canvas = nullptr;
    Node* parent = nullptr;
};

TEST_F(LayoutTest, AnchorsOffsetsPivotAndScalePlaceTheRectangle) {
    ExpectRect(parent->WorldRect(), {100, 50, 400, 200});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta, scale;
        Rect expected;  // on the screen
    };
    const Case cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {1, 1},
         {250, 125, 100, 50}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {1, 1},
         {110, 70, 380, 160}},
        {"bottom right pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {1, 1},
         {440, 190, 50, 50}},
        {"stretched across only",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 20},
         {0, 60},
         {1, 1},
         {100, 140, 400, 60}},
        {"scaled about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         {2, 0.5f},
         {300, 150, 200, 50}},
    };
    // The parent spans (100, 50) to (500, 250). Centred, the anchor is at (300, 150) and half the
    // size is taken off: (250, 125). With insets, 400 - 20 = 380 and 200 - 40 = 160 lie about the
    // same centre. Scaled, the pivot corner stays at (300, 150) while 100 x 100 becomes 200 x 50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& child = parent->AddChild("Child");
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetLocalPosition(c.position);
        child.SetSizeDelta(c.sizeDelta);
        child.SetLocalScale(c.scale);
        ExpectRect(child.WorldRect(), c.expected);
        child.Destroy();
    }
}

TEST_F(LayoutTest, OffsetsAndSetSizeAreViewsOfPositionAndSize) {
    Node& child = parent->AddChild("Child");
    child.Stretch();
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // Stretched over 400 x 200, the child loses 10 + 30 in width and 20 + 40 in height.
    ExpectRect(child.LocalRect(), {10, 20, 360, 140});
    // The anchors stay stretched, so the size delta has to make up the difference: 100 - 400 =
    // -300 across.
    child.SetSize({100, 100});
    EXPECT_EQ(child.Size(), (Vec2{100, 100}));
    EXPECT_EQ(child.AnchorMax(), (Vec2{1, 1}));
}

TEST_F(LayoutTest, ScalerMatchesWidthHeightOrBetween) {
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({500, 500});
    struct Case {
        float match;
        float factor;
    };
    // Screen 1000 x 2000 over 500 x 500: width says 2, height says 4.
    for (Case c : {Case{0, 2}, Case{1, 4}, Case{0.5f, 2.828427f}}) {
        // Halfway, the factor is the geometric mean, sqrt(2 * 4) = 2.828427, not the average 3.
        // The canvas's own size is the screen divided by the factor: 500 x 1000 at factor 2.
        canvas->SetMatchWidthOrHeight(c.match);
        engine.Ui().Layout();
        EXPECT_NEAR(canvas->ScaleFactor(engine.ScreenSize()), c.factor, 1e-4);
        Vec2 size = canvas->GetNode().Size();
        EXPECT_NEAR(size.x * c.factor, 1000, 1e-2);
        EXPECT_NEAR(size.y * c.factor, 2000, 1e-2);
    }
    canvas->SetMatchWidthOrHeight(0);
    engine.Ui().Layout();
    // A node at (100, 50) reference units of size 400 x 200 lands at twice that on the screen.
    ExpectRect(parent->WorldRect(), {200, 100, 800, 400});
}

class Resized : public Component {
  public:
    int calls = 0;

  protected:
    void OnRectResized() override { ++calls; }
};

TEST_F(LayoutTest, RectResizedFollowsSizeChangesOnly) {
    Node& child = parent->AddChild("Child");
    child.Stretch();
    Resized& probe = child.AddComponent<Resized>();
    engine.Frame(1.0f / 60);
    parent->SetLocalPosition({0, 0});  // moves, same size
    engine.Frame(1.0f / 60);
    // Neither the child's first layout nor the move counts as a resize.
    EXPECT_EQ(probe.calls, 0);
    // The child is stretched, so it widens with its parent from 400 to 500.
    parent->SetSizeDelta({500, 200});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.calls, 1);
    engine.SetScreen({1000, 1000});  // a constant-pixel canvas: the parent keeps its size
    engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.calls, 1);
}

class LayoutGroupTest : public LayoutTest {
  protected:
    // Children are added in the order of the sizes, so ChildRect(i) belongs to the i-th size as
    // long as the parent has no other children.
    template <class Group>
    Group& MakeGroup(std::initializer_list<Vec2> sizes) {
        Group& group = parent->AddComponent<Group>();
        for (Vec2 size : sizes) {
            Node& child = parent->AddChild("Item");
            child.SetSizeDelta(size);
        }
        return group;
    }
    Rect ChildRect(size_t i) { return parent->Child(i).LocalRect(); }
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenWithSpacingPaddingAndAlignment) {
    auto& group = MakeGroup<HorizontalLayoutGroup>({{50, 40}, {100, 80}});
    group.padding = {10, 20, 5, 15};
    group.spacing = 30;
    struct Case {
        TextAlign align;
        Rect first, second;
    };
    // Inner box: x 10..380 (370 wide), y 5..185 (180 high); the row is 180 wide.
    const Case cases[] = {
        {TextAlign::UpperLeft, {10, 5, 50, 40}, {90, 5, 100, 80}},
        {TextAlign::MiddleCenter, {105, 75, 50, 40}, {185, 55, 100, 80}},
        {TextAlign::LowerRight, {200, 145, 50, 40}, {280, 105, 100, 80}},
    };
    // Centred, the row takes 50 + 30 + 100 = 180 and leaves 190, so it starts at 10 + 95 = 105. In
    // height each child is aligned on its own: 5 + (180 - 40) / 2 = 75 and 5 + (180 - 80) / 2 =
    // 55.
    for (const Case& c : cases) {
        group.childAlignment = c.align;
        group.Arrange();
        ExpectRect(ChildRect(0), c.first);
        ExpectRect(ChildRect(1), c.second);
    }
}

TEST_F(LayoutGroupTest, VerticalGroupControlsAndExpandsChildSizes) {
    auto& group = MakeGroup<VerticalLayoutGroup>({{50, 40}, {100, 60}});
    parent->Child(1).AddComponent<LayoutElement>().preferredHeight = 20;
    group.spacing = 10;
    group.childControlWidth = true;
    group.childForceExpandWidth = true;  // across: fill the 400 width
    group.childControlHeight = true;     // along: preferred heights (40, 20)
    group.Arrange();
    ExpectRect(ChildRect(0), {0, 0, 400, 40});
    ExpectRect(ChildRect(1), {0, 50, 400, 20});
    group.childForceExpandHeight = true;  // along: the 130 left over is shared
    // 200 - 40 - 20 - 10 = 130, so each child gets 65 more: 105 and 85.
    group.Arrange();
    ExpectRect(ChildRect(0), {0, 0, 400, 105});
    ExpectRect(ChildRect(1), {0, 115, 400, 85});
    // Inactive children take no part.
    parent->Child(0).SetActive(false);
    // The one child left gets the whole height, with no spacing before it.
    group.Arrange();
    ExpectRect(ChildRect(1), {0, 0, 400, 200});
}

TEST_F(LayoutGroupTest, NestedGroupsSizeRowsFromTheirChildrenInTheLayoutPass) {
    // A column of rows, each row a horizontal group of items: the shape of a grid of pieces.
    auto& column = parent->AddComponent<VerticalLayoutGroup>();
    column.spacing = 20;
    column.childControlHeight = true;
    for (int r = 0; r < 2; ++r) {
        Node& row = parent->AddChild("Row");
        auto& rowGroup = row.AddComponent<HorizontalLayoutGroup>();
        rowGroup.spacing = 20;
        for (int i = 0; i < 3; ++i) row.AddChild("Item").SetSizeDelta({100, 80});
    }
    // One frame has to settle both levels: the column can place the second row only once the first
    // row's height is known from its items.
    engine.Frame(1.0f / 60);
    ExpectRect(parent->Child(0).LocalRect(), {0, 0, 100, 80});  // width kept, height preferred (80)
    ExpectRect(parent->Child(1).LocalRect(), {0, 100, 100, 80});
    // Third item: two steps of 100 + 20 across. Second row: 80 + 20 down.
    ExpectRect(parent->Child(1).Child(2).WorldRect(), {100 + 240, 50 + 100, 100, 80});
    // The preferred width counts all the items, 3 * 100 + 2 * 20, though the row itself is only
    // 100 wide.
    EXPECT_EQ(LayoutGroup::PreferredSizeOf(parent->Child(0)), (Vec2{340, 80}));
}

}  // namespace
}  // namespace twinless
