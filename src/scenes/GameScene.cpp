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
#include "gameplay/AddPointManager.h"
#include "gameplay/BoardManager.h"
#include "gameplay/CollectionManager.h"
#include "gameplay/PlayerInputManager.h"
#include "gameplay/ScoreManager.h"
#include "menus/DailyViews.h"
#include "menus/GameSceneButtonManager.h"
#include "menus/GameScoreLabel.h"
#include "menus/GameView.h"
#include "menus/GameViewButton.h"
#include "menus/HiddenUnderMenus.h"
#include "menus/MenuManager.h"
#include "menus/NewBestBanner.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/ScoreMenu.h"
#include "navigation/BackButtonManager.h"
#include "persistence/GameStateComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/Text.h"
#include "presentation/BoardDisplay.h"
#include "presentation/BoardHolderDisplay.h"
#include "presentation/BoardScaler.h"
#include "presentation/BoardTimerDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/CollectedSoundManager.h"
#include "presentation/CorrectSelectionManager.h"
#include "presentation/GameEffect.h"
#include "presentation/PieceFeedback.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PlayerFeedBackManager.h"
#include "presentation/PlayerInterationEffect.h"
#include "presentation/SoftDot.h"
#include "presentation/StartEndCoordinator.h"
#include "presentation/TapFeedback.h"
#include "presentation/TimerReadout.h"
#include "scenes/Dialog.h"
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
// The board's rim, in canvas units, as wide as a dialog's.
constexpr float kBoardRim = 16;
// The found-pieces grid of the results: a few pieces found show large in the middle of their
// panel (a celebration, not a thumbnail); a few dozen still fit as small ones.
constexpr GridSettings kFoundGrid{12, 360};

// On a screen wider than tall the board takes the left of the safe area at its full height, as
// far from the screen's edge as from the column, and the HUD moves to a column on its right,
// spread over its height: the round buttons on top, the score, the timer with its seconds, then
// the praise; in the results the navigation stands at the column's foot. Fractions of the safe
// area.
constexpr float kBoardLeft = 0.03f;
constexpr float kBoardRight = 0.57f;
constexpr float kColumnLeft = 0.6f;
constexpr float kColumnRight = 0.97f;

Anchors InColumn(float top, float bottom, float left = kColumnLeft, float right = kColumnRight) {
    return {{left, top}, {right, bottom}};
}

// A round HUD button in the column's top row, centred at `centreX` of the safe area.
void PlaceHudButtonInColumn(Node& node, float centreX) {
    // A little larger than in portrait: still 44 CSS px on the smallest phone turned on its side.
    const float half = kHudButtonUnits * 1.15f / 2;
    PlaceInLandscape(node, {{centreX, 0.04f}, {centreX, 0.04f}, {-half, 0}, {half, 2 * half}});
}

// Where an effect stands. Effects go on the canvas, placed by their offset from its centre: in
// portrait `size` units at `height` from the centre (negative is up); in landscape over the
// rectangle `landscape` of the safe area, marked by a node of the canvas (its spot) that follows
// the safe area, and read when the effect is made.
struct EffectPlace {
    Vec2 size;
    float height;
    Anchors landscape;
};

Node& EffectSpot(Node& canvas, const std::string& name, const EffectPlace& place) {
    Node& spot = canvas.AddChild(name);
    const Vec2 half{place.size.x / 2, place.size.y / 2};
    PlaceOrientedInSafeArea(spot,
                            {{0.5f, 0.5f},
                             {0.5f, 0.5f},
                             {-half.x, place.height - half.y},
                             {half.x, place.height + half.y}},
                            place.landscape);
    return spot;
}

void StandAt(Node& root, GameEffect& effect, const EffectPlace& place, Node* spot) {
    const Vec2 screen = root.GetEngine().ScreenSize();
    if (screen.x <= screen.y || !spot || !spot->Parent()) {
        root.SetSize(place.size);
        effect.desiredPostion = {0, place.height};
        return;
    }
    // On a wide screen the effect takes its spot's place in the safe area, laid out with the
    // canvas: read from the spot now, the size was the canvas's before the scene's first layout
    // (none), and a banner of no width broke its words letter by letter.
    const Vec2 half{place.size.x / 2, place.size.y / 2};
    PlaceOrientedInSafeArea(root,
                            {{0.5f, 0.5f},
                             {0.5f, 0.5f},
                             {-half.x, place.height - half.y},
                             {half.x, place.height + half.y}},
                            place.landscape);
    // In place from the frame it is made in, before its placement's first frame.
    root.GetComponent<OrientedPlacement>()->Apply();
    effect.desiredPostion = {0, 0};
}

