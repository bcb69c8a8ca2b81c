/*
 * Turns the records of the display content into view templates, and assembles the item, its
 * overlays and the grids that show it. MakeDisplayInformation walks the sets; each set's record
 * picks the function that reads its content and makes its templates, and AddDisplayFactory hangs
 * the result on a factory. A view template is a builder lambda that adds image layers to a root
 * node and stores references to them in the view. Sprite names are looked up in the engine's
 * catalogue through whichever node is at hand, so the catalogue needs its atlas before these
 * functions run. The item, overlay and row templates are built apart from the sets and are joined
 * to a scene through CollectableTemplate and AddCollectableGrid.
 */
#include "presentation/PieceTemplates.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "presentation/DisplayContent.h"
#include "presentation/PieceFeedback.h"
#include "presentation/SpriteCatalog.h"
#include "sets/SetRegistry.h"

namespace twinless {

namespace {

// The node only serves to reach the engine, so a view's root and the templates' holder give the
// same sprite for the same name. The catalogue answers an unknown name with a placeholder, so the
// callers do not test the result.
SpritePtr ArtSprite(Node& node, const std::string& name) {
    return Sprites(node.GetEngine()).Find(name);
}

// One image of a view: it covers the whole view, as every layer of a piece shares one canvas.
Image& AddLayer(Node& root, const std::string& name, const std::string& sprite = {}) {
    Node& node = root.AddChild(name);
    node.Stretch();
    Image& image = node.AddComponent<Image>();
    // Without a sprite name the image is left bare, for views whose picture is chosen per piece.
    if (!sprite.empty()) image.SetSprite(ArtSprite(root, sprite));
    return image;
}

void StretchView(Node& root) {
    root.Stretch();
}

// Makes a template that adds a concrete View but hands it out as its base, CollectableView. The
// typeid passed along tells which View it really is, as the template's own type no longer does.
// The fill function runs after the component has been added, so it can store the layers in the
// view, and it is captured by value because the builder outlives this call.
template <class View, class Fill>
Template<CollectableView> ViewBuilder(const std::string& name, Fill fill) {
    return Template<CollectableView>(
        name,
        [fill](Node& root) -> CollectableView& {
            StretchView(root);
            View& view = root.AddComponent<View>();
            fill(root, view);
            return view;
        },
        &typeid(View));
}

// A single image, its sprite (and colour) set per piece: seashells, gems, aliens.
ViewTemplate SingleImageView(Node& holder, const std::string& name) {
    return ViewTemplate(
        ViewBuilder<CollectableView>(
            name, [](Node& root, CollectableView& view) { view.image = AddLayer(root, "Image"); }),
        holder);
}

// Two layers, petals with the face added after them, starting with few petals and a light face.
// The view also gets both variants of each sprite, already looked up. The sprite names are
// captured by copy, so the record passed in need not outlive the template.
ViewTemplate FlowerTemplate(Node& holder, const std::string& name,
                            const FlowerViewSprites& sprites) {
    return ViewTemplate(
        ViewBuilder<FlowerView>(name,
                                [sprites](Node& root, FlowerView& view) {
                                    view.petals = AddLayer(root, "Petals", sprites.fewPetals);
                                    view.face = AddLayer(root, "Face", sprites.lightFace);
                                    // Code that knows only a CollectableView reaches a piece
                                    // through this one field; here it gets the petals, not the
                                    // face.
                                    view.image = view.petals;
                                    view.manyPetals = ArtSprite(root, sprites.manyPetals);
                                    view.fewPetals = ArtSprite(root, sprites.fewPetals);
                                    view.darkFace = ArtSprite(root, sprites.darkFace);
                                    view.lightFace = ArtSprite(root, sprites.lightFace);
                                }),
        holder);
}

// The coloured layer goes in first and the base after it, and the coloured one is the view's main
// image. In WinterTemplate it is the other way round: the base is both the first layer and the
// main image.
ViewTemplate ArtTemplate(Node& holder, const std::string& name, const ArtViewSprites& sprites) {
    return ViewTemplate(ViewBuilder<ArtView>(
                            name,
                            [sprites](Node& root, ArtView& view) {
                                view.coloredImage = AddLayer(root, "Colored", sprites.coloredImage);
                                view.baseImage = AddLayer(root, "Base", sprites.baseImage);
                                view.image = view.coloredImage;
                            }),
                        holder);
}

ViewTemplate WinterTemplate(Node& holder, const std::string& name,
                            const WinterWearViewSprites& sprites) {
    return ViewTemplate(ViewBuilder<WinterWearView>(
                            name,
                            [sprites](Node& root, WinterWearView& view) {
                                view.baseImage = AddLayer(root, "Base", sprites.baseImage);
                                view.detailImage = AddLayer(root, "Detail", sprites.detailImage);
                                view.image = view.baseImage;
                            }),
                        holder);
}

ViewTemplate CakeTemplate(Node& holder, const std::string& name, const CakeViewSprites& sprites) {
    return ViewTemplate(ViewBuilder<CakeView>(
                            name,
                            [sprites](Node& root, CakeView& view) {
                                // An empty name means a cake without a bottom: no layer is added
                                // and the view's cakeBottom stays unset, so code using the view
                                // must allow for that. AddLayer on its own would still add a bare
                                // image.
                                if (!sprites.cakeBottom.empty())
                                    view.cakeBottom = AddLayer(root, "Bottom", sprites.cakeBottom);
                                // The cake starts with vanilla frosting; both frosting sprites are
                                // stored in the view further down.
                                view.cakeImage = AddLayer(root, "Cake", sprites.vanillaFrosting);
                                view.fillingImage = AddLayer(root, "Filling", sprites.fillingImage);
                                // The fruit keeps the proportions of the view it sits on; every
                                // cake shape leaves its place at the same spot of the canvas, so it
                                // covers the whole view.
                                Node& fruit = root.AddChild("Fruit");
                                ResizeableImage& resizeable = fruit.AddComponent<ResizeableImage>();
                                resizeable.picture = fruit.AddComponent<Image>();
                                // Full size and no offset: on a view of 200 x 200 the fruit is 200
                                // x 200 at local position 0, 0. Its picture has no sprite yet,
                                // since the fruits are listed apart from the cake shapes in
                                // CakeInformation.
                                resizeable.sizeScale = {1, 1};
                                resizeable.positionScale = {0, 0};
                                view.fruitImage = resizeable;
                                view.image = view.cakeImage;
                                view.vanillaFrosting = ArtSprite(root, sprites.vanillaFrosting);
                                view.chocolateFrosting = ArtSprite(root, sprites.chocolateFrosting);
                            }),
                        holder);
}

// A dish may have several layers of each sort, and all the coloured ones are added before the base
// ones. Two coloured sprites and one base sprite give the layers Colored0, Colored1 and Base0, in
// that order, and the view's lists keep the same order.
ViewTemplate TeaTemplate(Node& holder, const std::string& name, const TeaSetViewSprites& sprites) {
    return ViewTemplate(
        ViewBuilder<TeaSetView>(
            name,
            [sprites](Node& root, TeaSetView& view) {
                for (size_t i = 0; i < sprites.coloredImage.size(); ++i) {
                    view.coloredImage.push_back(
                        AddLayer(root, "Colored" + std::to_string(i), sprites.coloredImage[i]));
                }
                for (size_t i = 0; i < sprites.baseImages.size(); ++i) {
                    view.baseImages.push_back(
                        AddLayer(root, "Base" + std::to_string(i), sprites.baseImages[i]));
                }
                // Calling front() on an empty vector is undefined, so a dish without coloured
                // layers keeps its main image unset.
                if (!view.coloredImage.empty()) view.image = view.coloredImage.front();
            }),
        holder);
}

// Joins the set and the key's member name with a slash: "cake" and a member X give "cake/X".
std::string ViewName(const char* set, const AttributeValue& key) {
    return std::string(set) + "/" + std::string(key.MemberName());
}

}  // namespace

// Each call makes three new materials, so item templates made from separate calls do not share a
// tint, while the copies of one template do.
PieceMaterials PieceMaterials::Make() {
    // The same kind as the shadow material but an object of its own, so tinting the shadows leaves
    // the flash as it is.
    auto flash = std::make_shared<Material>(MaterialKind::Shadow);
    // The ink colour: laid over a piece it darkens it, which reads on pieces of every hue (a red
    // flash did not on a ruby or a red crayon).
    flash->SetColor(Collectable::shadowColorProperty, Color::FromBytes(46, 42, 71));
    // The order must follow the fields of PieceMaterials: locked, shadow, flash. All three have
    // the same pointer type, so a swap would compile unnoticed.
    return {std::make_shared<Material>(MaterialKind::Locked),
            std::make_shared<Material>(MaterialKind::Shadow), flash};
}

namespace {

// One view template serves the whole set; the pieces differ only in the sprite listed for their
// key. The other sets make a template for each key instead.
CollectableDisplayDataPtr SingleImageInformation(Node& templates, const SetRecord& set) {
    auto info = std::make_shared<SingleImageDisplayInformation>(set.type);
    for (const auto& r : SingleImageContent(set).sprites)
        info->sprites.push_back({r.key, ArtSprite(templates, r.sprite)});
    info->base = SingleImageView(templates, set.name + "Base");
    return info;
}

CollectableDisplayDataPtr FlowerInformation(Node& templates, CollectableType type) {
    auto flower = std::make_shared<FlowerDisplayInformation>(type);
    for (const auto& r : FlowerContent().flowerViews) {
        // The view comes before the key in this entry, as it does for art and cakes; winter wear
        // and tea sets put the key first.
        flower->flowerViews.push_back(
            {FlowerTemplate(templates, ViewName("flower", AttributeValue::Of(r.key)), r.view),
             r.key});
    }
    return flower;
}

CollectableDisplayDataPtr ArtInformation(Node& templates, CollectableType type) {
    auto art = std::make_shared<ArtDisplayInformation>(type);
    for (const auto& r : ArtContent().artViewData) {
        art->artViewData.push_back(
            {ArtTemplate(templates, ViewName("art", AttributeValue::Of(r.key)), r.view), r.key});
    }
    return art;
}

CollectableDisplayDataPtr WinterWearInformation(Node& templates, CollectableType type) {
    auto winter = std::make_shared<WinterWearDisplayInformation>(type);
    for (const auto& r : WinterWearContent().winterWearViewData) {
        winter->winterWearViewData.push_back(
            {r.key,
             WinterTemplate(templates, ViewName("winter", AttributeValue::Of(r.key)), r.view)});
    }
    return winter;
}

// There is one template per cake shape, and the fruit sprites form a separate list, so shapes and
// fruits combine without a template for each pair.
CollectableDisplayDataPtr CakeInformation(Node& templates, CollectableType type) {
    auto cake = std::make_shared<CakeDisplayInformation>(type);
    for (const auto& r : CakeContent().cakeViews) {
        cake->cakeViews.push_back(
            {CakeTemplate(templates, ViewName("cake", AttributeValue::Of(r.key)), r.view), r.key});
    }
    for (const auto& r : CakeContent().fruitSprites)
        cake->fruitSprites.push_back({ArtSprite(templates, r.sprite), r.key});
    return cake;
}

// White and simple dishes are kept in two lists, and their names start with "tea/white" and
// "tea/simple", so a key found in both still gives two different names.
CollectableDisplayDataPtr TeaSetInformation(Node& templates, CollectableType type) {
    auto tea = std::make_shared<TeaSetDisplayInformation>(type);
    for (const auto& r : TeaSetContent().whiteDishes) {
        tea->whiteDishes.push_back(
            {r.key,
             TeaTemplate(templates, ViewName("tea/white", AttributeValue::Of(r.key)), r.view)});
    }
    for (const auto& r : TeaSetContent().simpleDishes) {
        tea->simpleDishes.push_back(
            {r.key,
             TeaTemplate(templates, ViewName("tea/simple", AttributeValue::Of(r.key)), r.view)});
    }
    return tea;
}

// The single image case takes the whole record because it reads the set's name and content from
// it; the other cases need only the type.
CollectableDisplayDataPtr DisplayInformationFor(Node& templates, const SetRecord& set) {
    switch (set.templates) {
        case PieceTemplates::singleImage:
            return SingleImageInformation(templates, set);
        case PieceTemplates::flower:
            return FlowerInformation(templates, set.type);
        case PieceTemplates::art:
            return ArtInformation(templates, set.type);
        case PieceTemplates::winterWear:
            return WinterWearInformation(templates, set.type);
        case PieceTemplates::cake:
            return CakeInformation(templates, set.type);
        case PieceTemplates::teaSet:
            return TeaSetInformation(templates, set.type);
    }
    // Every case above returns, so this is reached only by a value outside them, which is treated
    // as a single image set.
    return SingleImageInformation(templates, set);
}

}  // namespace

std::vector<CollectableDisplayDataPtr> MakeDisplayInformation(Node& templates) {
    std::vector<CollectableDisplayDataPtr> info;
    for (const SetRecord* set : AllSets()) info.push_back(DisplayInformationFor(templates, *set));
    return info;
}

DisplayFactory& AddDisplayFactory(Node& parent) {
    Node& node = parent.AddChild("DisplayFactory");
    Node& templates = node.AddChild("Templates");
    // Switched off before the prototypes are built beneath it, so they are under an inactive node
    // from the start.
    templates.SetActive(false);
    DisplayFactory& factory = node.AddComponent<DisplayFactory>();
    factory.displayInfo = MakeDisplayInformation(templates);
    return factory;
}

ViewTemplate HighlightTemplate() {
    return ViewTemplate(
        ViewBuilder<CollectableView>("Highlight", [](Node& root, CollectableView& view) {
            view.image = AddLayer(root, "Image", kHighlightSprite);
            // The highlight is decoration and stays out of hit tests, so it does not become the
            // target of a tap on the piece.
            view.image->SetRaycastTarget(false);
        }));
}

Template<ResizeableImage> NewLabelTemplate() {
    return Template<ResizeableImage>("NewLabel", [](Node& root) -> ResizeableImage& {
        ResizeableImage& label = root.AddComponent<ResizeableImage>();
        label.picture = root.AddComponent<Image>();
        label.picture->SetSprite(ArtSprite(root, kNewLabelSprite));
        label.picture->SetRaycastTarget(false);
        // The label's art is 176 x 128; at half the piece's width it reads at a glance without
        // covering the piece, and it sits over the top right corner.
        label.sizeScale = {0.5f, 0.5f * 128.0f / 176.0f};
        // A negative y moves the label up. On a piece of 200 x 200 the label is 100 wide and about
        // 73 high, and is shifted 60 to the right and 70 up.
        label.positionScale = {0.3f, -0.35f};
        return label;
    });
}

namespace {

// Two states, of which Shown has no tracks. Despite its name, the parameter "Show" drives the
// transition to the hidden state.
AnimatorControllerPtr HidingController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Show", true});
    AnimatorLayer layer;
    AnimationState shown;
    shown.name = "Shown";
    AnimationState hidden;
    hidden.name = kHiddenState;
    // A quick fade and shrink: the piece is plainly gone, and its place stays, so nothing else
    // moves. It waits 0.3 s first, long enough to see a wrong tap's mark and shake on it.
    hidden.tracks.push_back(
        {"", TrackProperty::Alpha, {{0, {1}}, {0.3f, {1}}, {0.5f, {0}}}, false});
    // The key at 0.3 s repeats the first value to hold the size during the wait; without it the
    // shrink would begin at once. The key times match those of the fade, so both end at 0.5 s and
    // should be changed together.
    hidden.tracks.push_back(
        {"", TrackProperty::Scale, {{0, {1, 1}}, {0.3f, {1, 1}}, {0.5f, {0.6f, 0.6f}}}, false});
    layer.states = {shown, hidden};
    layer.defaultState = "Shown";
    layer.transitions.push_back({"", kHiddenState, "Show", false, false});
    controller->layers.push_back(layer);
    return controller;
}

// Both layers are given the animator of the item's root, while each measures itself against its
// own stretched node.
CollectableDisplay& AddLayerDisplay(Node& item, const std::string& name, Animator& animator) {
    Node& layer = item.AddChild(name);
    layer.Stretch();
    CollectableDisplay& display = layer.AddComponent<CollectableDisplay>();
    display.animator = animator;
    display.parentRectTransform = layer;
    return display;
}

}  // namespace

