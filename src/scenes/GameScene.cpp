#include "scenes/GameScene.h"

#include <cmath>

#include "audio/AdaptableMusicPlayer.h"
#include "audio/AudioManager.h"
#include "audio/GameAssets.h"
#include "flow/BackButtonManager.h"
#include "flow/GameCoordinator.h"
#include "flow/GameEffect.h"
#include "flow/GameOverManager.h"
#include "flow/TutorialManager.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "gameplay/CorrectSelectionManager.h"
#include "gameplay/PlayerFeedback.h"
#include "gameplay/ScoreManagers.h"
#include "menus/MenuManager.h"
#include "menus/PlayerInputManager.h"
#include "menus/ScoreMenu.h"
#include "menus/ScreenFitting.h"
#include "persistence/GameStateComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/Text.h"
#include "presentation/BoardDisplay.h"
#include "presentation/BoardScaler.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/PieceTemplates.h"
#include "scenes/GameSceneContent.h"
#include "scenes/ProgressionScene.h"
#include "scenes/SceneWidgets.h"
#include "theme/ColorContextManager.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// The board grid: the spacing keeps neighbouring pieces apart at the largest boards, and no piece
// grows beyond 300 units so a four-piece board does not look bloated.
constexpr GridSettings kBoardGrid{20, 300};
// The found-pieces grid of the results shows up to a few dozen small pieces.
constexpr GridSettings kFoundGrid{12, 160};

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
        menu.message = AddText(message, "", 64);
        message.AddComponent<ReportedLabel>("endMessage");
        menu.endMessages = root.GetEngine().FindFirst<EndMessages>();
        return menu;
    });
}

Template<Menu> CollectablesFoundMenuTemplate(const Template<Collectable>& item) {
    return Template<CollectablesFoundMenu>("CollectablesFoundMenu", [item](Node& root) -> CollectablesFoundMenu& {
        CollectablesFoundMenu& menu = root.AddComponent<CollectablesFoundMenu>();
        Node& panel = MenuPanel(root, &menu.backgroundImage);
        Node& title = panel.AddChild("Title");
        Place(title, {0, 0}, {1, 0.12f});
        menu.titleText = AddText(title, Localization::Current().Get("Game/PiecesFound"), 72);
        Node& inside = panel.AddChild("Inside");
        Place(inside, {0.05f, 0.14f}, {0.95f, 0.95f});
        menu.insideImage = inside.AddComponent<Image>();
        Node& none = inside.AddChild("NoPieces");
        none.Stretch();
        menu.noCollectablesText = AddText(none, Localization::Current().Get("Game/NoPiecesFound"), 56);
        Node& grid = inside.AddChild("Grid");
        Place(grid, {0, 0}, {1, 1}, {20, 20}, {-20, -20});
        menu.collectableGridDisplay = AddCollectableGrid(grid, kFoundGrid, item);
        return menu;
    });
}

Template<ScoreLabel> ScoreRowTemplate() {
    return Template<ScoreLabel>("ScoreRow", [](Node& row) -> ScoreLabel& {
        row.SetSize({800, 110});
        ScoreLabel& label = row.AddComponent<ScoreLabel>();
        label.scoreBackground = row.AddComponent<Image>();
        Node& number = row.AddChild("Number");
        Place(number, {0, 0}, {0.25f, 1});
        label.scoreNumber = AddText(number, "", 56);
        Node& score = row.AddChild("Score");
        Place(score, {0.25f, 0}, {0.85f, 1});
        label.scoreText = AddText(score, "", 56);
        Node& icon = row.AddChild("Current");
        Place(icon, {0.87f, 0.2f}, {0.97f, 0.8f});
        label.currentScoreIcon = icon.AddComponent<Image>();
        return label;
    });
}

ScoreMenu& AddScoreTable(Node& tableNode) {
    ScoreMenu& table = tableNode.AddComponent<ScoreMenu>();
    Node& title = tableNode.AddChild("Title");
    Place(title, {0, 0}, {1, 0.12f});
    table.scoreTitle = AddText(title, Localization::Current().Get("Game/BestScores"), 60);
    Node& rows = tableNode.AddChild("Rows");
    Place(rows, {0, 0.14f}, {1, 1});
    auto& column = rows.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;  // rows read as separate bands
    column.childAlignment = TextAlign::UpperCenter;
    table.scoreHolder = rows;
    table.scoreLabel = ScoreRowTemplate();
    Node& locked = tableNode.AddChild("Locked");
    locked.Stretch();
    locked.AddComponent<Image>();
    locked.SetActive(false);
    table.lockedImage = locked;
    return table;
}

