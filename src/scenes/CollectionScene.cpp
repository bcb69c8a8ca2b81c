/*
 * Builds the node tree of the collection screen and joins its components. BuildCollection creates
 * the canvas, then the header, the board with its grid, the medal, the unlock panel and the button
 * row, and last the CollectionDisplay, which receives references to the parts made before it. The
 * Add functions each create and place one block, and return what has to be wired later. Components
 * find each other through fields set here, so a part must exist before the field that refers to it
 * is filled. Button presses reach their targets through Bind.
 */
#include "scenes/CollectionScene.h"
#include "scenes/OrientedPlacement.h"

#include "flow/BackButton.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "navigation/SceneCoordinator.h"
#include "platform/ui/ReportedLabel.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/CollectionDisplay.h"
#include "presentation/CollectionView.h"
#include "presentation/CompletionMedal.h"
#include "presentation/PieceTemplates.h"
#include "presentation/ProgressEffectManager.h"
#include "presentation/UnlockCollectionView.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SharedMenus.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// Up to thirty pieces of a set on one screen: a little spacing, no piece larger than 220 units.
constexpr GridSettings kCollectionGrid{16, 220};

// Connects a click to a member function without arguments. The handler holds a Ref instead of a
// plain reference and looks the target up at each click, so a click that finds the Ref empty does
// nothing.
template <class T>
void Bind(Button& button, T& target, void (T::*action)()) {
    Ref<T> ref = target;
    button.OnClick().Subscribe([ref, action] {
        if (T* t = ref.Get()) (t->*action)();
    });
}

struct CollectionHeader {
    Node& node;
    Text& title;
    Text& count;
    Button& previous;
    Button& next;
};

CollectionHeader AddCollectionHeader(Node& safe, CollectionView& view) {
    Node& header = safe.AddChild("Header");
    PlaceOriented(header, {{0.03f, 0.01f}, {0.97f, 0.135f}}, {{0.03f, 0}, {0.97f, 0.14f}});
    Node& title = header.AddChild("Title");
    // The set's name with its count under it, room for the name on two lines (a long name in
    // larger text); on a short landscape header the count stands beside the name.
    PlaceOriented(title, {{0, 0}, {1, 0.62f}, {170, 0}, {-170, 0}},
                  {{0, 0}, {0.58f, 1}, {170, 0}, {0, 0}});
    Text& titleText = AddText(title, "", TextRole::Heading);
    title.AddComponent<ReportedLabel>("collectionTitle");
    // The same Text is also given to the CollectionDisplay in BuildCollection, so two components
    // hold the title; keep that in mind when changing who writes it.
    view.collectionType = titleText;
    // Under the set's name, how much of it has been found.
    Node& count = header.AddChild("Count");
    // The 170 units leave room for a 150 unit arrow and a gap of 20. In portrait the title and the
    // count both span the header and need the inset on both sides; in landscape they stand side by
    // side, so the title is inset only on the left and the count only on the right.
    PlaceOriented(count, {{0, 0.66f}, {1, 1}, {170, 0}, {-170, 0}},
                  {{0.6f, 0}, {1, 1}, {0, 0}, {-170, 0}});
    Text& countText = AddText(count, "", TextRole::Body);
    count.AddComponent<ColoredText>();
    count.AddComponent<ReportedLabel>("collectionCount");
    Button& previous = AddIconButton(header, "Previous", "arrow_left", {150, 150});
    Place(previous.GetNode(), {0, 0.5f}, {0, 0.5f}, {0, -75}, {150, 75});
    Button& next = AddIconButton(header, "Next", "arrow_right", {150, 150});
    Place(next.GetNode(), {1, 0.5f}, {1, 0.5f}, {-150, -75}, {0, 75});
    // The arrows are returned unbound because their target, the CollectionDisplay, is created only
    // at the end of BuildCollection. The values must follow the member order of CollectionHeader.
    return {header, titleText, countText, previous, next};
}