Template<Collectable> CollectableTemplate(const PieceMaterials& materials) {
    AnimatorControllerPtr hiding = HidingController();
    ViewTemplate highlight = HighlightTemplate();
    Template<ResizeableImage> newLabel = NewLabelTemplate();
    // The controller and the overlay templates are made once, outside the builder, and captured by
    // value along with a copy of the materials struct. The template can therefore outlive the
    // caller's argument, while the items it builds still share the same controller and material
    // objects.
    return Template<Collectable>("Collectable", [=](Node& root) -> Collectable& {
        // Scaling works about the pivot, so the hidden state's shrink closes on the middle of the
        // piece.
        root.SetPivot({0.5f, 0.5f});
        root.AddComponent<CanvasGroup>();
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(hiding);
        Collectable& item = root.AddComponent<Collectable>();
        PieceFeedback& feedback = root.AddComponent<PieceFeedback>();
        feedback.flashMaterial = materials.flashMaterial;
        Button& button = root.AddComponent<Button>();
        // The handler keeps a plain reference to the item, which is valid because both components
        // sit on the same node; do not remove the item and keep the button.
        button.OnClick().Subscribe([&item] { item.DidSelect(); });

        // Added before the piece layer, so that it lies beneath it.
        CollectableDisplay& shadow = AddLayerDisplay(root, "Shadow", animator);
        // A little down and to the right, in proportion to the piece, so it reads as a lift at
        // every size.
        shadow.GetNode().SetAnchors({0.04f, 0.05f}, {1.04f, 1.05f});
        CollectableDisplay& piece = AddLayerDisplay(root, "Piece", animator);
        // The overlay templates go to the piece layer alone, so the shadow does not repeat them.
        piece.highlightImage = highlight;
        piece.newLabel = newLabel;

        item.collectableDisplay = piece;
        item.shadowDisplay = shadow;
        item.lockedMaterial = materials.lockedMaterial;
        item.shadowMaterial = materials.shadowMaterial;
        return item;
    });
}

