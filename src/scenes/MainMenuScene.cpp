#include "scenes/MainMenuScene.h"
#include "scenes/OrientedPlacement.h"

#include <vector>

#include "flow/BackButton.h"
#include "menus/DailyViews.h"
#include "menus/MainMenuView.h"
#include "menus/MainTitleView.h"
#include "menus/MenuManager.h"
#include "menus/ScreenFitting.h"
#include "navigation/SceneCoordinator.h"
#include "platform/anim/Animator.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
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

void BuildMainMenu(Node& root) {
    AddSharedObjects(root);
    Ref<Image> background;
    Node& canvasNode = AddSceneCanvas(root, &background);
    Node& managers = root.AddChild("Managers");
    SceneCoordinator& scenes = managers.AddComponent<SceneCoordinator>();

    MainMenuView& view = canvasNode.AddComponent<MainMenuView>();
    view.sceneCoordinator = scenes;
    view.menuBackground = background;

    Node& safe = canvasNode.AddChild("Safe");
    safe.Stretch();
    safe.AddComponent<SafeAreaRect>();

    Node& title = safe.AddChild("Title");
    PlaceOriented(title, {{0.1f, 0.1f}, {0.9f, 0.32f}}, {{0.04f, 0.2f}, {0.52f, 0.7f}});
    // The title is drawn art, its rim, face and word in the palette's dark, mid and light base.
    MainTitleView& titleView = title.AddComponent<MainTitleView>();
    AddTitleArt(title, &titleView.titleBackground, &titleView.titleForground, &titleView.titleText);

    Node& buttons = safe.AddChild("Buttons");
    // In landscape the title takes the left half and the buttons a column on the right.
    PlaceOriented(buttons, {{0.2f, 0.4f}, {0.8f, 0.88f}}, {{0.56f, 0.04f}, {0.96f, 0.96f}});
    Ref<MainMenuView> target = view;
    auto bind = [target](Button& button, void (MainMenuView::*action)()) {
        button.OnClick().Subscribe([target, action] {
            if (MainMenuView* v = target.Get()) (v->*action)();
        });
    };
    Button& play = AddButton(buttons, "Play", "Menu/Play", {600, 170});
    bind(play, &MainMenuView::PlayGame);
    // The daily game's button writes its own label, the day's date in it, and ticks a played day.
    Button& daily = AddButton(buttons, "Daily", "", {600, 170});
    bind(daily, &MainMenuView::PlayDaily);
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
    Button& statistics = AddButton(buttons, "Statistics", "Menu/Statistics", {600, 170});
    bind(statistics, &MainMenuView::ShowStatistics);
    Button& collection = AddButton(buttons, "Collection", "Menu/Collection", {600, 170});
    bind(collection, &MainMenuView::GoToCollection);
    Button& credits = AddButton(buttons, "Credits", "Menu/Credits", {600, 170});
    bind(credits, &MainMenuView::ShowCredits);
    std::vector<Node*> column = {&play.GetNode(), &daily.GetNode(), &statistics.GetNode(),
                                 &collection.GetNode(), &credits.GetNode()};
    if (kCanQuit) {
        Button& exit = AddButton(buttons, "Exit", "Menu/Exit", {600, 170});
        exit.GetNode().GetComponent<ColoredButton>()->buttonType = ButtonType::Negitive;
        bind(exit, &MainMenuView::ExitGame);
        column.push_back(&exit.GetNode());
    }
    PlaceColumn(column, 40);
    // Hidden until the title has dropped in.
    buttons.SetActive(false);
    view.startObjects = {buttons};

    Animator& opening = canvasNode.AddComponent<Animator>();
    opening.useUnscaledTime = true;
    opening.SetController(OpeningController());

    MenuManager& menus = AddMenuLayer(canvasNode, managers);
    // Without an exit menu the back key on the main menu asks nothing.
    if (kCanQuit) menus.exitGameMenu = ExitGameMenuTemplate();
    menus.statisticsMenu = StatisticsMenuTemplate();
    BackButtonMainMenuCoordinator& back = managers.AddComponent<BackButtonMainMenuCoordinator>();
    back.menuManager = menus;
    managers.AddComponent<BackButtonManager>();
}

}  // namespace

void RegisterMainMenuScene(SceneRegistry& registry) {
    registry.Register(MainMenuSceneName, BuildMainMenu);
}

}  // namespace twinless
