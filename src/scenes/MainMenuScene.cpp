#include "scenes/MainMenuScene.h"
#include "scenes/OrientedPlacement.h"

#include <vector>

#include "flow/BackButton.h"
#include "menus/DailyViews.h"
#include "menus/MainMenuView.h"
#include "menus/MainTitleView.h"
#include "menus/MenuManager.h"
#include "navigation/SceneCoordinator.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "presentation/DriftingPieces.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PlayerProgressLabel.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SharedMenus.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// A web page cannot close its tab: the page has no Exit, neither on the menu nor behind the back
// key.
#ifdef __EMSCRIPTEN__
constexpr bool kCanQuit = false;
#else
constexpr bool kCanQuit = true;
#endif

// The title drops in over 0.4 s on unscaled time; then the buttons appear (StartShown).
AnimatorControllerPtr OpeningController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimationState open;
    open.name = "Open";
    open.tracks.push_back({"Safe/Title",
                           TrackProperty::Scale,
                           {{0, {0.6f, 0.6f}}, {0.3f, {1.05f, 1.05f}}, {0.4f, {1, 1}}},
                           false});
    open.events.push_back({0.4f, "StartShown", [](Node& node) {
                               if (MainMenuView* view = node.GetComponent<MainMenuView>())
                                   view->StartShown();
                           }});
    layer.states.push_back(open);
    layer.defaultState = "Open";
    controller->layers.push_back(layer);
    return controller;
}

// Where the drifting pieces float: the margins beside and between the title and the buttons in
// portrait, above and below the title in landscape (the buttons take the right of the screen).
// Fractions of the safe area, with each piece's width in canvas units.
const std::vector<DriftingPieces::Spot> kPortraitSpots = {
    {{0.1f, 0.045f}, 180}, {{0.9f, 0.05f}, 160},  {{0.09f, 0.45f}, 160},
    {{0.91f, 0.62f}, 180}, {{0.27f, 0.94f}, 170}, {{0.73f, 0.945f}, 160}};
const std::vector<DriftingPieces::Spot> kLandscapeSpots = {
    {{0.07f, 0.11f}, 200}, {{0.27f, 0.09f}, 180}, {{0.48f, 0.11f}, 200},
    {{0.05f, 0.88f}, 180}, {{0.27f, 0.9f}, 200},  {{0.49f, 0.88f}, 180}};

// The player's progress under the title, on a pill of the ink colour as the game's score is:
// pieces found of all, and the points to spend.
void AddPlayerProgress(Node& safe) {
    const Anchors progressPortrait{{0.14f, 0.265f}, {0.86f, 0.365f}};
    const Anchors progressLandscape{{0.08f, 0.63f}, {0.48f, 0.79f}};
    Node& chip = safe.AddChild("ProgressChip");
    PlaceOriented(chip, progressPortrait, progressLandscape);
    Image& chipImage = chip.AddComponent<Image>();
    Color chipColor = Ink();
    chipColor.a = 0.55f;
    chipImage.SetColor(chipColor);
    chipImage.SetRaycastTarget(false);
    InsetPlate(chipImage, kPillCorner);
    Node& progress = safe.AddChild("Progress");
    PlaceOriented(progress, progressPortrait, progressLandscape);
    PlayerProgressLabel& progressLabel = progress.AddComponent<PlayerProgressLabel>();
    progressLabel.text = AddText(progress, "", TextRole::Body);
    progress.AddComponent<ColoredText>();
    progress.AddComponent<ReportedLabel>("progress");
}

// The daily game's button writes its own label, the day's date in it, and ticks a played day.
Button& AddDailyButton(Node& buttons) {
    Button& daily = AddButton(buttons, "Daily", "", {600, 170});
    DailyButtonView& dailyView = daily.GetNode().AddComponent<DailyButtonView>();
    dailyView.label = daily.GetNode().Find("Label")->GetComponent<Text>();
    daily.GetNode().Find("Label")->AddComponent<ReportedLabel>("daily");
    Node& tick = daily.GetNode().AddChild("Tick");
    Place(tick, {1, 0.5f}, {1, 0.5f}, {-100, -36}, {-28, 36});
    Image& tickImage = tick.AddComponent<Image>();
    tickImage.SetSprite(UiSprite(tickImage.GetEngine(), "tick"));
    tickImage.SetPreserveAspect(true);
    tickImage.SetRaycastTarget(false);
    tick.SetActive(false);
    dailyView.tick = tick;
    dailyView.tickRoom = 100;
    dailyView.labelOffsetMin = dailyView.label->GetNode().OffsetMin();
    dailyView.labelOffsetMax = dailyView.label->GetNode().OffsetMax();
    return daily;
}