// The praise and the end banner over the board's top edge, clear of the pieces (and never over
// the unique piece the end of the game points out); the start banner a little above the board's
// centre, before any piece is there. In landscape the praise and the end banner go to the
// column, under the timer, and the start banner to the board's middle.
const EffectPlace kStartPlace{{1000, 300}, -200, {{0.04f, 0.36f}, {kBoardRight - 0.02f, 0.64f}}};
const EffectPlace kPraisePlace{{800, 200}, -700, InColumn(0.66f, 0.84f)};
const EffectPlace kEndPlace{{1000, 300}, -700, InColumn(0.64f, 0.86f)};

// The results' cards end above their navigation row, which stays in use under them, and all
// three stand in the same place, so stepping through them moves nothing but their insides. In
// landscape they take the board's place, and the navigation is in the column.
constexpr Anchors kResultsCard{{0.06f, 0.12f}, {0.94f, 0.84f}};

DialogPlan ResultsCard(std::optional<std::string> heading, bool buttons) {
    DialogPlan plan;
    plan.heading = heading;
    plan.portrait = kResultsCard;
    plan.landscape = {{kBoardLeft, 0.03f}, {kBoardRight, 0.97f}};
    plan.landscapeInSafeArea = true;
    plan.buttons = buttons;
    plan.face = false;
    return plan;
}

// Confetti for a new best: a second of paper in the palette's colours (the menu paints them),
// thrown up from the score and falling under its own weight.
// Confetti for a new best: a second of paper in the palette's colours (the menu paints them),
// thrown up and inwards from the card's two top corners, fluttering down over it.
ParticleSettings Confetti(float direction) {
    ParticleSettings s;
    s.loop = false;
    s.duration = 1.1f;
    s.emissionRate = 0;
    s.bursts = {{0, 40}, {0.12f, 24}};
    s.startLifetime = 1.3f;
    s.startSpeed = 1900;
    s.speedVariation = 0.6f;
    s.direction = direction;
    s.spread = 50;
    s.drag = 2;
    s.gravity = 2400;
    s.startSize = 24;
    s.sizeVariation = 0.4f;
    s.colorStart = {1, 1, 1, 1};
    s.colorEnd = {1, 1, 1, 0.5f};
    s.maxParticles = 64;
    s.useUnscaledTime = true;
    return s;
}

// What the results menus show: the game just played, and the texts and pieces to show it with.
struct ResultsSources {
    Ref<ScoreManager> scores;
    Ref<CollectionManager> collection;
    Ref<EndMessages> messages;
    Ref<DisplayFactory> factory;
};