// Centring keeps a row with fewer pieces than the others in the middle of the grid.
Template<HorizontalLayoutGroup> GridRowTemplate() {
    return Template<HorizontalLayoutGroup>("Row", [](Node& root) -> HorizontalLayoutGroup& {
        HorizontalLayoutGroup& row = root.AddComponent<HorizontalLayoutGroup>();
        row.childAlignment = TextAlign::MiddleCenter;
        return row;
    });
}

CollectableGridDisplay& AddCollectableGrid(Node& node, const GridSettings& settings,
                                           Template<Collectable> item) {
    Node& rows = node.AddChild("Rows");
    rows.Stretch();
    VerticalLayoutGroup& column = rows.AddComponent<VerticalLayoutGroup>();
    column.childAlignment = TextAlign::MiddleCenter;
    // Rows span the grid and are as tall as their pieces.
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    column.childControlHeight = true;

    UniformGridDisplay& grid = node.AddComponent<UniformGridDisplay>();
    grid.rect = node;
    grid.verticalLayoutGroup = column;
    grid.horizontalLayoutBase = GridRowTemplate();
    // The settings are read once, here; changing the caller's struct later does not reach the
    // grid.
    grid.spacing = settings.spacing;
    grid.maxSize = settings.maxSize;

    CollectableGridDisplay& pieces = node.AddComponent<CollectableGridDisplay>();
    // The template is taken by value and moved in, so a caller that passes a copy can use its own
    // for further grids.
    pieces.baseCollectable = std::move(item);
    return pieces;
}

}  // namespace twinless