// The best scores of every set, browsed with previous and next.
Template<Menu> CollectableScoreMenuTemplate() {
    return Template<CollectableScoreMenu>("CollectableScoreMenu", [](Node& root) -> CollectableScoreMenu& {
        CollectableScoreMenu& menu = root.AddComponent<CollectableScoreMenu>();
        Node& panel = MenuPanel(root, nullptr);
        Node& title = panel.AddChild("SetName");
        Place(title, {0, 0}, {1, 0.1f});
        menu.collectableTitle = AddText(title, "", 72);
        title.AddComponent<ReportedLabel>("scoreSetName");
        Node& tableNode = panel.AddChild("Scores");
        Place(tableNode, {0.05f, 0.12f}, {0.95f, 0.85f});
        menu.scoreMenu = AddScoreTable(tableNode);
        Node& buttons = panel.AddChild("Buttons");
        Place(buttons, {0.05f, 0.87f}, {0.95f, 0.98f});
        Ref<CollectableScoreMenu> self = menu;
        struct Entry {
            const char* name;
            const char* key;
            float from, to;
            void (CollectableScoreMenu::*action)();
        };
        for (Entry e : {Entry{"Previous", "Game/Previous", 0, 0.3f, &CollectableScoreMenu::PrevCollectable},
                        Entry{"Close", "UI/Cancel", 0.35f, 0.65f, &CollectableScoreMenu::Close},
                        Entry{"Next", "Game/Next", 0.7f, 1, &CollectableScoreMenu::NextCollectable}}) {
            Button& button = AddButton(buttons, e.name, e.key, {300, 130});
            Place(button.GetNode(), {e.from, 0}, {e.to, 1});
            auto action = e.action;
            button.OnClick().Subscribe([self, action] {
                if (self) (self.Get()->*action)();
            });
        }
        return menu;
    });
}