Template<Menu> EndMessageMenuTemplate(const Template<Collectable>& item,
                                      const ResultsSources& sources) {
    return Template<EndMessageMenu>(
        "EndMessageMenu", [item, sources](Node& root) -> EndMessageMenu& {
            EndMessageMenu& menu = root.AddComponent<EndMessageMenu>();
            menu.scoreManager = sources.scores;
            menu.collectionManager = sources.collection;
            menu.displayFactory = sources.factory;
            menu.endMessages = sources.messages;
            Dialog dialog = AddDialog(root, ResultsCard(std::nullopt, false));
            menu.background = *dialog.rim;
            // The score on top as the hero: a small title, the number at title size, the set's best
            // under it; a new best's ribbon across them.
            Node& title = dialog.body->AddChild("ScoreTitle");
            PlaceOriented(title, {{0, 0}, {1, 0}, {10, 0}, {-10, 56}},
                          {{0, 0}, {1, 0}, {10, 0}, {-10, 48}});
            menu.scoreTitle = AddText(title, "", TextRole::Body);
            Node& score = dialog.body->AddChild("Score");
            PlaceOriented(score, {{0, 0}, {1, 0}, {10, 76}, {-10, 232}},
                          {{0, 0}, {1, 0}, {10, 64}, {-10, 204}});
            menu.scoreText = AddText(score, "0", TextRole::Title);
            menu.scoreText->SetColor({1, 1, 1, 1});
            score.AddComponent<ReportedLabel>("resultScore");
            Node& best = dialog.body->AddChild("Best");
            PlaceOriented(best, {{0, 0}, {1, 0}, {10, 226}, {-10, 290}},
                          {{0, 0}, {1, 0}, {10, 196}, {-10, 252}});
            menu.bestText = AddText(best, "", TextRole::Body);
            best.AddComponent<ReportedLabel>("best");
            Node& ribbon = dialog.body->AddChild("NewBest");
            PlaceOriented(ribbon, {{0.1f, 0}, {0.9f, 0}, {0, 292}, {0, 392}},
                          {{0.12f, 0}, {0.88f, 0}, {0, 256}, {0, 340}});
            Image& band = ribbon.AddComponent<Image>();
            band.SetColor(kTimerWarningColor);
            band.SetRaycastTarget(false);
            Plate(band, kPillCorner);
            Node& ribbonText = ribbon.AddChild("Text");
            ribbonText.Stretch();
            AddLabel(ribbonText, "Game/NewBest", TextRole::Heading).SetColor({1, 1, 1, 1});
            ribbonText.AddComponent<ReportedLabel>("newBestRibbon");
            ribbon.AddComponent<NewBestBanner>();
            ribbon.SetActive(false);
            menu.ribbon = ribbon;
            Node& confetti = dialog.body->AddChild("ConfettiLeft");
            confetti.SetAnchors({0, 0}, {0, 0});
            confetti.SetSizeDelta({0, 0});
            ParticleSystem& paper = confetti.AddComponent<ParticleSystem>();
            paper.settings = Confetti(62);
            menu.confetti = paper;
            Node& right = dialog.body->AddChild("ConfettiRight");
            right.SetAnchors({1, 0}, {1, 0});
            right.SetSizeDelta({0, 0});
            ParticleSystem& morePaper = right.AddComponent<ParticleSystem>();
            morePaper.settings = Confetti(-62);
            menu.moreConfetti = morePaper;
            // A square frame under them, whatever the screen's shape, the message under it.
            Node& frame = dialog.body->AddChild("PieceFrame");
            PlaceOriented(frame, {{0.5f, 0}, {0.5f, 0}, {-200, 410}, {200, 810}},
                          {{0.5f, 0}, {0.5f, 0}, {-160, 352}, {160, 672}});
            menu.collectableBackground = frame.AddComponent<Image>();
            InsetPlate(*menu.collectableBackground, kPanelCorner);
            Collectable& piece = item.Instantiate(frame);
            piece.GetNode().SetSize({300, 300});
            menu.collectable = piece;
            Node& message = dialog.body->AddChild("Message");
            PlaceOriented(message, {{0, 0}, {1, 1}, {10, 830}, {-10, 0}},
                          {{0, 0}, {1, 1}, {10, 690}, {-10, 0}});
            menu.message = AddText(message, "", TextRole::Body);
            message.AddComponent<ReportedLabel>("endMessage");
            // The confetti flies over the rest of the card.
            confetti.SetSiblingIndex(int(dialog.body->ChildCount()) - 1);
            right.SetSiblingIndex(int(dialog.body->ChildCount()) - 1);
            return menu;
        });
}

Template<Menu> CollectablesFoundMenuTemplate(const Template<Collectable>& item,
                                             const ResultsSources& sources) {
    return Template<CollectablesFoundMenu>(
        "CollectablesFoundMenu", [item, sources](Node& root) -> CollectablesFoundMenu& {
            CollectablesFoundMenu& menu = root.AddComponent<CollectablesFoundMenu>();
            menu.collectionManager = sources.collection;
            DialogPlan plan = ResultsCard(std::nullopt, false);
            plan.headingKey = "Game/PiecesFound";
            Dialog dialog = AddDialog(root, plan);
            menu.backgroundImage = *dialog.rim;
            menu.titleText = *dialog.headingText;
            Node& inside = dialog.body->AddChild("Inside");
            inside.Stretch();
            menu.insideImage = inside.AddComponent<Image>();
            InsetPlate(*menu.insideImage, kPanelCorner);
            Node& none = inside.AddChild("NoPieces");
            none.Stretch();
            menu.noCollectablesText = AddLabel(none, "Game/NoPiecesFound", TextRole::Body);
            Node& grid = inside.AddChild("Grid");
            Place(grid, {0, 0}, {1, 1}, {20, 20}, {-20, -20});
            menu.collectableGridDisplay = AddCollectableGrid(grid, kFoundGrid, item);
            return menu;
        });
}

