/*
 * Checks a board item from both sides: which taps it passes on to its listener, and what its piece
 * layer and shadow layer draw. Items come from one template and so share its materials, which lets
 * a single repaint recolour the shadows of them all. A layer draws its piece only once a frame has
 * run, so tests call Frames() before they look at views, except where the time before the first
 * frame is the point. Palette changes come through the fixture's colour context, which items join
 * and leave as they are switched on and off.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "presentation/Collectable.h"
#include "presentation/DisplayContent.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PresentationFixture.h"
#include "sets/NamedColors.h"

namespace twinless::test {
namespace {

// Keeps the reported states in order. The tests share one per fixture, so a test that checks
// several items in turn has to clear it in between.
struct RecordingListener : ICollectableListener {
    std::vector<ICollectableStatePtr> selected;
    void CollectableSelected(ICollectableStatePtr state) override {
        selected.push_back(std::move(state));
    }
};

// The views a layer shows, bottom first.
std::vector<CollectableView*> Views(const CollectableDisplay& layer) {
    std::vector<CollectableView*> views;
    const Node& node = layer.GetNode();
    // Looks at direct children only and passes over those without a CollectableView, so an index
    // here need not match the child index in the layer.
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* view = node.Child(i).GetComponent<CollectableView>()) views.push_back(view);
    }
    return views;
}

class CollectableTest : public PresentationFixture {
  protected:
    // Gives each item a cell of its own, with a running number to keep the names apart, and hands
    // it the piece and listener. No frame is run, so the caller can still act on the item before
    // its layers draw.
    Collectable& MakeItem(const ICollectableStatePtr& piece, ICollectableListener* listener) {
        Collectable& item =
            itemTemplate.Instantiate(Area({200, 200}, "Cell" + std::to_string(cells++)));
        item.GetNode().Stretch();
        item.ConstructCollectable(piece, listener);
        return item;
    }

    // Has to stay above itemTemplate: members are initialised in the order they are declared, and
    // the template is made from these materials.
    PieceMaterials materials = PieceMaterials::Make();
    Template<Collectable> itemTemplate = CollectableTemplate(materials);
    ICollectableStatePtr ruby = Piece(CollectableType::gem, {"GemShape.dimond", "GemColor.ruby"});
    RecordingListener listener;
    int cells = 0;
};

TEST_F(CollectableTest, ATapReachesTheListenerOnlyWhenSelectableEnabledAndListened) {
    struct Case {
        const char* name;
        bool withListener;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on the item they are given.
        void (*before)(Collectable&);
        size_t reported;
    };
    const Case cases[] = {
        {"plain", true, [](Collectable&) {}, 1},
        {"no listener", false, [](Collectable&) {}, 0},
        {"hidden", true, [](Collectable& item) { item.Hide(); }, 0},
        {"locked", true, [](Collectable& item) { item.ShowLocked(); }, 0},
        {"input paused", true, [](Collectable& item) { item.DisableInput(); }, 0},
        {"input paused and resumed", true,
         [](Collectable& item) {
             item.DisableInput();
             item.EnableInput();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.selected.clear();
        // Each case gets a new item, so a lock, a hide or a paused input does not carry over to
        // the next one.
        Collectable& item = MakeItem(ruby, c.withListener ? &listener : nullptr);
        Frames();
        c.before(item);
        // Calls the handler directly and leaves out pointer and button; the next test covers that
        // path.
        item.DidSelect();
        // An assert and not an expect, because front() below must not be called on an empty list.
        ASSERT_EQ(listener.selected.size(), c.reported);
        if (c.reported) {
            EXPECT_EQ(listener.selected.front(), ruby);
        }
    }
}

TEST_F(CollectableTest, ATapOnThePictureGoesThroughTheButtonToTheListener) {
    Collectable& item = MakeItem(ruby, &listener);
    Frames(2);
    const Rect rect = item.Transform().WorldRect();
    // Press and release both fall on the centre of the item, and the frame after them lets the
    // click arrive before the check.
    engine.GetInput().PointerDown({rect.x + rect.width / 2, rect.y + rect.height / 2});
    engine.GetInput().PointerUp({rect.x + rect.width / 2, rect.y + rect.height / 2});
    Frames();
    ASSERT_EQ(listener.selected.size(), 1u);
}

TEST_F(CollectableTest, ALayerDrawsItsPieceWhenItStartsAndEachDisplayAddsAViewBeneath) {
    Collectable& item = MakeItem(ruby, &listener);
    EXPECT_TRUE(Views(*item.collectableDisplay).empty())
        << "nothing is drawn before the layer knows the factory";
    Frames();
    ASSERT_EQ(Views(*item.collectableDisplay).size(), 1u);
    ASSERT_EQ(Views(*item.shadowDisplay).size(), 1u);
    CollectableView* first = Views(*item.collectableDisplay)[0];

    // The new view goes in at index 0, beneath the one already shown, which stays in place. That
    // is why the green of the emerald is expected on views[0] and the earlier view on views[1].
    item.collectableDisplay->Display(
        Piece(CollectableType::gem, {"GemShape.oval", "GemColor.emerald"}));
    auto views = Views(*item.collectableDisplay);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1], first);
    EXPECT_EQ(views[0]->image->GetColor(), C(PastelColors::Green()));
}

TEST_F(CollectableTest, LockedRightAfterConstructionIsDrawnLockedFromTheStart) {
    Collectable& item = MakeItem(ruby, &listener);
    // No view exists yet at this point, so the layer has to remember the lock and apply it when it
    // draws on the first frame.
    item.ShowLocked();
    Frames();
    auto views = Views(*item.collectableDisplay);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->image->GetMaterial(), materials.lockedMaterial);
    EXPECT_EQ(views[0]->image->GetColor(), C(PastelColors::Red()))
        << "no colour was given with the material";
    item.DidSelect();
    EXPECT_TRUE(listener.selected.empty());
}

TEST_F(CollectableTest, LockingAShownPieceChangesItsMaterialAndKeepsItsColour) {
    Collectable& item = MakeItem(
        Piece(CollectableType::winter, {"WinterAttire.hat", "WinterColorCombos.blueWhite"}),
        &listener);
    Frames();
    item.ShowLocked();
    // The cast also checks that a winter piece gets the view with two images. Both must take the
    // locked material, while each keeps its own half of blueWhite: blue on the base, light grey on
    // the detail.
    auto* hat = dynamic_cast<WinterWearView*>(Views(*item.collectableDisplay).at(0));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->baseImage->GetMaterial(), materials.lockedMaterial);
    EXPECT_EQ(hat->detailImage->GetMaterial(), materials.lockedMaterial);
    EXPECT_EQ(hat->baseImage->GetColor(), C(PastelColors::Blue()));
    EXPECT_EQ(hat->detailImage->GetColor(), C(PastelColors::LightGrey()));
}

TEST_F(CollectableTest, HighlightsAndNewLabelsAreAddedOnTopOneEachCall) {
    Collectable& item = MakeItem(ruby, &listener);
    Frames();
    item.Highlight();
    item.Highlight();
    item.ShowNew();
    const Node& layer = item.collectableDisplay->GetNode();
    // One piece, two highlights and one label: a repeated call adds another node and does not
    // reuse the first.
    ASSERT_EQ(layer.ChildCount(), 4u);
    EXPECT_EQ(SpriteName(*layer.Child(0).GetComponentInChildren<Image>()), "gem/dimond")
        << "the piece stays beneath";
    EXPECT_EQ(SpriteName(*layer.Child(1).GetComponentInChildren<Image>()), kHighlightSprite);
    EXPECT_EQ(SpriteName(*layer.Child(2).GetComponentInChildren<Image>()), kHighlightSprite);

    // The label takes its proportions of the layer it is put on.
    const ResizeableImage* label = layer.Child(3).GetComponent<ResizeableImage>();
    ASSERT_NE(label, nullptr);
    const Vec2 layerSize = layer.Size();
    // Each side is scaled by the matching side of the layer, so the label follows the layer's
    // shape and not a fixed size.
    EXPECT_FLOAT_EQ(label->GetNode().Size().x, layerSize.x * label->sizeScale.x);
    EXPECT_FLOAT_EQ(label->GetNode().Size().y, layerSize.y * label->sizeScale.y);
    EXPECT_FLOAT_EQ(label->GetNode().LocalPosition().x, layerSize.x * label->positionScale.x);
}

// The expected colour, worked out from the palette and not read from the item: the dark base with
// its alpha replaced by 0.75.
Color Shadow(CollectableType type) {
    Color shadow = C(ColorSettingLibrary::instance().SettingsForCollectable(type).darkBase);
    shadow.a = 0.75f;
    return shadow;
}

TEST_F(CollectableTest, TheShadowIsThePalettesDarkBaseAtThreeQuartersThroughTheSharedMaterial) {
    Collectable& gem = MakeItem(ruby, &listener);
    // No frame has run yet, so the colour must have been set while the item was constructed.
    EXPECT_EQ(materials.shadowMaterial->GetColor("_ShadowColor"), Shadow(CollectableType::gem))
        << "painted as soon as it shows a piece";
    Frames();
    CollectableView* shadowView = Views(*gem.shadowDisplay).at(0);
    EXPECT_EQ(shadowView->image->GetMaterial(), materials.shadowMaterial);
    // The view stays white; the dark tone is held by the material, so one change there reaches
    // every view that uses it.
    EXPECT_EQ(shadowView->image->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Views(*gem.collectableDisplay).at(0)->image->GetMaterial(), nullptr)
        << "the piece itself is drawn as it is";

    // A palette change recolours every shadow of the template at once.
    Collectable& cake =
        MakeItem(Piece(CollectableType::cake,
                       {"CakeShape.square", "CakeFrosing.vanillia", "CakeFruitFlavor.orange"}),
                 &listener);
    Frames();
    colors->UpdateColorToCollectable(CollectableType::cake);
    EXPECT_EQ(materials.shadowMaterial->GetColor("_ShadowColor"), Shadow(CollectableType::cake));
    // The same material object on both items shows that the one repaint above covers the gem's
    // shadow too, though the gem was made earlier.
    EXPECT_EQ(Views(*gem.shadowDisplay).at(0)->image->GetMaterial(),
              Views(*cake.shadowDisplay).at(0)->image->GetMaterial());
    // Every palette is opaque, so the alpha can only come from the rule: check it for every set.
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        colors->UpdateColorToCollectable(static_cast<CollectableType>(i));
        EXPECT_FLOAT_EQ(materials.shadowMaterial->GetColor("_ShadowColor").a, 0.75f);
    }
}

TEST_F(CollectableTest, AnInactiveItemLeavesTheColourContextAndCatchesUpWhenBack) {
    // Counted before the item exists, so that subscribers other than the item do not matter; the
    // item must add exactly one.
    const size_t others = colors->SubscriberCount();
    Collectable& item = MakeItem(ruby, &listener);
    ASSERT_EQ(colors->SubscriberCount(), others + 1);
    item.GetNode().SetActive(false);
    EXPECT_EQ(colors->SubscriberCount(), others);
    colors->UpdateColorToCollectable(CollectableType::tea);
    // The item has left the context, so the change to tea passes it by and the material keeps the
    // gem colour.
    EXPECT_EQ(materials.shadowMaterial->GetColor("_ShadowColor"), Shadow(CollectableType::gem));
    item.GetNode().SetActive(true);
    EXPECT_EQ(colors->SubscriberCount(), others + 1);
    // Coming back must apply the current palette at once; waiting for the next change would leave
    // the old gem colour on show.
    EXPECT_EQ(materials.shadowMaterial->GetColor("_ShadowColor"), Shadow(CollectableType::tea));

    // A destroyed item leaves nothing behind for the next repaint to reach.
    item.GetNode().Destroy();
    Frames();
    EXPECT_EQ(colors->SubscriberCount(), others);
    // Nothing is checked after this call: the test passes if the repaint runs without reaching the
    // destroyed item.
    colors->UpdateColorToCollectable(CollectableType::gem);
}

TEST_F(CollectableTest, AHiddenItemKeepsItsPlaceAndFadesOut) {
    Collectable& item = MakeItem(ruby, &listener);
    Frames();
    const Rect before = item.Transform().WorldRect();
    item.Hide();
    // Gives the hide animation time to end, so that the state and the alpha below are final and
    // not halfway.
    Frames(30);
    EXPECT_FALSE(item.Selectable());
    EXPECT_FALSE(item.collectableDisplay->animator->GetBool("Show"));
    EXPECT_EQ(item.collectableDisplay->animator->CurrentState(), kHiddenState);
    EXPECT_TRUE(item.GetNode().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(item.GetNode().GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    const Rect after = item.Transform().WorldRect();
    // Compares centres and not corners, so the item may shrink about its middle while it fades but
    // may not move.
    EXPECT_FLOAT_EQ(after.x + after.width / 2, before.x + before.width / 2);
    EXPECT_FLOAT_EQ(after.y + after.height / 2, before.y + before.height / 2);
}

TEST_F(CollectableTest, ACakesFruitFillsTheLayerAndKeepsItsColoursUnderAGivenColour) {
    Collectable& item =
        MakeItem(Piece(CollectableType::cake,
                       {"CakeShape.cupcake", "CakeFrosing.chocolate", "CakeFruitFlavor.kiwi"}),
                 &listener);
    Frames();
    auto* piece = dynamic_cast<CakeView*>(Views(*item.collectableDisplay).at(0));
    auto* shadow = dynamic_cast<CakeView*>(Views(*item.shadowDisplay).at(0));
    // Both casts must succeed, as the views are dereferenced from here on.
    ASSERT_TRUE(piece && shadow);
    EXPECT_EQ(piece->fruitImage->GetNode().Size(), item.collectableDisplay->GetNode().Size());
    EXPECT_EQ(piece->fillingImage->GetColor(), C(CakeColors::kiwiGreen()));

    // The shadow layer gives its views the shadow material and white: the cake's own parts take
    // both, the fruit only the material, so it keeps the colours of its art.
    EXPECT_EQ(shadow->fillingImage->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(shadow->fillingImage->GetMaterial(), materials.shadowMaterial);
    EXPECT_EQ(shadow->cakeBottom->GetMaterial(), materials.shadowMaterial);
    EXPECT_EQ(shadow->fruitImage->picture->GetMaterial(), materials.shadowMaterial);
    // Black differs from the green and the white seen so far, so it shows which parts take a given
    // colour: filling and cake turn black, while the fruit's picture stays white and changes only
    // its material.
    piece->SetMaterial(materials.lockedMaterial, Color{0, 0, 0, 1});
    EXPECT_EQ(piece->fillingImage->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(piece->cakeImage->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(piece->fruitImage->picture->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(piece->fruitImage->picture->GetMaterial(), materials.lockedMaterial);
}

TEST_F(CollectableTest, AListenerThatIsGoneHearsNothing) {
    // A listener that is also a component, so that destroying its node ends its life while the
    // item still refers to it.
    struct ListenerComponent : Component, RecordingListener {};
    auto& component = canvas->AddChild("Listener").AddComponent<ListenerComponent>();
    Collectable& item = MakeItem(ruby, &component);
    Frames();
    component.GetNode().Destroy();
    // Comes straight after Destroy() with no frame between, so the item must notice at once that
    // its listener is gone and report to nobody.
    item.DidSelect();
    EXPECT_EQ(item.CollectableListener(), nullptr);
    Frames();
}

}  // namespace
}  // namespace twinless::test