Template<Menu> GameOverScoreMenuTemplate() {
    return Template<GameOverScoreMenu>("GameOverScoreMenu", [](Node& root) -> GameOverScoreMenu& {
        GameOverScoreMenu& menu = root.AddComponent<GameOverScoreMenu>();
        Node& panel = MenuPanel(root, &menu.background);
        Node& name = panel.AddChild("SetName");
        Place(name, {0, 0}, {1, 0.1f});
        menu.collectableText = AddText(name, "", 72);
        name.AddComponent<ReportedLabel>("setName");
        Node& tableNode = panel.AddChild("Scores");
        Place(tableNode, {0.05f, 0.12f}, {0.95f, 0.75f});
        menu.scoreMenu = AddScoreTable(tableNode);
        Node& points = panel.AddChild("Points");
        Place(points, {0, 0.76f}, {1, 0.84f});
        PointsCollectedLabel& label = points.AddComponent<PointsCollectedLabel>();
        label.pointText = AddText(points, "", 56);
        label.pointCollectedKey = "Game/Points";
        points.AddComponent<ReportedLabel>("points");
        menu.pointsText = label;
        Node& buttons = panel.AddChild("Buttons");
        Place(buttons, {0.1f, 0.86f}, {0.9f, 0.98f});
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

Template<Menu> WarningMenuTemplate() {
    return Template<ColoredWarningMenu>("ColoredWarningMenu", [](Node& root) -> ColoredWarningMenu& {
        ColoredWarningMenu& menu = root.AddComponent<ColoredWarningMenu>();
        Node& panel = MenuPanel(root, &menu.warningBackground);
        Place(panel, {0.1f, 0.35f}, {0.9f, 0.65f});
        Node& inside = panel.AddChild("Inside");
        Place(inside, {0, 0}, {1, 1}, {12, 12}, {-12, -12});
        menu.warningInside = inside.AddComponent<Image>();
        Node& text = panel.AddChild("Description");
        Place(text, {0.05f, 0.05f}, {0.95f, 0.6f});
        menu.description = AddText(text, "", 56);
        Button& left = AddButton(panel, "Left", "UI/Cancel", {360, 130});
        Place(left.GetNode(), {0.05f, 0.65f}, {0.45f, 0.95f});
        menu.leftButton = left;
        menu.leftButtonText = left.GetNode().Find("Label")->GetComponent<Text>();
        Button& right = AddButton(panel, "Right", "UI/Proceed", {360, 130});
        Place(right.GetNode(), {0.55f, 0.65f}, {0.95f, 0.95f});
        menu.rightButton = right;
        menu.rightButtonText = right.GetNode().Find("Label")->GetComponent<Text>();
        Button& close = AddButton(panel, "Close", "UI/Cancel", {100, 100});
        Place(close.GetNode(), {0.9f, 0}, {1, 0.2f});
        menu.closeButton = close;
        return menu;
    });
}

// A banner effect: a line of text that swells in, holds, and fades, then ends itself.
Template<GameFlowEffect> BannerEffect(const std::string& name, const std::string& key, float seconds) {
    return Template<GameFlowEffect>(name, [key, seconds](Node& root) -> GameFlowEffect& {
        root.SetSize({1000, 300});
        GameFlowEffect& effect = root.AddComponent<GameFlowEffect>();
        effect.desiredPostion = {0, -200};  // a little above the board's centre
        AddText(root, Localization::Current().Get(key), 96);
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
        effect.amazingText = "Game/Amazing";
        effect.goodText = "Game/Good";
        effect.text = AddText(root, "", 88);
        Node& amazing = root.AddChild("AmazingParticles");
        effect.amazingParticle = amazing.AddComponent<ParticleSystem>();
        effect.amazingParticle->settings = PraiseParticles(true);
        Node& good = root.AddChild("GoodParticles");
        effect.goodParticle = good.AddComponent<ParticleSystem>();
        effect.goodParticle->settings = PraiseParticles(false);
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(PraiseController());
        return effect;
    });
}

void BuildGame(Node& root) {
    Engine& engine = root.GetEngine();
    Localization& texts = Localization::Current();

    root.AddChild("GameState").AddComponent<GameStateComponent>();
    // The registry on a node of its own: a later scene's audio manager gives way by destroying its
    // node, and the scene's registry must stay.
    GameAssets& assets = root.AddChild("GameAssets").AddComponent<GameAssets>();
    FillGameAssets(assets);
    FillProgressionAssets(assets);
    Node& audioNode = root.AddChild("Audio");
    AudioManager& audio = audioNode.AddComponent<AudioManager>();
    // The music lives as long as the audio manager that drives it.
    audio.musicPlayer = &audioNode.AddComponent<AdaptableMusicPlayer>();
    // Effects sit a little under the music so that rapid taps never drown it.
    audio.soundDampening = 0.8f;
    root.AddChild("Colors").AddComponent<ColorContextManager>();
    Node& factoryParent = root.AddChild("Content");
    AddDisplayFactory(factoryParent);
    EndMessages& messages = factoryParent.AddComponent<EndMessages>();
    messages.noCollectables = "Game/NoCollectables";
    messages.endMessages = {CollectableType::seashell, "Game/LittleCollectable", "Game/SomeCollectable", "Game/MostCollectables"};

    Node& canvasNode = root.AddChild("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.5f);
    CanvasScalerHelper& scaler = canvasNode.AddComponent<CanvasScalerHelper>();
    scaler.scaler = canvas;
    // Phones from 9:21 to 3:4: the reference width grows from 1080 to 1440 at a fixed 1920 height,
    // so wide screens get more room instead of bigger pieces.
    scaler.minWidthRefrence = 1080;
    scaler.maxWidthRefrence = 1440;
    scaler.heightRefrence = 1920;
    scaler.minWidthHeightRatio = 9.0f / 21;
    scaler.maxWidthHeightRatio = 3.0f / 4;

    Node& background = canvasNode.AddChild("Background");
    background.Stretch();
    background.AddComponent<Image>().SetRaycastTarget(false);
    background.AddComponent<PaletteGradient>();

    Node& safe = canvasNode.AddChild("Safe");
    safe.Stretch();
    safe.AddComponent<SafeAreaRect>();

    Node& score = safe.AddChild("Score");
    Place(score, {0.05f, 0.02f}, {0.6f, 0.08f});
    GameScoreLabel& scoreLabel = score.AddComponent<GameScoreLabel>();
    scoreLabel.scoreKey = "Game/Score";
    scoreLabel.scoreText = AddText(score, "", 72);
    // White on the light sets' pale boards needs the dark outline to be read.
    ColoredTextPro& scoreColors = score.AddComponent<ColoredTextPro>();
    scoreColors.text = scoreLabel.scoreText;
    score.AddComponent<ReportedLabel>("score");

    score.GetComponent<Text>()->SetAlignment(TextAlign::MiddleLeft);
    Node& timerNode = safe.AddChild("Timer");
    Place(timerNode, {0.05f, 0.09f}, {0.95f, 0.12f});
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

    Node& holder = safe.AddChild("BoardHolder");
    // Anchored at a point: the board scaler sets the height when it starts, before the first
    // layout, and a size against anchors that stretch would be read against a parent not yet sized.
    holder.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder.SetSize({1020, 1300});
    holder.SetLocalPosition({0, 10});
    holder.AddComponent<Image>().SetRaycastTarget(false);
    // The board's frame in the palette's light base, a little see-through over the gradient.
    PaletteImage& frameColor = holder.AddComponent<PaletteImage>();
    frameColor.relation = ColorRelation::lightBase;
    frameColor.alpha = 0.85f;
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
    Template<Collectable> item = CollectableTemplate(PieceMaterials::Make());
    board.collectableGridDisplay = AddCollectableGrid(boardNode, kBoardGrid, item);

    Node& particles = canvasNode.AddChild("Particles");
    particles.Stretch();

    Node& menusNode = canvasNode.AddChild("Menus");
    menusNode.Stretch();
    MenuStack& stack = menusNode.AddComponent<MenuStack>();
    Node& backdrop = menusNode.AddChild("Backdrop");
    backdrop.Stretch();
    backdrop.AddComponent<Image>().SetColor({0, 0, 0, 0.55f});  // dims the board, keeps it readable
    backdrop.SetActive(false);
    stack.menuStackBackground = backdrop;

    // The results' navigation stays above the menus it steps through.
    Node& navArea = canvasNode.AddChild("NavArea");
    navArea.Stretch();
    navArea.AddComponent<SafeAreaRect>();
    Node& nav = navArea.AddChild("Nav");
    Place(nav, {0.03f, 0.87f}, {0.97f, 0.97f});
    Button& previous = AddButton(nav, "Previous", "Game/Previous", {300, 140});
    Place(previous.GetNode(), {0, 0}, {0.3f, 1});
    Button& playAgain = AddButton(nav, "PlayAgain", "Game/PlayAgain", {360, 140});
    Place(playAgain.GetNode(), {0.33f, 0}, {0.67f, 1});
    Button& next = AddButton(nav, "Next", "Game/Next", {300, 140});
    Place(next.GetNode(), {0.7f, 0}, {1, 1});

    Node& managers = root.AddChild("Managers");
    MenuManager& menus = managers.AddComponent<MenuManager>();
    menus.menuStack = stack;
    menus.warningMenu = WarningMenuTemplate();
    menus.collectableScoreMenu = CollectableScoreMenuTemplate();
    menus.collectableSelectionMenu = CollectableSelectionMenuTemplate();
    menus.tutorialMenu = TutorialMenuTemplate();
    menus.tutorialListMenu = TutorialListMenuTemplate();
    managers.AddComponent<PlayerInputCoordinator>();
    managers.AddComponent<BackButtonManager>();
    AddProgressionButtons(safe, menus);

    BoardTimer& timer = managers.AddComponent<BoardTimer>();
    timer.display = bar;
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
    CorrectSelectionManager& correct = managers.AddComponent<CorrectSelectionManager>();
    correct.particleParent = particles;

    Node& effects = root.AddChild("Effects");
    StartEndCoordinator& start = effects.AddChild("Start").AddComponent<StartEndCoordinator>();
    // The start banner gives the player 1.5 s to get ready; the end banner 2 s to see the last board.
    start.startGame = BannerEffect("StartEffect", "Game/Start", 1.5f);
    StartEndCoordinator& end = effects.AddChild("End").AddComponent<StartEndCoordinator>();
    end.isEnd = true;
    end.endGame = BannerEffect("EndEffect", "Game/End", 2.0f);

    GameOverManager& results = managers.AddComponent<GameOverManager>();
    results.nextButton = next;
    results.previousButton = previous;
    results.playAgainButton = playAgain;
    results.endMessageMenu = EndMessageMenuTemplate(item);
    results.collectablesFoundMenu = CollectablesFoundMenuTemplate(item);
    results.gameOverMenu = GameOverScoreMenuTemplate();
    Ref<GameOverManager> resultsRef = results;
    next.OnClick().Subscribe([resultsRef] { if (resultsRef) resultsRef->NextMenu(); });
    previous.OnClick().Subscribe([resultsRef] { if (resultsRef) resultsRef->PreviousMenu(); });
    playAgain.OnClick().Subscribe([resultsRef] { if (resultsRef) resultsRef->PlayAgain(); });

    GameCoordinator& coordinator = managers.AddComponent<GameCoordinator>();
    coordinator.startGameEffect = start;
    coordinator.endGameEffect = end;
    // Switching sets mid-game: cancel on the left (the safe choice), a destructive proceed on the right.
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
    (void)texts;
}

}  // namespace

void RegisterGameScene(SceneRegistry& registry) { registry.Register(GameSceneName, BuildGame); }

}  // namespace twinless