Template<Menu> GameOverScoreMenuTemplate(const ResultsSources& sources) {
    return Template<GameOverScoreMenu>(
        "GameOverScoreMenu", [sources](Node& root) -> GameOverScoreMenu& {
            GameOverScoreMenu& menu = root.AddComponent<GameOverScoreMenu>();
            menu.scoreManager = sources.scores;
            Dialog dialog = AddDialog(root, ResultsCard("", true));
            menu.background = *dialog.rim;
            menu.collectableText = *dialog.headingText;
            dialog.heading->AddComponent<ReportedLabel>("setName");
            // On a short landscape screen the points stand beside the table, which keeps the
            // height.
            Node& tableNode = dialog.body->AddChild("Scores");
            PlaceOriented(tableNode, {{0, 0}, {1, 0.86f}}, {{0, 0}, {0.7f, 1}});
            ScoreMenu& table = AddScoreTable(tableNode);
            menu.scoreMenu = table;
            // The end message has rung the new best's fanfare as its score counted up.
            if (Node* banner = table.highScore.Get())
                if (NewBestBanner* effect = banner->GetComponent<NewBestBanner>())
                    effect->fanfare = false;
            Node& points = dialog.body->AddChild("Points");
            PlaceOriented(points, {{0, 0.87f}, {1, 1}}, {{0.72f, 0.3f}, {1, 0.7f}});
            PointsCollectedLabel& label = points.AddComponent<PointsCollectedLabel>();
            label.pointText = AddText(points, "", TextRole::Body);
            label.pointCollectedKey = "Game/Points";
            points.AddComponent<ReportedLabel>("points");
            menu.pointsText = label;
            menu.collection =
                AddDialogButton(dialog, DialogSlot::Left, "Collection", "Game/Collection");
            Button& sets = AddDialogButton(dialog, DialogSlot::Right, "Sets", "Game/Sets");
            Ref<GameOverScoreMenu> self = menu;
            sets.OnClick().Subscribe([self] {
                if (self) self->ShowCollectableSelectMenu();
            });
            // A daily game's results offer Share in the place of the set choice: another set would
            // end the daily game.
            DailyResultsView& daily = root.AddComponent<DailyResultsView>();
            Button& share =
                AddDialogButton(dialog, DialogSlot::Right, "Share", "Daily/ShareButton");
            share.GetNode().SetActive(false);
            daily.share = share;
            daily.sets = sets;
            Ref<DailyResultsView> dailyRef = daily;
            share.OnClick().Subscribe([dailyRef] {
                if (dailyRef) dailyRef->Share();
            });
            Node& toastNode = dialog.card->AddChild("Toast");
            Place(toastNode, {0.2f, 1}, {0.8f, 1}, {0, -330}, {0, -220});
            Image& pill = toastNode.AddComponent<Image>();
            pill.SetColor(Ink());
            pill.SetRaycastTarget(false);
            Plate(pill, kPillCorner);
            Toast& toast = toastNode.AddComponent<Toast>();
            toast.text = AddText(toastNode, "", TextRole::Body);
            toastNode.AddComponent<ReportedLabel>("toast");
            toastNode.SetActive(false);
            daily.toast = toast;
            return menu;
        });
}

// A banner effect: a line of text that swells in, holds, and fades, then ends itself.
Template<GameFlowEffect> BannerEffect(const std::string& name, const std::string& key,
                                      float seconds, const EffectPlace& place, Node& spot,
                                      const Ref<MenuStack>& menus) {
    Ref<Node> marker = spot;
    return Template<GameFlowEffect>(name, [=](Node& root) -> GameFlowEffect& {
        GameFlowEffect& effect = root.AddComponent<GameFlowEffect>();
        StandAt(root, effect, place, marker.Get());
        // Too long for its place at the title's size, it is drawn smaller (down to the body size)
        // rather than broken in the middle of a word.
        AddLabel(root, key, TextRole::Title);
        // Out of sight under a menu (the first game's tutorial card) while it plays on unseen.
        root.AddComponent<HiddenUnderMenus>().stack = menus;
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(BannerController(seconds));
        return effect;
    });
}

