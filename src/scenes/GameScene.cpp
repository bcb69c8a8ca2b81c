#include "scenes/GameScene.h"
#include "scenes/OrientedPlacement.h"

#include <cmath>

#include "audio/AdaptableMusicPlayer.h"
#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "flow/BackButton.h"
#include "flow/CollectablesFoundMenu.h"
#include "flow/EndMessageMenu.h"
#include "flow/EndMessages.h"
#include "flow/GameCoordinator.h"
#include "flow/GameOverManager.h"
#include "flow/GameOverScoreMenu.h"
#include "flow/InteruptHandling.h"
#include "flow/TutorialManager.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "gameplay/CorrectSelectionManager.h"
#include "gameplay/PlayerInputManager.h"
#include "gameplay/ScoreManagers.h"
#include "gameplay/TapFeedback.h"
#include "gameplay/TimerReadout.h"
#include "menus/GameSceneButtonManager.h"
#include "menus/GameScoreLabel.h"
#include "menus/GameView.h"
#include "menus/GameViewButton.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/ScoreMenu.h"
#include "menus/ScreenFitting.h"
#include "navigation/BackButtonManager.h"
#include "persistence/GameStateComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/Text.h"
#include "presentation/BoardDisplay.h"
#include "presentation/BoardScaler.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/GameEffect.h"
#include "presentation/PieceFeedback.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PlayerFeedback.h"
#include "presentation/SoftDot.h"
#include "scenes/GameSceneContent.h"
#include "scenes/ProgressionScene.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SharedMenus.h"
#include "theme/ColorContextManager.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// The board grid: the spacing keeps neighbouring pieces apart at the largest boards, and no piece
// grows beyond 300 units so a four-piece board does not look bloated.
constexpr GridSettings kBoardGrid{20, 300};
// The found-pieces grid of the results: a few pieces found show large in the middle of their
// panel (a celebration, not a thumbnail); a few dozen still fit as small ones.
constexpr GridSettings kFoundGrid{12, 360};

Template<Menu> EndMessageMenuTemplate(const Template<Collectable>& item) {
    return Template<EndMessageMenu>("EndMessageMenu", [item](Node& root) -> EndMessageMenu& {
        EndMessageMenu& menu = root.AddComponent<EndMessageMenu>();
        Node& panel = MenuPanel(root, &menu.background);
        Node& frame = panel.AddChild("PieceFrame");
        Place(frame, {0.25f, 0.08f}, {0.75f, 0.5f});
        menu.collectableBackground = frame.AddComponent<Image>();
        Collectable& piece = item.Instantiate(frame);
        piece.GetNode().SetSize({400, 400});
        menu.collectable = piece;
        Node& message = panel.AddChild("Message");
        Place(message, {0.08f, 0.55f}, {0.92f, 0.92f});
        menu.message = AddText(message, "", TextRole::Body);
        message.AddComponent<ReportedLabel>("endMessage");
        menu.endMessages = root.GetEngine().FindFirst<EndMessages>();
        return menu;
    });
}

Template<Menu> CollectablesFoundMenuTemplate(const Template<Collectable>& item) {
    return Template<CollectablesFoundMenu>(
        "CollectablesFoundMenu", [item](Node& root) -> CollectablesFoundMenu& {
            CollectablesFoundMenu& menu = root.AddComponent<CollectablesFoundMenu>();
            Node& panel = MenuPanel(root, &menu.backgroundImage);
            Node& title = panel.AddChild("Title");
            Place(title, {0, 0}, {1, 0.12f});
            menu.titleText = AddLabel(title, "Game/PiecesFound", TextRole::Heading);
            Node& inside = panel.AddChild("Inside");
            Place(inside, {0.05f, 0.14f}, {0.95f, 0.95f});
            menu.insideImage = inside.AddComponent<Image>();
            Node& none = inside.AddChild("NoPieces");
            none.Stretch();
            menu.noCollectablesText = AddLabel(none, "Game/NoPiecesFound", TextRole::Body);
            Node& grid = inside.AddChild("Grid");
            Place(grid, {0, 0}, {1, 1}, {20, 20}, {-20, -20});
            menu.collectableGridDisplay = AddCollectableGrid(grid, kFoundGrid, item);
            return menu;
        });
}

