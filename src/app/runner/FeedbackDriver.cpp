// The game scene's feedback in the `state` answer (member "feedback"): what answers a selection
// on screen in the frame it is reported in: the score's pop, the time changes floating from the
// clock, the correct-selection burst, the board items' flashes, shakes and deal-in, the praise
// showing, and the clock's readout.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/ColorJson.h"
#include "app/runner/GameDriver.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Rounded.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "presentation/BoardDisplay.h"
#include "presentation/BoardTimerDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/CorrectSelectionManager.h"
#include "presentation/PieceFeedback.h"
#include "presentation/PiecePop.h"
#include "presentation/PlayerInterationEffect.h"
#include "presentation/TapFeedback.h"
#include "presentation/TimerReadout.h"
#include "theme/Contrast.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// The pivot is a fraction of the node's size, so it is scaled to a local point before the
// placement maps it to the screen: a 200 by 100 node with pivot (0.5, 0.5) gives the local point
// (100, 50).
Json ScreenPoint(const Node& node) {
    const Placement placement = node.WorldPlacement();
    const Vec2 pivot = node.Pivot();
    const Vec2 at = placement.ToScreen({placement.size.x * pivot.x, placement.size.y * pivot.y});
    return Json::array({Rounded(at.x, 1), Rounded(at.y, 1)});
}

// The opacity a node is drawn with: its canvas groups' and those above it, multiplied.
float DrawnAlpha(const Node& node) {
    // A node without a group leaves the product as it is; a group at 0.5 inside one at 0.8 gives
    // 0.4. The alpha of an image's or text's own colour is not part of it.
    float alpha = 1;
    for (const Node* n = &node; n; n = n->Parent())
        if (const CanvasGroup* group = n->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha;
}

// Compares the item with its rest pose: scale 1 and its direct children at x 0. The tolerance of
// 0.001 lets a scale of 1.0005 count as rest, while 1.002 does not. The item's own position and a
// child's vertical shift are not looked at.
bool Displaced(const Collectable& item) {
    const Node& root = item.GetNode();
    if (std::fabs(root.LocalScale().x - 1) > 1e-3f || std::fabs(root.LocalScale().y - 1) > 1e-3f)
        return true;
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        if (std::fabs(root.Child(i).LocalPosition().x) > 1e-3f) return true;
    }
    return false;
}

Json TimeChangesJson(Engine& engine) {
    Json changes = Json::array();
    if (TimeChangeFloater* floater = engine.FindFirst<TimeChangeFloater>()) {
        for (const TimeChangeFloater::Floating& f : floater->Floats()) {
            const Text* text = f.text.Get();
            // An entry whose text or node is gone is skipped, as there is nothing left on screen
            // to report.
            if (!text || !f.node) continue;
            changes.push_back({{"text", text->GetText()},
                               {"seconds", Rounded(f.seconds)},
                               {"age", Rounded(f.age)},
                               {"risen", Rounded(f.risen)}});
        }
    }
    return changes;
}

// The correct-selection burst: the effect's systems, the first and those below it (sparks of
// other kinds), taken together.
Json BurstJson(const CorrectSelectionManager& correct, ParticleSystem& system) {
    // Starts with the given system, so the list is never empty; only direct children are added,
    // not systems nested deeper.
    std::vector<ParticleSystem*> systems{&system};
    Node& node = system.GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (ParticleSystem* part = node.Child(i).GetComponent<ParticleSystem>())
            systems.push_back(part);
    bool playing = false;
    size_t particles = 0;
    float travel = 0, across = 0;
    for (ParticleSystem* part : systems) {
        playing = playing || part->IsPlaying();
        particles += part->ParticleCount();
        // The systems burst over one another, so the widest counts, not the sum. `travel` is taken
        // before the node's scale; `across` doubles it for both sides and applies the horizontal
        // scale, without its sign so that a mirrored node still measures positive. A travel of 40
        // at scale 1.5 is 120 across.
        travel = std::max(travel, part->FarthestTravel());
        across = std::max(across, 2 * part->FarthestTravel() *
                                      std::fabs(part->GetNode().WorldPlacement().scale.x));
    }
    // The burst's width is also given in pieces: 120 across over a piece 80 wide is 1.5. A width
    // of zero or less gives null instead of a division by zero.
    const float piece = correct.LastPieceScreenWidth();
    return {{"playing", playing},
            {"particles", particles},
            {"at", ScreenPoint(node)},
            {"travel", Rounded(travel)},
            {"across", Rounded(across, 1)},
            {"pieces", piece > 0 ? Json(Rounded(across / piece, 2)) : Json()}};
}

Json PiecePopsJson(Engine& engine) {
    Json pops = Json::array();
    std::vector<PiecePop*> popping;
    engine.FindAll(popping);
    for (PiecePop* pop : popping) {
        // Only pops in progress are listed, so an empty array means none is playing.
        if (pop->IsDestroyed() || !pop->Playing()) continue;
        pops.push_back({{"scale", Rounded(pop->CurrentScale())},
                        {"alpha", Rounded(pop->CurrentAlpha())},
                        {"flash", Rounded(pop->FlashAlpha())},
                        {"rect", RectJson(pop->GetNode().WorldRect())}});
    }
    return pops;
}