Template<PlayerInterationEffect> PraiseEffect(Node& spot) {
    using Praise = PlayerInterationEffect;
    Ref<Node> marker = spot;
    return Template<Praise>("Praise", [marker](Node& root) -> Praise& {
        Praise& effect = root.AddComponent<Praise>();
        StandAt(root, effect, kPraisePlace, marker.Get());
        // Each word a step up from the last as a streak of quick finds grows.
        effect.amazingText = "Game/Amazing";
        effect.amazingStreakTexts = {"Game/Superb", "Game/Brilliant", "Game/Fantastic",
                                     "Game/Unstoppable"};
        effect.goodText = "Game/Good";
        effect.goodStreakTexts = {"Game/Nice", "Game/Great", "Game/Excellent"};
        effect.text = AddText(root, "", TextRole::Heading);
        SpritePtr dot = SoftDotSprite(Devices(root.GetEngine()).Renderer());
        Node& amazing = root.AddChild("AmazingParticles");
        effect.amazingParticle = amazing.AddComponent<ParticleSystem>();
        effect.amazingParticle->settings = PraiseParticles(root.GetEngine(), true);
        effect.amazingParticle->settings.sprite = dot;
        Node& good = root.AddChild("GoodParticles");
        effect.goodParticle = good.AddComponent<ParticleSystem>();
        effect.goodParticle->settings = PraiseParticles(root.GetEngine(), false);
        effect.goodParticle->settings.sprite = dot;
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(PraiseController());
        return effect;
    });
}

// The end-of-game texts, and the display factory the boards and the results draw with.
void AddGameContent(Node& root, ResultsSources& sources) {
    Node& content = root.AddChild("Content");
    sources.factory = AddDisplayFactory(content);
    EndMessages& messages = content.AddComponent<EndMessages>();
    messages.noCollectables = "Game/NoCollectables";
    messages.endMessages = {CollectableType::seashell, "Game/LittleCollectable",
                            "Game/SomeCollectable", "Game/MostCollectables"};
    sources.messages = messages;
}

// The score sits in a pill of the ink colour: whatever the palette makes its letters, they read
// against it.
GameScoreLabel& AddGameScore(Node& safe) {
    Node& pill = safe.AddChild("ScorePill");
    PlaceOriented(pill, {{0.03f, 0.02f}, {0.55f, 0.08f}}, InColumn(0.3f, 0.41f));
    Image& pillImage = pill.AddComponent<Image>();
    Color pillColor = Ink();
    pillColor.a = 0.55f;
    pillImage.SetColor(pillColor);
    pillImage.SetRaycastTarget(false);
    Plate(pillImage, kPillCorner);
    Node& score = safe.AddChild("Score");
    PlaceOriented(score, {{0.06f, 0.02f}, {0.53f, 0.08f}},
                  InColumn(0.3f, 0.41f, kColumnLeft + 0.03f, kColumnRight - 0.02f));
    GameScoreLabel& scoreLabel = score.AddComponent<GameScoreLabel>();
    scoreLabel.scoreKey = "Game/Score";
    scoreLabel.scoreText = AddText(score, "", TextRole::Number);
    // The highlight in its narrow ink outline, crisp against it in every palette.
    score.AddComponent<ColoredText>();
    score.AddComponent<ReportedLabel>("score");
    // The score pops from its left edge, where the text starts, so it swells in place.
    score.SetPivot({0, 0.5f});
    ScorePop& scorePop = score.AddComponent<ScorePop>();
    scorePop.text = scoreLabel.scoreText;
    score.GetComponent<Text>()->SetAlignment(TextAlign::MiddleLeft);
    return scoreLabel;
}

struct GameClock {
    BoardTimerDisplay& bar;
    TimeChangeFloater& floater;
};

// The bar leaves the right end of its row to the whole seconds left.
BoardTimerDisplay& AddTimerBar(Node& safe) {
    Node& timerNode = safe.AddChild("Timer");
    PlaceOriented(timerNode, {{0.05f, 0.09f}, {0.84f, 0.12f}},
                  InColumn(0.5f, 0.56f, kColumnLeft, 0.86f));
    BoardTimerDisplay& bar = timerNode.AddComponent<BoardTimerDisplay>();
    bar.sliderHolder = timerNode.AddComponent<Image>();
    InsetPlate(*bar.sliderHolder, kPillCorner);
    Node& barBackground = timerNode.AddChild("Background");
    Place(barBackground, {0, 0}, {1, 1}, {6, 6}, {-6, -6});
    bar.sliderBackground = barBackground.AddComponent<Image>();
    InsetPlate(*bar.sliderBackground, kPillCorner);
    // The fill grows from the track's left end inside it, round at both ends; nearly empty it is
    // a shrinking disc in the track's round end, and nothing at 0.
    Node& fill = barBackground.AddChild("Fill");
    fill.Stretch();
    bar.sliderFill = fill.AddComponent<Image>();
    InsetPlate(*bar.sliderFill, kPillCorner);
    bar.sliderFill->SetRoundFill(true);
    bar.sliderRectTrans = fill;
    return bar;
}