Template<Menu> GameOverScoreMenuTemplate() {
    return Template<GameOverScoreMenu>("GameOverScoreMenu", [](Node& root) -> GameOverScoreMenu& {
        GameOverScoreMenu& menu = root.AddComponent<GameOverScoreMenu>();
        Node& panel = MenuPanel(root, &menu.background);
        // It ends above the results' navigation row, which stays in use under it.
        PlaceOriented(panel, {{0.06f, 0.14f}, {0.94f, 0.8f}}, {{0.16f, 0.02f}, {0.84f, 0.82f}});
        Node& name = panel.AddChild("SetName");
        Place(name, {0, 0}, {1, 0.1f});
        menu.collectableText = AddText(name, "", TextRole::Heading);
        name.AddComponent<ReportedLabel>("setName");
        Node& tableNode = panel.AddChild("Scores");
        Place(tableNode, {0.05f, 0.12f}, {0.95f, 0.75f});
        ScoreMenu& table = AddScoreTable(tableNode);
        menu.scoreMenu = table;
        Node& points = panel.AddChild("Points");
        Place(points, {0, 0.76f}, {1, 0.84f});
        PointsCollectedLabel& label = points.AddComponent<PointsCollectedLabel>();
        label.pointText = AddText(points, "", TextRole::Body);
        label.pointCollectedKey = "Game/Points";
        points.AddComponent<ReportedLabel>("points");
        menu.pointsText = label;
        Node& buttons = panel.AddChild("Buttons");
        // Wide enough that "Collection" fits on one line at the smallest text size.
        PlaceOriented(buttons, {{0.03f, 0.86f}, {0.97f, 0.98f}}, {{0.03f, 0.83f}, {0.97f, 0.99f}});
        Button& collection = AddButton(buttons, "Collection", "Game/Collection", {420, 130});
        Place(collection.GetNode(), {0, 0}, {0.48f, 1});
        menu.collection = collection;
        Button& sets = AddButton(buttons, "Sets", "Game/Sets", {420, 130});
        Place(sets.GetNode(), {0.52f, 0}, {1, 1});
        Ref<GameOverScoreMenu> self = menu;
        sets.OnClick().Subscribe([self] {
            if (self) self->ShowCollectableSelectMenu();
        });
        return menu;
    });
}

// A banner effect: a line of text that swells in, holds, and fades, then ends itself.
// `height` is where it stands from the board's centre (negative is up).
Template<GameFlowEffect> BannerEffect(const std::string& name, const std::string& key,
                                      float seconds, float height) {
    return Template<GameFlowEffect>(name, [key, seconds, height](Node& root) -> GameFlowEffect& {
        root.SetSize({1000, 300});
        GameFlowEffect& effect = root.AddComponent<GameFlowEffect>();
        effect.desiredPostion = {0, height};
        AddLabel(root, key, TextRole::Title);
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(BannerController(seconds));
        return effect;
    });
}

Template<PlayerInterationEffect> PraiseEffect() {
    return Template<PlayerInterationEffect>("Praise", [](Node& root) -> PlayerInterationEffect& {
        root.SetSize({800, 200});
        PlayerInterationEffect& effect = root.AddComponent<PlayerInterationEffect>();
        effect.desiredPostion = {0, -700};  // over the board's top edge, clear of the pieces
        // Each word a step up from the last as a streak of quick finds grows.
        effect.amazingText = "Game/Amazing";
        effect.amazingStreakTexts = {"Game/Superb", "Game/Brilliant", "Game/Fantastic",
                                     "Game/Unstoppable"};
        effect.goodText = "Game/Good";
        effect.goodStreakTexts = {"Game/Nice", "Game/Great", "Game/Excellent"};
        effect.text = AddText(root, "", TextRole::Heading);
        SpritePtr dot = SoftDotSprite(root.GetEngine().Renderer());
        Node& amazing = root.AddChild("AmazingParticles");
        effect.amazingParticle = amazing.AddComponent<ParticleSystem>();
        effect.amazingParticle->settings = PraiseParticles(true);
        effect.amazingParticle->settings.sprite = dot;
        Node& good = root.AddChild("GoodParticles");
        effect.goodParticle = good.AddComponent<ParticleSystem>();
        effect.goodParticle->settings = PraiseParticles(false);
        effect.goodParticle->settings.sprite = dot;
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(PraiseController());
        return effect;
    });
}