// The medal: a ribbon in the palette's three bases, shown when no piece of the set is missing.
Node& AddCompletionMedal(Node& header) {
    Node& medal = header.AddChild("Medal");
    // Both anchors sit on the middle of the header's right edge, so the offsets alone give the
    // size: -290 to -180 is 110 units wide, -55 to 55 is 110 high. The Next arrow begins at -150,
    // which leaves 30 units between them.
    Place(medal, {1, 0.5f}, {1, 0.5f}, {-290, -55}, {-180, 55});
    CompletionMedal& medalView = medal.AddComponent<CompletionMedal>();
    Image& medalBack = medal.AddComponent<Image>();
    medalBack.SetSprite(UiSprite(medalBack.GetEngine(), "round"));
    medalView.background = medalBack;
    Node& medalFront = medal.AddChild("Front");
    // Twelve percent of 110 is about 13 units, so the background disc shows as a ring of that
    // width around the front disc.
    Place(medalFront, {0.12f, 0.12f}, {0.88f, 0.88f});
    Image& front = medalFront.AddComponent<Image>();
    front.SetSprite(UiSprite(front.GetEngine(), "round"));
    medalView.forground = front;
    Node& medalIcon = medalFront.AddChild("Icon");
    Place(medalIcon, {0.15f, 0.15f}, {0.85f, 0.85f});
    Image& star = medalIcon.AddComponent<Image>();
    star.SetSprite(UiSprite(star.GetEngine(), "medal"));
    star.SetPreserveAspect(true);
    medalView.icon = star;
    return medal;
}

// The unlock panel takes the grid's place for a locked set: the lock, the price, the player's
// points and the button that buys it.
UnlockCollectionView& AddUnlockPanel(Node& holder) {
    Node& unlock = holder.AddChild("Unlock");
    PlaceOriented(unlock, {{0.1f, 0.2f}, {0.9f, 0.8f}}, {{0.1f, 0.02f}, {0.9f, 0.98f}});
    UnlockCollectionView& unlockView = unlock.AddComponent<UnlockCollectionView>();
    Node& lock = unlock.AddChild("Lock");
    Place(lock, {0.3f, 0.02f}, {0.7f, 0.4f});
    Image& lockImage = lock.AddComponent<Image>();
    lockImage.SetSprite(UiSprite(lockImage.GetEngine(), "lock"));
    lockImage.SetPreserveAspect(true);
    unlockView.unlockImage = lockImage;
    Node& costLabel = unlock.AddChild("CostLabel");
    Place(costLabel, {0, 0.42f}, {0.6f, 0.54f});
    AddLabel(costLabel, "Collection/Cost", TextRole::Body).SetAlignment(TextAlign::MiddleRight);
    costLabel.AddComponent<ColoredText>();
    Node& cost = unlock.AddChild("Cost");
    Place(cost, {0.62f, 0.42f}, {1, 0.54f});
    // The label ends at 0.6 and is aligned right, the number starts at 0.62 and is aligned left,
    // so the two read as one line however long the translated label is. The text starts empty and
    // is filled by ConstructUnlockView.
    unlockView.unlockCostText =
        AddText(cost, "", TextRole::Number).SetAlignment(TextAlign::MiddleLeft);
    // Unlike the label and the points, the cost gets no ColoredText:
    // UnlockCollectionView::DisplayColors gives it the accent colour itself.
    cost.AddComponent<ReportedLabel>("unlockCost");
    Node& points = unlock.AddChild("Points");
    Place(points, {0, 0.56f}, {1, 0.68f});
    PointsCollectedLabel& pointsLabel = points.AddComponent<PointsCollectedLabel>();
    pointsLabel.pointText = AddText(points, "", TextRole::Body);
    pointsLabel.pointCollectedKey = "Game/Points";
    points.AddComponent<ColoredText>();
    points.AddComponent<ReportedLabel>("unlockPoints");
    unlockView.currentPointText = pointsLabel;
    Button& unlockButton = AddButton(unlock, "UnlockButton", "Collection/Unlock", {500, 150});
    Place(unlockButton.GetNode(), {0.15f, 0.74f}, {0.85f, 0.96f});
    // Until ConstructUnlockView has given the view a store and a display, a press returns early
    // without a sound.
    Bind(unlockButton, unlockView, &UnlockCollectionView::TryUnlockCollectable);
    return unlockView;
}

