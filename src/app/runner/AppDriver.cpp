// The application's part of the automation protocol: the menus of any scene, the collection
// screen, the audio and time scale, a quit the game asked for; the interactable elements with
// their screen rectangles (`interactables`) and the time a scene takes from its request to its
// first frame (`load-time`).
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Interactables.h"
#include "app/runner/Rounded.h"
#include "audio/AudioManager.h"
#include "menus/MenuStack.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/TypeName.h"
#include "platform/ui/UiEngine.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/CollectionDisplay.h"
#include "presentation/ProgressEffectManager.h"
#include "presentation/UnlockCollectionView.h"
#include "progression/UnlockStore.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// Without a menu stack the "menus" key is left out, while an empty stack gives an empty array, so
// a reader can tell the two apart. Each menu is named by its dynamic type, in the order of
// Menus().
void AddMenus(App& app, Json& state) {
    MenuStack* stack = app.GetEngine().FindFirst<MenuStack>();
    if (!stack) return;
    Json menus = Json::array();
    for (Menu* menu : stack->Menus()) menus.push_back(TypeName(typeid(*menu)));
    state["menus"] = menus;
}

// The selected set, the points and the unlocked sets, from the saved documents.
void AddProgress(App& app, Json& state) {
    GameStateComponent* store = FindStore(app.GetEngine());
    if (!store) return;
    GameState& documents = store->Store();
    if (auto progress = documents.GameProgress())
        state["selected"] = CollectableTypeName(progress->selectedType);
    if (!documents.UnlockData()) return;
    UnlockStore unlock(documents);
    state["points"] = unlock.CurrentPoints();
    Json sets = Json::array();
    for (CollectableType type : AllCollectableTypes()) {
        if (unlock.CollectableUnlocked(type)) sets.push_back(CollectableTypeName(type));
    }
    state["unlocked"] = sets;
}

void AddCollection(App& app, Json& state) {
    CollectionDisplay* display = app.GetEngine().FindFirst<CollectionDisplay>();
    if (!display) return;
    int pieces = 0;
    int locked = 0;
    // Without a grid both counts stay 0 and the rest of the collection is still reported.
    if (CollectableGridDisplay* grid = display->collectableGrid.Get()) {
        for (const Ref<Collectable>& ref : grid->BoardCollectables()) {
            const Collectable* item = ref.Get();
            // Empty references count neither as pieces nor as locked. With 12 references, 2 of
            // them empty and 3 pieces not selectable, the result is 10 pieces and 3 locked.
            if (!item) continue;
            ++pieces;
            if (!item->Selectable()) ++locked;
        }
    }
    // The optional parts are tested before they are followed, so a missing grid, medal or unlock
    // panel reads as false.
    Json collection = {
        {"shown", CollectableTypeName(display->Shown())},
        {"current", CollectableTypeName(display->CurrentType())},
        {"pieces", pieces},
        {"lockedPieces", locked},
        {"gridShown", display->collectableGrid && display->collectableGrid->GetNode().ActiveSelf()},
        {"medal", display->collectionCompleted && display->collectionCompleted->ActiveSelf()},
        {"unlockPanel",
         display->unlockCollectionView && display->unlockCollectionView->GetNode().ActiveSelf()}};
    // "effect" has three outcomes: no key without an effect manager, null when the manager lacks a
    // shown type or a current effect, and otherwise the name of the set.
    if (ProgressEffectManager* effects = display->progressEffectManager.Get()) {
        auto shown = effects->ShownType();
        collection["effect"] = shown && effects->CurrentProgressEffect()
                                   ? Json(CollectableTypeName(*shown))
                                   : Json(nullptr);
    }
    state["collection"] = collection;
}

void AddAudio(App& app, Json& state) {
    Engine& engine = app.GetEngine();
    AudioManager* audio = FindAudio(engine);
    // Written in any scene: without an audio manager "muted" is false, and the volume comes
    // through the recorder from whichever device is in use.
    state["audio"] = {{"soundVolume", Rounded(app.HeardAudio().Effects().Volume())},
                      {"muted", audio && audio->Muted()},
                      {"timeScale", Rounded(engine.GetTime().TimeScale())}};
    // The key appears only once a quit has been requested, so its absence means no.
    if (engine.QuitRequested()) state["quitRequested"] = true;
}

// The player's access settings as the game holds them, with the best relaxed scores per set.
void AddAccess(App& app, Json& state) {
    Engine& engine = app.GetEngine();
    const std::shared_ptr<AccessSettings> settings = FindAccessSettings(engine);
    if (!settings) return;
    // Starts as an object so that a player without relaxed scores gets {} rather than null.
    Json relaxed = Json::object();
    for (const GameData::CollecableScore& entry : settings->relaxedScores) {
        // Sets without a score are left out. Should a type occur twice, the later entry replaces
        // the earlier one.
        if (!entry.scores.empty())
            relaxed[std::string(CollectableTypeName(entry.type))] = entry.scores;
    }
    state["access"] = {{"colorSymbols", settings->colorSymbols},
                       {"relaxedPace", settings->relaxedPace},
                       {"reducedMotion", settings->reducedMotion},
                       {"engineReducedMotion", engine.ReducedMotion()},
                       {"relaxedScores", relaxed}};
}