void BuildGame(Node& root) {
    Engine& engine = root.GetEngine();

    AddSharedObjects(root);
    Node& factoryParent = root.AddChild("Content");
    AddDisplayFactory(factoryParent);
    EndMessages& messages = factoryParent.AddComponent<EndMessages>();
    messages.noCollectables = "Game/NoCollectables";
    messages.endMessages = {CollectableType::seashell, "Game/LittleCollectable",
                            "Game/SomeCollectable", "Game/MostCollectables"};

    Ref<Image> gameBackground;
    Node& canvasNode = AddSceneCanvas(root, &gameBackground);
    GameView& view = canvasNode.AddComponent<GameView>();
    view.gameBackground = gameBackground;

    Node& safe = canvasNode.AddChild("Safe");
    safe.Stretch();
    safe.AddComponent<SafeAreaRect>();

    // The score sits in a pill of the ink colour: whatever the palette makes its letters, they
    // read against it.
    Node& pill = safe.AddChild("ScorePill");
    Place(pill, {0.03f, 0.02f}, {0.55f, 0.08f});
    Image& pillImage = pill.AddComponent<Image>();
    Color pillColor = Ink();
    pillColor.a = 0.55f;
    pillImage.SetColor(pillColor);
    pillImage.SetRaycastTarget(false);
    Plate(pillImage, kPillCorner);
    Node& score = safe.AddChild("Score");
    Place(score, {0.06f, 0.02f}, {0.53f, 0.08f});
    GameScoreLabel& scoreLabel = score.AddComponent<GameScoreLabel>();
    scoreLabel.scoreKey = "Game/Score";
    scoreLabel.scoreText = AddText(score, "", TextRole::Number);
    // White on the light sets' pale boards needs the dark outline to be read.
    ColoredTextPro& scoreColors = score.AddComponent<ColoredTextPro>();
    scoreColors.text = scoreLabel.scoreText;
    score.AddComponent<ReportedLabel>("score");
    // The score pops from its left edge, where the text starts, so it swells in place.
    score.SetPivot({0, 0.5f});
    ScorePop& scorePop = score.AddComponent<ScorePop>();
    scorePop.text = scoreLabel.scoreText;

    score.GetComponent<Text>()->SetAlignment(TextAlign::MiddleLeft);
    Node& timerNode = safe.AddChild("Timer");
    // The bar leaves the right end of its row to the whole seconds left; in landscape the row
    // ends before the round buttons, which hang lower there.
    PlaceOriented(timerNode, {{0.05f, 0.09f}, {0.84f, 0.12f}}, {{0.05f, 0.09f}, {0.5f, 0.12f}});
    timerNode.AddComponent<RectMask>();
    BoardTimerDisplay& bar = timerNode.AddComponent<BoardTimerDisplay>();
    bar.sliderHolder = timerNode.AddComponent<Image>();
    Node& barBackground = timerNode.AddChild("Background");
    Place(barBackground, {0, 0}, {1, 1}, {6, 6}, {-6, -6});
    bar.sliderBackground = barBackground.AddComponent<Image>();
    Node& fill = barBackground.AddChild("Fill");
    fill.Stretch();
    bar.sliderFill = fill.AddComponent<Image>();
    bar.sliderRectTrans = fill;
    Node& seconds = safe.AddChild("TimeLeft");
    PlaceOriented(seconds, {{0.85f, 0.083f}, {0.95f, 0.127f}}, {{0.51f, 0.083f}, {0.57f, 0.127f}});
    // Light on the palette's pastels: white in an ink outline reads on every set's background.
    Text& secondsText = AddText(seconds, "", 60);
    secondsText.SetColor({1, 1, 1, 1});
    secondsText.SetOutline(Color::FromBytes(46, 42, 71, 217));
    seconds.AddComponent<ReportedLabel>("timeLeft");
    TimerReadout& readout = seconds.AddComponent<TimerReadout>();
    readout.label = secondsText;
    readout.fill = bar.sliderFill;
    readout.pulsed = {timerNode, seconds};
    // From 5 s left the bar warms to red and pulses with a tick each second: late enough not to
    // nag through a normal game, early enough to hurry a last find.
    readout.warningSeconds = 5;
    bar.readout = readout;
    // The time a selection gives or takes rises from the bar's end, beside the seconds, and fades
    // over 0.9 s.
    Node& timeChanges = safe.AddChild("TimeChanges");
    Place(timeChanges, {0.62f, 0.083f}, {0.84f, 0.127f});
    TimeChangeFloater& floater = timeChanges.AddComponent<TimeChangeFloater>();
    floater.gainKey = "Game/TimeGained";
    floater.lossKey = "Game/TimeLost";
    floater.fontSize = 52;
    floater.largerFontSize = StepUp(52, true);

    Node& holder = safe.AddChild("BoardHolder");
    // Anchored at a point: the board scaler sets the height when it starts, before the first
    // layout, and a size against anchors that stretch would be read against a parent not yet sized.
    holder.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder.SetSize({1020, 1300});
    holder.SetLocalPosition({0, 10});
    Image& gridBackground = holder.AddComponent<Image>();
    gridBackground.SetRaycastTarget(false);
    view.gridBackground = gridBackground;
    Animator& frameAnimator = holder.AddComponent<Animator>();
    frameAnimator.useUnscaledTime = true;  // the frame hides while the game is frozen by a menu
    frameAnimator.SetController(BoardFrameController());
    BoardHolderDisplay& frame = holder.AddComponent<BoardHolderDisplay>();
    frame.animator = frameAnimator;
    BoardScaler& boardScaler = holder.AddComponent<BoardScaler>();
    boardScaler.rectTransform = holder;
    // Tall phones (height at least twice the width) get the full 1380-unit board; squat screens
    // (4:3) a shorter one that leaves room for the score and the buttons.
    boardScaler.maxHeight = 1380;
    boardScaler.minHeight = 1100;
    boardScaler.maxRatio = 2.0f;
    boardScaler.minRatio = 4.0f / 3;
    Node& boardNode = holder.AddChild("Board");
    Place(boardNode, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    BoardDisplay& board = boardNode.AddComponent<BoardDisplay>();
    // A new board pops in as a wave, 20 ms a step: 0.26 s corner to corner on a 7 x 7 board.
    board.dealStagger = 0.02f;
    Template<Collectable> item = CollectableTemplate(PieceMaterials::Make());
    board.collectableGridDisplay = AddCollectableGrid(boardNode, kBoardGrid, item);

    Node& particles = canvasNode.AddChild("Particles");
    particles.Stretch();

    Node& managers = root.AddChild("Managers");
    MenuManager& menus = AddMenuLayer(canvasNode, managers);
    menus.warningMenu = WarningMenuTemplate();
    menus.pauseMenu = PauseMenuTemplate();
    menus.pauseGameMenu = PauseGameMenuTemplate();
    menus.collectableScoreMenu = CollectableScoreMenuTemplate();
    menus.collectableSelectionMenu = CollectableSelectionMenuTemplate();
    menus.tutorialMenu = TutorialMenuTemplate();
    menus.tutorialListMenu = TutorialListMenuTemplate();
    managers.AddComponent<SceneCoordinator>();
    managers.AddComponent<InteruptHandling>();

    // The game scene's own buttons (set, help, pause) show from the start of a game to its end: a
    // set switched during the end effect would restart the board before the results showed the
    // game just played.
    std::vector<Ref<Button>> ownButtons = AddProgressionButtons(safe, menus);
    // The pause button sits left of the set and help buttons, right of the score.
    Button& pause =
        AddIconButton(safe, "Pause", "pause", {kHudButtonUnits, kHudButtonUnits}, false);
    PlaceHudButton(pause.GetNode(), 0.625f);
    RingHudButton(*pause.GetNode().GetComponent<Image>());
    GameViewButton& pauseView = pause.GetNode().AddComponent<GameViewButton>();
    pauseView.button = pause;
    pauseView.buttonImage = pause.GetNode().GetComponent<Image>();
    pauseView.buttonIcon = pause.GetNode().Find("Icon")->GetComponent<Image>();
    Ref<MenuManager> menusRef = menus;
    pause.OnClick().Subscribe([menusRef] {
        if (menusRef) menusRef->ShowOptionsMenu();
    });
    GameSceneButtonManager& gameButtons = managers.AddComponent<GameSceneButtonManager>();
    ownButtons.push_back(pause);
    gameButtons.buttons = ownButtons;

    // The results' navigation stays above the menus it steps through.
    Node& navArea = canvasNode.AddChild("NavArea");
    navArea.Stretch();
    navArea.AddComponent<SafeAreaRect>();
    Node& nav = navArea.AddChild("Nav");
    PlaceOriented(nav, {{0.03f, 0.87f}, {0.97f, 0.97f}}, {{0.03f, 0.84f}, {0.97f, 0.995f}});
    Button& previous = AddButton(nav, "Previous", "Game/Previous", {300, 140});
    Place(previous.GetNode(), {0, 0}, {0.3f, 1});
    Button& playAgain = AddButton(nav, "PlayAgain", "Game/PlayAgain", {360, 140});
    Place(playAgain.GetNode(), {0.33f, 0}, {0.67f, 1});
    Button& next = AddButton(nav, "Next", "Game/Next", {300, 140});
    Place(next.GetNode(), {0.7f, 0}, {1, 1});

    BoardTimer& timer = managers.AddComponent<BoardTimer>();
    timer.display = bar;
    floater.timer = timer;
    ScoreManager& scores = managers.AddComponent<ScoreManager>();
    scores.scoreLabel = scoreLabel;
    managers.AddComponent<AddPointManager>();
    managers.AddComponent<CollectionManager>();
    CollectedSoundManager& sounds = managers.AddComponent<CollectedSoundManager>();
    // The correct sound climbs over three taps in a row, an octave from 1 to 2; the fourth chimes.
    sounds.numUntilChime = 3;
    sounds.startPitch = 1.0f;
    sounds.endPitch = 2.0f;
    PlayerFeedBackManager& feedback = managers.AddComponent<PlayerFeedBackManager>();
    // Amazing within 1.2 s of the last find, good within 2.5 s, each allowed 5% more per level of
    // difficulty: at difficulty 40 that is 3.6 s and 7.5 s, as the big boards take longer to scan.
    feedback.amazingTimeMultipler = 1.2f;
    feedback.goodTimeMultipler = 2.5f;
    feedback.difficultyTimeMultipler = 0.05f;
    feedback.playerInteration = PraiseEffect();
    WrongSelectionFeedback& wrongFeedback = managers.AddComponent<WrongSelectionFeedback>();
    wrongFeedback.boardDisplay = board;
    CorrectSelectionManager& correct = managers.AddComponent<CorrectSelectionManager>();
    correct.particleParent = particles;

    Node& effects = root.AddChild("Effects");
    StartEndCoordinator& start = effects.AddChild("Start").AddComponent<StartEndCoordinator>();
    // The start banner gives the player 1.5 s to get ready; the end banner 2 s to see the last
    // board. The start banner a little above the board's centre, before any piece is there; the end
    // banner over the board's top edge, where the praise goes, never over the unique piece
    // that the end of the game points out.
    start.startGame = BannerEffect("StartEffect", "Game/Start", 1.5f, -200);
    StartEndCoordinator& end = effects.AddChild("End").AddComponent<StartEndCoordinator>();
    end.isEnd = true;
    end.endGame = BannerEffect("EndEffect", "Game/End", 2.0f, -700);

    GameOverManager& results = managers.AddComponent<GameOverManager>();
    results.nextButton = next;
    results.previousButton = previous;
    results.playAgainButton = playAgain;
    results.endMessageMenu = EndMessageMenuTemplate(item);
    results.collectablesFoundMenu = CollectablesFoundMenuTemplate(item);
    results.gameOverMenu = GameOverScoreMenuTemplate();
    Ref<GameOverManager> resultsRef = results;
    next.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->NextMenu();
    });
    previous.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->PreviousMenu();
    });
    playAgain.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->PlayAgain();
    });

    BackButtonGameCoordinator& back = managers.AddComponent<BackButtonGameCoordinator>();
    back.menuManager = menus;
    back.gameOverManager = results;
    managers.AddComponent<BackButtonManager>();

    GameCoordinator& coordinator = managers.AddComponent<GameCoordinator>();
    coordinator.startGameEffect = start;
    coordinator.endGameEffect = end;
    // Switching sets mid-game: cancel on the left (the safe choice), a destructive proceed on the
    // right.
    WarningMenu::MenuSettings& warning = coordinator.warningConfig.menuSettings;
    warning.description = {"Game/SwitchSets", "Game/SwitchSetsQuestion"};
    warning.leftButton.buttonType = WarningMenu::ButtonType::cancel;
    warning.leftButton.buttonCommand = WarningMenu::ButtonCommand::cancel;
    warning.rightButton.buttonType = WarningMenu::ButtonType::destructive;
    warning.rightButton.buttonCommand = WarningMenu::ButtonCommand::proceed;
    warning.showClose = false;

    managers.AddComponent<TutorialManager>();

    // Last: it collects every gameplay listener above when it wakes.
    managers.AddComponent<BoardManager>();
    (void)engine;
}

}  // namespace

void RegisterGameScene(SceneRegistry& registry) {
    registry.Register(GameSceneName, BuildGame);
}

}  // namespace twinless