// The seconds left beside the bar, and the time a selection gives or takes under them.
GameClock AddGameClock(Node& safe) {
    BoardTimerDisplay& bar = AddTimerBar(safe);
    Node& seconds = safe.AddChild("TimeLeft");
    PlaceOriented(seconds, {{0.85f, 0.083f}, {0.95f, 0.127f}}, InColumn(0.485f, 0.575f, 0.87f));
    // Light on the palette's pastels: white in an ink outline reads on every set's background.
    Text& secondsText = AddText(seconds, "", 60);
    secondsText.SetColor({1, 1, 1, 1});
    secondsText.SetOutline(InkOutline());
    seconds.AddComponent<ReportedLabel>("timeLeft");
    TimerReadout& readout = seconds.AddComponent<TimerReadout>();
    readout.label = secondsText;
    readout.fill = bar.sliderFill;
    readout.pulsed = {bar.GetNode(), seconds};
    readout.labelColor = secondsText.GetColor();
    // In the last seconds the number grows from its own size to a heading's.
    readout.urgentScale = TextSize(TextRole::Heading) / secondsText.FontSize();
    // From 5 s left the bar warms to red and pulses with a tick each second: late enough not to
    // nag through a normal game, early enough to hurry a last find.
    readout.warningSeconds = 5;
    bar.readout = readout;
    // The time a selection gives or takes shows at button size right under the seconds, rises a
    // little towards them and fades over 0.9 s; texts at once stack downwards, clear of the
    // buttons above the clock.
    Node& timeChanges = safe.AddChild("TimeChanges");
    PlaceOriented(timeChanges, {{0.7f, 0.128f}, {0.99f, 0.17f}},
                  InColumn(0.58f, 0.65f, 0.72f, kColumnRight));
    TimeChangeFloater& floater = timeChanges.AddComponent<TimeChangeFloater>();
    floater.gainKey = "Game/TimeGained";
    floater.lossKey = "Game/TimeLost";
    floater.fontSize = TextSize(TextRole::Button);
    floater.largerFontSize = StepUp(floater.fontSize, true);
    floater.outlineColor = InkOutline();
    return {bar, floater};
}

// The board lies on a rounded plate like every other surface: a rim in the dark base with the
// kit's shadow, the light face inside it (the light base at 0.6 over the rim, mixed into one
// opaque colour). The face's middle is a plain opaque rectangle, and the rim and its shadow leave
// out the middle the face hides: a software rasteriser fills that faster than the one blended
// rectangle the board once had.
void AddBoardPlate(Node& holder, GameView& view) {
    Image& rim = holder.AddComponent<Image>();
    rim.SetRaycastTarget(false);
    Plate(rim, kPanelCorner);
    SolidMiddle(rim);
    rim.SetHollow(kBoardRim);
    view.boardRim = rim;
    Node& face = holder.AddChild("Face");
    Place(face, {0, 0}, {1, 1}, {kBoardRim, kBoardRim}, {-kBoardRim, -kBoardRim});
    Image& gridBackground = face.AddComponent<Image>();
    gridBackground.SetRaycastTarget(false);
    InsetPlate(gridBackground, kPanelCorner - kBoardRim / kUnitsPerReferencePixel);
    SolidMiddle(gridBackground);
    view.gridBackground = gridBackground;
}