void AddCollectionButtons(Node& safe, CollectionView& view) {
    Node& buttons = safe.AddChild("Buttons");
    PlaceOriented(buttons, {{0.03f, 0.875f}, {0.97f, 0.975f}}, {{0.03f, 0.845f}, {0.97f, 0.995f}});
    Button& home = AddButton(buttons, "MainMenu", "Collection/MainMenu", {300, 150});
    // The words of Scores are the longest of the three in most languages.
    Place(home.GetNode(), {0, 0}, {0.26f, 1});
    Bind(home, view, &CollectionView::MainMenu);
    Button& play = AddButton(buttons, "Play", "Collection/Play", {300, 150}, ButtonKind::Primary);
    Place(play.GetNode(), {0.28f, 0}, {0.64f, 1});
    Bind(play, view, &CollectionView::PlayGame);
    Button& scores = AddButton(buttons, "Scores", "Collection/Scores", {300, 150});
    Place(scores.GetNode(), {0.66f, 0}, {1, 1});
    Bind(scores, view, &CollectionView::ShowScores);
}

void BuildCollection(Node& root) {
    AddSharedObjects(root);
    Node& factoryParent = root.AddChild("Content");
    AddDisplayFactory(factoryParent);

    Ref<Image> background;
    // AddSceneCanvas hands the background image back through the pointer, and the view takes it
    // over below.
    Node& canvasNode = AddSceneCanvas(root, &background);
    Node& managers = root.AddChild("Managers");
    SceneCoordinator& scenes = managers.AddComponent<SceneCoordinator>();

    // The set's background effect drifts behind everything else.
    Node& effects = canvasNode.AddChild("Effects");
    effects.Stretch();
    ProgressEffectManager& effectManager = managers.AddComponent<ProgressEffectManager>();
    effectManager.effectParent = effects;

    CollectionView& view = canvasNode.AddComponent<CollectionView>();
    view.background = background;
    view.sceneCoordinator = scenes;

    Node& safe = AddSafeArea(canvasNode);
    CollectionHeader header = AddCollectionHeader(safe, view);

    Node& holder = safe.AddChild("BoardHolder");
    PlaceOriented(holder, {{0.03f, 0.145f}, {0.97f, 0.86f}}, {{0.03f, 0.15f}, {0.97f, 0.83f}});
    view.boardHolder = holder.AddComponent<Image>();
    Plate(*view.boardHolder, kPanelCorner);
    Node& gridBackground = holder.AddChild("GridBackground");
    Place(gridBackground, {0, 0}, {1, 1}, {16, 16}, {-16, -16});
    view.gridBackground = gridBackground.AddComponent<Image>();
    // The inner plate lies 16 units inside the holder, so its corner is smaller by the same
    // distance, converted from canvas units to reference pixels. Change this 16 together with the
    // offsets above, or the two curves no longer run parallel.
    InsetPlate(*view.gridBackground, kPanelCorner - 16 / kUnitsPerReferencePixel);
    Node& gridNode = gridBackground.AddChild("Grid");
    Place(gridNode, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    CollectableGridDisplay& grid =
        AddCollectableGrid(gridNode, kCollectionGrid, CollectableTemplate(PieceMaterials::Make()));
    Node& medal = AddCompletionMedal(header.node);
    // The panel is a child of the same holder as the grid background, which lets it stand in the
    // grid's place.
    UnlockCollectionView& unlockView = AddUnlockPanel(holder);
    AddCollectionButtons(safe, view);

    MenuManager& menus = AddMenuLayer(canvasNode, managers);
    menus.collectableScoreMenu = CollectableScoreMenuTemplate();
    view.menuManager = menus;
    unlockView.menuManager = menus;

    // Created after the grid, the medal, the unlock panel and the effect manager, since its fields
    // refer to all of them.
    CollectionDisplay& display = managers.AddComponent<CollectionDisplay>();
    display.unlockCollectionView = unlockView;
    display.collectionTitle = header.title;
    display.collectionCount = header.count;
    display.progressEffectManager = effectManager;
    display.collectableGrid = grid;
    display.collectionCompleted = medal;
    Bind(header.previous, display, &CollectionDisplay::PreviousCollectable);
    Bind(header.next, display, &CollectionDisplay::NextCollectable);

    BackButtonSubSceneCoordinator& back = managers.AddComponent<BackButtonSubSceneCoordinator>();
    back.sceneCoordinator = scenes;
    // The menus and the back button handling share the one SceneCoordinator that the view also
    // uses.
    menus.sceneCoordinator = scenes;
    menus.backButtons = managers.AddComponent<BackButtonManager>();
}

}  // namespace

void RegisterCollectionScene(SceneRegistry& registry) {
    registry.Register(CollectionSceneName, BuildCollection);
}

}  // namespace twinless