// The language the texts are in and whether larger text is on, as the player sees them.
void AddText(App& app, Json& state) {
    const TextOptions& options = app.GetTextOptions();
    state["language"] = options.Language();
    state["largerText"] = options.LargerText();
}

// Every node below the root, in tree order, with whether it is active in the hierarchy.
void AddNodes(const Node& root, Json& list) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        const Node& child = root.Child(i);
        if (child.IsDestroyed()) continue;
        list.push_back({{"path", child.Path()}, {"active", child.ActiveInHierarchy()}});
        AddNodes(child, list);
    }
}

// Turns the engine's interactable elements into JSON, keeping their order. Elements that cannot be
// used at the moment can still be told apart by their "interactable" flag, and no elements at all
// gives an empty array.
Json Interactables(Engine& engine) {
    Json list = Json::array();
    for (const InteractableElement& entry : InteractableElements(engine)) {
        const Node& node = entry.element->GetNode();
        const Rect rect = node.WorldRect();
        list.push_back({{"path", node.Path()},
                        {"kind", TypeName(typeid(*entry.element))},
                        {"interactable", entry.interactable},
                        {"x", Rounded(rect.x)},
                        {"y", Rounded(rect.y)},
                        {"width", Rounded(rect.width)},
                        {"height", Rounded(rect.height)}});
    }
    return list;
}

}  // namespace

void AddAppDriverMembers(HeadlessDriver& driver, App& app) {
    driver.State().Add("menus", AddMenus);
    driver.State().Add("progress", AddProgress);
    driver.State().Add("collection", AddCollection);
    driver.State().Add("audio", AddAudio);
    driver.State().Add("access", AddAccess);
    driver.State().Add("text", AddText);
    driver.AddCommand("interactables", "interactables",
                      [&app](const HeadlessDriver::Arguments& args) {
                          if (!args.empty())
                              throw HeadlessDriver::CommandError("usage: interactables");
                          return Json{{"ok", true}, {"elements", Interactables(app.GetEngine())}};
                      });
    driver.AddCommand("nodes", "nodes", [&app](const HeadlessDriver::Arguments& args) {
        if (!args.empty()) throw HeadlessDriver::CommandError("usage: nodes");
        Json list = Json::array();
        AddNodes(app.GetEngine().SceneRoot(), list);
        AddNodes(app.GetEngine().KeepAliveRoot(), list);
        return Json{{"ok", true}, {"nodes", list}};
    });
    // A tap at a point of a node given as fractions of its rectangle (0 0 its top left, 1 1 its
    // bottom right): where on a slider the finger lands.
    driver.AddCommand(
        "tap-at", "tap-at PATH FX FY", [&driver, &app](const HeadlessDriver::Arguments& args) {
            if (args.size() != 3) throw HeadlessDriver::CommandError("usage: tap-at PATH FX FY");
            Engine& engine = app.GetEngine();
            Node* node = driver.WaitForActive([&] { return engine.FindNode(args[0]); });
            if (!node || !node->ActiveInHierarchy())
                throw HeadlessDriver::CommandError("no active node at \"" + args[0] + "\"");
            float fx = -1, fy = -1;
            try {
                fx = std::stof(args[1]);
                fy = std::stof(args[2]);
            } catch (const std::exception&) {
            }
            if (!(fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1))
                throw HeadlessDriver::CommandError("FX and FY are fractions from 0 to 1");
            return Json{{"ok", true}, {"hit", driver.Tap(*node, args[0], {fx, fy})}};
        });
    // Loads the scene N times; each time from the request to the end of the scene's first frame
    // (the frame that loads it, then the frame that starts, lays out and draws it), wall clock.
    driver.AddCommand(
        "load-time", "load-time NAME N", [&driver, &app](const HeadlessDriver::Arguments& args) {
            if (args.size() != 2) throw HeadlessDriver::CommandError("usage: load-time NAME N");
            const int count = int(HeadlessDriver::WholeNumber(args[1], 1, 1000, "N"));
            driver.NeedOwnFrames("load-time");
            Engine& engine = app.GetEngine();
            if (!engine.Scenes().Has(args[0]))
                throw HeadlessDriver::CommandError("no scene named \"" + args[0] + "\"");
            std::vector<double> times;
            for (int i = 0; i < count; ++i) {
                auto begin = std::chrono::steady_clock::now();
                engine.LoadScene(args[0]);
                driver.RunFrames(2);
                times.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - begin)
                                    .count());
            }
            std::sort(times.begin(), times.end());
            return Json{{"ok", true},
                        {"scene", args[0]},
                        {"loads", count},
                        {"median_ms", Rounded(times[times.size() / 2])},
                        {"max_ms", Rounded(times.back())}};
        });
}

}  // namespace twinless