// The board's holder, sized to the screen, with its plate and the board on it.
BoardDisplay& AddGameBoard(Node& safe, GameView& view, const Template<Collectable>& item) {
    Node& holder = safe.AddChild("BoardHolder");
    // Anchored at a point: the board scaler sets the height when it starts, before the first
    // layout, and a size against anchors that stretch would be read against a parent not yet sized.
    holder.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder.SetSize({1020, 1300});
    holder.SetLocalPosition({0, 10});
    AddBoardPlate(holder, view);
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
    // In landscape the board takes the left of the screen at its full height (after the scaler,
    // so that it has the last word there).
    PlaceInLandscape(holder, {{kBoardLeft, 0.03f}, {kBoardRight, 0.97f}});
    Node& boardNode = holder.AddChild("Board");
    Place(boardNode, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    BoardDisplay& board = boardNode.AddComponent<BoardDisplay>();
    // A new board pops in as a wave, 20 ms a step: 0.26 s corner to corner on a 7 x 7 board.
    board.dealStagger = 0.02f;
    board.collectableGridDisplay = AddCollectableGrid(boardNode, kBoardGrid, item);
    return board;
}

MenuManager& AddGameMenus(Node& canvasNode, Node& managers) {
    MenuManager& menus = AddMenuLayer(canvasNode, managers);
    menus.warningMenu = WarningMenuTemplate();
    menus.pauseMenu = PauseMenuTemplate();
    menus.accessMenu = AccessMenuTemplate();
    menus.pauseGameMenu = PauseGameMenuTemplate();
    menus.collectableScoreMenu = CollectableScoreMenuTemplate();
    menus.statisticsMenu = StatisticsMenuTemplate();
    menus.collectableSelectionMenu = CollectableSelectionMenuTemplate();
    menus.tutorialMenu = TutorialMenuTemplate();
    menus.tutorialListMenu = TutorialListMenuTemplate();
    menus.sceneCoordinator = managers.AddComponent<SceneCoordinator>();
    managers.AddComponent<InteruptHandling>().menuManager = menus;
    return menus;
}

// The game scene's own buttons (set, help, pause) show from the start of a game to its end: a
// set switched during the end effect would restart the board before the results showed the game
// just played.
void AddGameButtons(Node& safe, Node& managers, MenuManager& menus) {
    std::vector<Ref<Button>> ownButtons = AddProgressionButtons(safe, menus);
    PlaceHudButtonInColumn(*safe.Find("SetButton"), 0.91f);
    PlaceHudButtonInColumn(*safe.Find("HelpButton"), 0.785f);
    // The pause button sits left of the set and help buttons, right of the score.
    Button& pause =
        AddIconButton(safe, "Pause", "pause", {kHudButtonUnits, kHudButtonUnits}, false);
    PlaceHudButton(pause.GetNode(), 0.625f);
    PlaceHudButtonInColumn(pause.GetNode(), 0.66f);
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
}

struct ResultsNavigation {
    Node& row;
    Button& previous;
    Button& next;
    Button& playAgain;
};

// The results' navigation stays above the menus it steps through (and hides under any other).
ResultsNavigation AddResultsNavigation(Node& canvasNode) {
    Node& navArea = AddSafeArea(canvasNode, "NavArea");
    Node& nav = navArea.AddChild("Nav");
    PlaceOriented(nav, {{0.03f, 0.87f}, {0.97f, 0.97f}},
                  InColumn(0.84f, 0.97f, kColumnLeft, 0.98f));
    // Back and next step through the results on the left as arrows, the way the score cards
    // browse their sets: words would not fit three to a row at the larger sizes of every
    // language. Playing again is the main choice, on the right, with the rest of the row, so that
    // its words keep to one line where they can.
    Button& previous = AddIconButton(nav, "Previous", "arrow_left", {200, 140});
    PlaceOriented(previous.GetNode(), {{0, 0}, {0.2f, 1}}, {{0, 0}, {0.2f, 1}});
    Button& next = AddIconButton(nav, "Next", "arrow_right", {200, 140});
    PlaceOriented(next.GetNode(), {{0.22f, 0}, {0.42f, 1}}, {{0.22f, 0}, {0.42f, 1}});
    Button& playAgain =
        AddButton(nav, "PlayAgain", "Game/PlayAgain", {560, 140}, ButtonKind::Primary);
    PlaceOriented(playAgain.GetNode(), {{0.44f, 0}, {1, 1}}, {{0.44f, 0}, {1, 1}});
    return {nav, previous, next, playAgain};
}

// The rules of play and the feedback of a tap.
void AddGameplay(Node& managers, const GameClock& clock, GameScoreLabel& scoreLabel,
                 BoardDisplay& board, Node& particles, Node& praiseSpot, ResultsSources& sources) {
    BoardTimer& timer = managers.AddComponent<BoardTimer>();
    timer.display = clock.bar;
    clock.floater.timer = timer;
    ScoreManager& scores = managers.AddComponent<ScoreManager>();
    scores.scoreLabel = scoreLabel;
    sources.scores = scores;
    managers.AddComponent<AddPointManager>();
    sources.collection = managers.AddComponent<CollectionManager>();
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
    feedback.playerInteration = PraiseEffect(praiseSpot);
    WrongSelectionFeedback& wrongFeedback = managers.AddComponent<WrongSelectionFeedback>();
    wrongFeedback.boardDisplay = board;
    CorrectSelectionManager& correct = managers.AddComponent<CorrectSelectionManager>();
    correct.particleParent = particles;
    board.correctSelectionManager = correct;
}

GameOverManager& AddGameResults(Node& managers, MenuManager& menus, const ResultsNavigation& nav,
                                const Template<Collectable>& item, const ResultsSources& sources) {
    GameOverManager& results = managers.AddComponent<GameOverManager>();
    results.nextButton = nav.next;
    results.previousButton = nav.previous;
    results.playAgainButton = nav.playAgain;
    results.navigationRow = nav.row;
    results.menuManager = menus;
    results.endMessageMenu = EndMessageMenuTemplate(item, sources);
    results.collectablesFoundMenu = CollectablesFoundMenuTemplate(item, sources);
    results.gameOverMenu = GameOverScoreMenuTemplate(sources);
    Ref<GameOverManager> resultsRef = results;
    nav.next.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->NextMenu();
    });
    nav.previous.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->PreviousMenu();
    });
    nav.playAgain.OnClick().Subscribe([resultsRef] {
        if (resultsRef) resultsRef->PlayAgain();
    });
    return results;
}