// The board items' flashes, shakes and deal-in, by their place on the board.
void AddBoardItemMembers(Engine& engine, Json& feedback) {
    Json flashing = Json::array(), shaking = Json::array(), moving = Json::array();
    int dealing = 0;
    // Starts at fully opaque, so a board with no selectable item that has feedback reports 1.
    float faintest = 1;
    Json uniqueAt = nullptr;
    // The numbers in `flashing`, `shaking` and `moving` are indices into this list, counted from
    // 0.
    std::vector<Collectable*> items = BoardItems(engine);
    const BoardDisplay* board = engine.FindFirst<BoardDisplay>();
    const Collectable* unique = board ? board->UniqueCollectable() : nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        // Done before the feedback check below, so the unique item is located even if it has no
        // PieceFeedback. Without a board, or with no match, `uniqueAt` stays null.
        if (items[i] == unique) uniqueAt = ScreenPoint(items[i]->GetNode());
        const PieceFeedback* piece = items[i]->GetComponent<PieceFeedback>();
        // An item without PieceFeedback is left out of all the members that follow, `moving` and
        // `faintest` included.
        if (!piece) continue;
        if (piece->Flashing()) flashing.push_back(i);
        if (piece->Shaking()) shaking.push_back(i);
        if (Displaced(*items[i])) moving.push_back(i);
        if (piece->Dealing()) ++dealing;
        // An item that cannot be selected does not lower the figure, however dim it is drawn.
        if (items[i]->Selectable()) faintest = std::min(faintest, DrawnAlpha(items[i]->GetNode()));
    }
    feedback["faintest"] = Rounded(faintest, 2);
    feedback["flashing"] = flashing;
    feedback["shaking"] = shaking;
    // Items drawn away from their rest: grown or shrunk, or a layer shifted sideways.
    feedback["moving"] = moving;
    // A count, unlike the lists of indices beside it.
    feedback["dealing"] = dealing;
    feedback["uniqueAt"] = uniqueAt;
}

// Lists every effect that is not destroyed, whatever its scale, so a reader judges from `key`,
// `text` and `scale` what is showing.
Json PraiseJson(Engine& engine) {
    Json praise = Json::array();
    std::vector<PlayerInterationEffect*> effects;
    engine.FindAll(effects);
    for (PlayerInterationEffect* effect : effects) {
        if (effect->IsDestroyed()) continue;
        const Text* text = effect->text.Get();
        praise.push_back({{"key", effect->ShownKey()},
                          {"text", text ? text->GetText() : ""},
                          {"scale", Rounded(effect->GetNode().LocalScale().x)}});
    }
    return praise;
}

// The clock's readout, and the bar's empty track it is read against.
Json TimerJson(Engine& engine, const TimerReadout& readout) {
    Json timer = {{"seconds", readout.ShownSeconds()},
                  {"warning", Rounded(readout.Warning())},
                  {"pulsing", readout.Pulsing()},
                  {"grown", Rounded(readout.Grown())},
                  {"fill", RgbJson(readout.CurrentFillColor())}};
    if (BoardTimerDisplay* bar = engine.FindFirst<BoardTimerDisplay>()) {
        // `empty` and `contrast` come as a pair and are missing when the bar or its background is.
        // The contrast is worked out from the colours themselves, not from the 8-bit values
        // reported beside it.
        if (Image* empty = bar->sliderBackground.Get()) {
            timer["empty"] = RgbJson(empty->GetColor());
            timer["contrast"] =
                Rounded(ContrastRatio(readout.CurrentFillColor(), empty->GetColor()), 2);
        }
    }
    return timer;
}

void AddFeedbackMembers(App& app, Json& state) {
    Engine& engine = app.GetEngine();
    // The board's timer marks a scene with a game in it; elsewhere the whole `feedback` member is
    // absent. Within it `scorePop`, `burst` and `timer` depend on their component being found,
    // while `timeChanges`, `pops` and `praise` are always there, as empty arrays if need be.
    if (!engine.FindFirst<BoardTimer>()) return;
    Json feedback = Json::object();
    if (ScorePop* pop = engine.FindFirst<ScorePop>()) {
        feedback["scorePop"] = {{"popping", pop->Popping()},
                                {"scale", Rounded(pop->CurrentScale())},
                                {"tint", RgbJson(pop->CurrentTint())}};
    }
    feedback["timeChanges"] = TimeChangesJson(engine);
    if (CorrectSelectionManager* correct = engine.FindFirst<CorrectSelectionManager>()) {
        // The manager may have no current system, in which case `burst` is left out.
        if (ParticleSystem* system = correct->CurrentParticleSystem())
            feedback["burst"] = BurstJson(*correct, *system);
    }
    feedback["pops"] = PiecePopsJson(engine);
    AddBoardItemMembers(engine, feedback);
    feedback["praise"] = PraiseJson(engine);
    if (TimerReadout* readout = engine.FindFirst<TimerReadout>())
        feedback["timer"] = TimerJson(engine, *readout);
    state["feedback"] = feedback;
}

}  // namespace

// Needs no App, unlike the registrations that add commands: the state member is handed the app
// when it is called.
void AddFeedbackDriverMembers(HeadlessDriver& driver) {
    driver.State().Add("feedback", AddFeedbackMembers);
}

}  // namespace twinless