// The column of the menu's choices, hidden until the title has dropped in.
void AddMainMenuButtons(Node& safe, MainMenuView& view) {
    Node& buttons = safe.AddChild("Buttons");
    // In landscape the title takes the left half and the buttons a column on the right, over
    // nearly all of the height: six buttons keep a finger's height on a phone turned on its side.
    PlaceOriented(buttons, {{0.2f, 0.395f}, {0.8f, 0.885f}}, {{0.56f, 0.02f}, {0.96f, 0.98f}});
    Ref<MainMenuView> target = view;
    auto bind = [target](Button& button, void (MainMenuView::*action)()) {
        button.OnClick().Subscribe([target, action] {
            if (MainMenuView* v = target.Get()) (v->*action)();
        });
    };
    Button& play = AddButton(buttons, "Play", "Menu/Play", {600, 170}, ButtonKind::Primary);
    bind(play, &MainMenuView::PlayGame);
    Button& daily = AddDailyButton(buttons);
    bind(daily, &MainMenuView::PlayDaily);
    Button& statistics = AddButton(buttons, "Statistics", "Menu/Statistics", {600, 170});
    bind(statistics, &MainMenuView::ShowStatistics);
    Button& collection = AddButton(buttons, "Collection", "Menu/Collection", {600, 170});
    bind(collection, &MainMenuView::GoToCollection);
    Button& credits = AddButton(buttons, "Credits", "Menu/Credits", {600, 170});
    bind(credits, &MainMenuView::ShowCredits);
    std::vector<Node*> column = {&play.GetNode(), &daily.GetNode(), &statistics.GetNode(),
                                 &collection.GetNode(), &credits.GetNode()};
    if (kCanQuit) {
        Button& exit = AddButton(buttons, "Exit", "Menu/Exit", {600, 170}, ButtonKind::Destructive);
        bind(exit, &MainMenuView::ExitGame);
        column.push_back(&exit.GetNode());
    }
    // Play, the primary, a third again as high as the rest, which share one height; tighter
    // gaps on a screen wider than tall, where the column has a third of the height.
    const Vec2 screen = safe.GetEngine().ScreenSize();
    PlaceColumn(column, screen.x > screen.y ? 16 : 40, {1.35f});
    buttons.SetActive(false);
    view.startObjects = {buttons};
}

void BuildMainMenu(Node& root) {
    AddSharedObjects(root);
    Node& content = root.AddChild("Content");
    AddDisplayFactory(content);
    Ref<Image> background;
    Node& canvasNode = AddSceneCanvas(root, &background);
    Node& managers = root.AddChild("Managers");
    SceneCoordinator& scenes = managers.AddComponent<SceneCoordinator>();

    MainMenuView& view = canvasNode.AddComponent<MainMenuView>();
    view.sceneCoordinator = scenes;
    view.menuBackground = background;

    Node& safe = AddSafeArea(canvasNode);

    // Pieces of the selected set, behind the title and the buttons.
    Node& drift = safe.AddChild("Pieces");
    drift.Stretch();
    DriftingPieces& pieces = drift.AddComponent<DriftingPieces>();
    pieces.item = CollectableTemplate(PieceMaterials::Make());
    pieces.portraitSpots = kPortraitSpots;
    pieces.landscapeSpots = kLandscapeSpots;

    Node& title = safe.AddChild("Title");
    PlaceOriented(title, {{0.1f, 0.07f}, {0.9f, 0.27f}}, {{0.04f, 0.14f}, {0.52f, 0.6f}});
    // The title is drawn art, its rim, face and word in the palette's dark, mid and light base.
    MainTitleView& titleView = title.AddComponent<MainTitleView>();
    AddTitleArt(title, &titleView.titleBackground, &titleView.titleForground, &titleView.titleText);
    AddPlayerProgress(safe);
    AddMainMenuButtons(safe, view);

    Animator& opening = canvasNode.AddComponent<Animator>();
    opening.useUnscaledTime = true;
    opening.SetController(OpeningController());

    MenuManager& menus = AddMenuLayer(canvasNode, managers);
    // Without an exit menu the back key on the main menu asks nothing.
    if (kCanQuit) menus.exitGameMenu = ExitGameMenuTemplate();
    menus.statisticsMenu = StatisticsMenuTemplate();
    view.menuManager = menus;
    BackButtonMainMenuCoordinator& back = managers.AddComponent<BackButtonMainMenuCoordinator>();
    back.menuManager = menus;
    menus.sceneCoordinator = scenes;
    menus.backButtons = managers.AddComponent<BackButtonManager>();
}

}  // namespace

void RegisterMainMenuScene(SceneRegistry& registry) {
    registry.Register(MainMenuSceneName, BuildMainMenu);
}

}  // namespace twinless