// The start banner gives the player 1.5 s to get ready; the end banner 2 s to see the last board.
void AddGameCoordinator(Node& root, Node& managers, MenuManager& menus, Node& startSpot,
                        Node& endSpot) {
    Node& effects = root.AddChild("Effects");
    StartEndCoordinator& start = effects.AddChild("Start").AddComponent<StartEndCoordinator>();
    start.startGame =
        BannerEffect("StartEffect", "Game/Start", 1.5f, kStartPlace, startSpot, menus.menuStack);
    StartEndCoordinator& end = effects.AddChild("End").AddComponent<StartEndCoordinator>();
    end.isEnd = true;
    end.endGame = BannerEffect("EndEffect", "Game/End", 2.0f, kEndPlace, endSpot, menus.menuStack);
    GameCoordinator& coordinator = managers.AddComponent<GameCoordinator>();
    coordinator.startGameEffect = start;
    coordinator.endGameEffect = end;
    coordinator.menuManager = menus;
    menus.gameCoordinator = coordinator;
    coordinator.warningConfig = ProceedWarning({"Game/SwitchSets", "Game/SwitchSetsQuestion"});
}

void BuildGame(Node& root) {
    AddSharedObjects(root);
    ResultsSources results;
    AddGameContent(root, results);

    Ref<Image> gameBackground;
    Node& canvasNode = AddSceneCanvas(root, &gameBackground);
    GameView& view = canvasNode.AddComponent<GameView>();
    view.gameBackground = gameBackground;
    Node& safe = AddSafeArea(canvasNode);
    GameScoreLabel& scoreLabel = AddGameScore(safe);
    GameClock clock = AddGameClock(safe);
    Template<Collectable> item = CollectableTemplate(PieceMaterials::Make());
    BoardDisplay& board = AddGameBoard(safe, view, item);

    // A correctly tapped piece pops over the new board, and the sparks fly over both.
    Node& pops = canvasNode.AddChild("Pops");
    pops.Stretch();
    board.popLayer = pops;
    Node& particles = canvasNode.AddChild("Particles");
    particles.Stretch();
    Node& startSpot = EffectSpot(canvasNode, "StartSpot", kStartPlace);
    Node& praiseSpot = EffectSpot(canvasNode, "PraiseSpot", kPraisePlace);
    Node& endSpot = EffectSpot(canvasNode, "EndSpot", kEndPlace);

    Node& managers = root.AddChild("Managers");
    MenuManager& menus = AddGameMenus(canvasNode, managers);
    AddGameButtons(safe, managers, menus);
    ResultsNavigation nav = AddResultsNavigation(canvasNode);
    AddGameplay(managers, clock, scoreLabel, board, particles, praiseSpot, results);
    GameOverManager& gameOver = AddGameResults(managers, menus, nav, item, results);

    BackButtonGameCoordinator& back = managers.AddComponent<BackButtonGameCoordinator>();
    back.menuManager = menus;
    back.gameOverManager = gameOver;
    menus.backButtons = managers.AddComponent<BackButtonManager>();
    AddGameCoordinator(root, managers, menus, startSpot, endSpot);
    managers.AddComponent<TutorialManager>().menuManager = menus;

    // Last: it collects every gameplay listener above when it wakes.
    BoardManager& boardManager = managers.AddComponent<BoardManager>();
    board.boardManager = boardManager;
    menus.boardManager = boardManager;
}

}  // namespace

void RegisterGameScene(SceneRegistry& registry) {
    registry.Register(GameSceneName, BuildGame);
}

}  // namespace twinless
