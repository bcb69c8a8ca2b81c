// The web build's entry point: it brings up the page's canvas, input, saved data and sprites, then
// runs the game in the browser's frame loop through the runner every window shares, with the
// shared GL ES 2 renderer and OpenAL. Built with TWINLESS_PAGE_PROTOCOL (the tests' page),
// window.twinlessTest.call(name, argument) speaks the headless driver's protocol
// (docs/automation.md), with the page's own commands and state members added.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef TWINLESS_PAGE_PROTOCOL
#include "app/runner/HeadlessDriver.h"
#include "app/runner/PageViews.h"
#endif
#include "app/runner/Runner.h"
#include "flow/InteruptHandling.h"
#include "persistence/AccessSettings.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameStateComponent.h"
#include "persistence/LateFolderSaveLoad.h"
#include "persistence/NetworkedSaveLoad.h"
#include "persistence/SaveServerAddress.h"
#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/backends/openal/OpenAlAudioDevice.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebFetch.h"
#include "platform/backends/web/WebHttpClient.h"
#include "platform/backends/web/WebInput.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebShareSheet.h"
#include "platform/backends/web/WebSpriteAtlas.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/core/Log.h"
#include "platform/core/SecretText.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataWritten.h"
#include "platform/l10n/TextOptions.h"
#include "platform/media/BatchRenderer.h"
#include "platform/media/SpriteAtlas.h"
#include "scenes/SceneCatalog.h"

namespace twinless {
namespace {

#ifdef TWINLESS_PAGE_PROTOCOL
using Json = nlohmann::ordered_json;
using CommandError = HeadlessDriver::CommandError;
using Arguments = HeadlessDriver::Arguments;

// Test files may only be plain names inside the data directory.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}
#endif

constexpr const char* kDataDirectory = "/twinless";
constexpr const char* kAssetsDirectory = "/assets";
constexpr const char* kFontFile = "/assets/fonts/Comfortaa-Regular.ttf";
#ifdef TWINLESS_PAGE_PROTOCOL
constexpr size_t kEventsKept = 2000;
#endif
constexpr float kOpeningSeconds = 0.5f;  // the main menu's title drops in over 0.4 s

class WebApp {
  public:
    WebApp() : input(canvas) {}

    void Start() {
        WebPage::ForwardLog();
        if (!canvas.Start()) {
            WebPage::ShowFailure("Twinless needs WebGL, which this browser does not offer.");
            return;
        }
        input.Start();
        WebPage::HoldAudioWhileHidden();
        AccessSettings::SetSystemPrefersReducedMotion(WebPage::PrefersReducedMotion());
        saveServer = WebPage::SaveServer();
        // The address is not logged: it may carry the player's key.
#ifdef TWINLESS_PAGE_PROTOCOL
        WebPage::SetTestCall([this](const std::string& name, const std::string& argument) {
            return TestCall(name, argument);
        });
#endif
        Log::Message("Page started");
        StartStorage();
        StartSprites();
        // While the browser reads the storage and the kept sprites, or draws the sprites'
        // pictures, the page makes what needs neither: the renderer and the sound output.
        if (!MakeMedia()) return;
        mediaReady = true;
        StartWhenReady();
    }

  private:
    // ?scene=NAME opens that scene instead of the start scene (links to a screen, tests); a name
    // the game does not have is refused with a warning.
    static std::string StartScene() {
        auto scene = WebPage::QueryParameter("scene");
        if (!scene) return "";
        SceneRegistry scenes;
        RegisterAllScenes(scenes);
        if (scenes.Has(*scene)) return *scene;
        Log::Warning(Log::Format("Ignoring scene {0}: the game has no such scene", *scene));
        return "";
    }

    // The saved documents are read when the game starts. A visit that has saved before (or keeps
    // its documents on a save server too) waits for the first sync-in, which the page shell began
    // early; one that never saved starts at once, its saves held until the storage is in
    // (LateFolderSaveLoad).
    void StartStorage() {
        storageFirst = saveServer || WebStorage::SavedBefore();
        storage.Mount([this](bool) {
            Log::Message("Storage ready");
            storageReady = true;
            if (lateFolder) lateFolder->Arrived();
            StartWhenReady();
        });
    }

    // The back-end of a visit that starts before its storage is in.
    void UseLateFolder(AppOptions& options) {
        options.storeBackEnd = [this](GameState& store) -> std::unique_ptr<ISaveLoad> {
            auto backEnd = std::make_unique<LateFolderSaveLoad>(
                store, std::make_unique<SaveLoadWebGL>(store, kDataDirectory));
            lateFolder = backEnd.get();
            if (storageReady) lateFolder->Arrived();
            return backEnd;
        };
    }

    // The pages of what the first frame shows (the group "menu", which the atlas tool found by
    // running the start scene) are drawn at the canvas's density before it; the rest of the
    // interface's and the selected set's after it, in the background, and any other set's when
    // the game first shows it.
    void StartSprites() {
        std::string error;
        std::optional<AtlasIndex> index = WebSpriteAtlas::ReadIndex(kAssetsDirectory, &error);
        if (!index) {
            Log::Warning("Cannot load the sprite atlas: " + error);
            SpritesReady();
            return;
        }
        auto source = std::make_unique<WebSpriteAtlas>(kAssetsDirectory, *index);
        pageSource = source.get();
        for (const std::string& group : index->pageGroups)
            if (std::find(atlasGroups.begin(), atlasGroups.end(), group) == atlasGroups.end())
                atlasGroups.push_back(group);
        atlas = SpriteAtlas(std::move(*index), std::move(source));
        atlas.SetDensity(SpriteDensity({float(canvas.Width()), float(canvas.Height())}));
        pageSource->OnMade([this] {
            if (!atlasReady && pageSource->Drawing() == 0) SpritesReady();
        });
        atlas.Prefetch("menu");
        if (pageSource->Drawing() == 0) SpritesReady();
    }

    void SpritesReady() {
        Log::Message("Sprites ready");
        atlasReady = true;
        StartWhenReady();
    }

    bool MakeMedia() {
        std::string error;
        gpu = GlesGpuDevice::Create(&error);
        if (!gpu) {
            WebPage::ShowFailure("Twinless cannot draw with this browser's WebGL: " + error);
            return false;
        }
        std::unique_ptr<Font> font = Font::Load(kFontFile, &error);
        if (!font) Log::Warning("Cannot load the font: " + error);
        renderer = std::make_unique<BatchRenderer>(*gpu, std::move(font));
        // The canvas keeps showing the last frame drawn; one like it is not drawn again.
        renderer->SetSkipUnchangedFrames(true);
        atlas.Attach(*renderer);
        audio = OpenAlAudioDevice::Open();
        // Nothing can be heard before the first gesture: the output waits for it instead of
        // scheduling silence every 25 ms.
        audioHeld = WebPage::AudioLocked();
        if (audioHeld) audio->HoldOutput(true);
        return true;
    }

    // The game is made as soon as the renderer is there (and the storage, when it waits for it),
    // while the first frame's sprites may still be on their way; the frames run once they are in.
    void StartWhenReady() {
        if ((storageFirst && !storageReady) || !mediaReady) return;
        if (!runner) MakeGame();
        if (!atlasReady || running) return;
        running = true;
        // The frames run now: a page drawn later is finished a few ms a frame.
        if (pageSource) pageSource->FinishInSlices();
        WebPage::RunFrameLoop([this] { Frame(); });
    }

    void MakeGame() {
        Log::Message(storageReady ? "Storage ready, the game is made"
                                  : "The game is made, the storage still mounting");
        SetDataWrittenListener([this] { storage.Sync(); });
        // The language the player chose at an earlier visit, which the page keeps.
        AppOptions options;
        options.scene = StartScene();
        options.dataDir = kDataDirectory;
        options.assetsDir = kAssetsDirectory;
        options.language = WebPage::StoredLanguage();
        if (!storageFirst) UseLateFolder(options);
        if (saveServer) {
            // The documents are kept in the browser and on the server, in the player's own space
            // there (SERVER/saves/KEY, the key kept in the browser's storage too).
            try {
                if (auto address = PlayerSaveAddress(kDataDirectory, *saveServer)) {
                    http = std::make_unique<WebHttpClient>(fetch);
                    options.saveServerHttp = http.get();
                    options.saveServerAddress = *address;
                    Log::Message("Save server in use");
                }
            } catch (const std::exception& error) {
                Log::Error(std::string("The save server cannot be used: ") + error.what());
            }
        }
        // The page has one thread: the sounds are made after the first frame is on screen.
        runner = std::make_unique<Runner>(std::move(options),
                                          RunnerMedia{renderer.get(), audio.get(), &atlas}, false);
        Log::Message("Game made");
        runner->GetApp().GetEngine().GetServices().Provide<ShareSheet>(shareSheet);
        // The page's lang attribute and its next loading text follow the player's language.
        TextOptions& texts = runner->GetApp().GetTextOptions();
        auto tellPage = [&texts] {
            WebPage::SetLanguage(texts.Language(), texts.Chosen().language);
        };
        texts.Subscribe(tellPage);
        tellPage();
    }

    void Frame() {
        if (canvas.Refresh() || runner->Frames() == 0) {
            Log::Message(Log::Format("Canvas {0}x{1} at pixel ratio {2}", canvas.Width(),
                                     canvas.Height(), canvas.PixelRatio()));
            runner->Handle({PlatformEventKind::Resized,
                            0,
                            {float(canvas.Width()), float(canvas.Height())},
                            canvas.SafeArea()});
        }
        if (runner->Frames() == 0 && runner->GetEngine().SceneName() == "MainMenu") {
            // The loading screen stood in for the menu's opening: the game is run past it before
            // the first frame, which then shows the buttons and takes the taps held meanwhile.
            // Nothing of that step is shown, so it draws nothing (the runner's step turns drawing
            // back on).
            runner->GetEngine().SetDrawing(false);
            runner->GetApp().Frame(kOpeningSeconds);
        }
        for (const PlatformEvent& event : input.TakeEvents()) Handle(event);
        fetch.Pump();
        // Frames on demand: while nothing would change, the browser's frames return here, before
        // any GL work, until input arrives or the next timed change is due.
        const auto now = std::chrono::steady_clock::now();
        if (runner->Frames() > 2) {
            const double next = runner->NextWait();
            if (waitingFor == 0) waitingFor = next;
            const double sinceLast = std::chrono::duration<double>(now - lastFrame).count();
            if (next != 0 && waitingFor > sinceLast) {
                // Longer than a few frames: the browser need not call at all until then.
                if (waitingFor - sinceLast > 0.05) WebPage::SleepFrames(waitingFor - sinceLast);
                return;
            }
        }
        waitingFor = 0;
        lastFrame = now;
        runner->Frame();
        if (runner->Frames() == 1) {
            WebPage::FirstFrameShown();
            // After the selected set, which the runner asked for.
            atlas.Prefetch("ui");
        }
    }

    void Handle(const PlatformEvent& event) {
#ifdef TWINLESS_PAGE_PROTOCOL
        // The latest events only, as the page's log keeps its latest lines: a long game's drags
        // would otherwise pile up.
        if (received.size() >= kEventsKept) received.erase(received.begin());
        received.push_back(event);
#endif
        if (event.kind == PlatformEventKind::AudioUnlocked && audioHeld) {
            audio->HoldOutput(false);
            audioHeld = false;
        }
        runner->Handle(event);
        // The page's visibility notice goes to the scene's interruption handling, which logs it; a
        // scene without one logs the same line here.
        if (event.kind == PlatformEventKind::Paused || event.kind == PlatformEventKind::Resumed) {
            const std::string visibility =
                event.kind == PlatformEventKind::Paused ? "hidden" : "visible";
            if (InteruptHandling* handling = runner->GetEngine().FindFirst<InteruptHandling>()) {
                handling->OnVisibilityChange(visibility);
            } else {
                Log::Message("Visablity Updated! " + visibility);
            }
        }
        if (event.kind != PlatformEventKind::PointerMove) {
            Log::Message(Log::Format("Web event {0} {1} at {2},{3}",
                                     PlatformEventKindName(event.kind), event.pointer,
                                     std::lround(event.position.x), std::lround(event.position.y)));
        }
    }

#ifdef TWINLESS_PAGE_PROTOCOL
    // The driver is made at the first call, so a page nobody tests keeps no log or sound list.
    std::string TestCall(const std::string& name, const std::string& argument) {
        if (!runner) return Json{{"error", "the game is not made yet"}}.dump();
        if (!driver) {
            driver =
                std::make_unique<HeadlessDriver>(runner->GetApp(), HeadlessDriver::Frames::Host);
            AddPageProtocol(*driver);
        }
        return driver->Execute(argument.empty() ? name : name + " " + argument);
    }

    // Whether the save server holds everything the game has (true without a server).
    bool SavesInStep() const {
        GameStateComponent* component = runner ? FindStore(runner->GetApp().GetEngine()) : nullptr;
        auto* networked =
            component ? dynamic_cast<NetworkedSaveLoad*>(component->Store().SaveLoad()) : nullptr;
        return !networked || networked->InStep();
    }

    // What only the page has: its canvas, storage and save server in `state`, the input events it
    // received, the sprites it drew, its frame times, HTTP through its fetch, and its files; and
    // the views that older page scripts call.
    void AddPageProtocol(HeadlessDriver& protocol) {
        AddPageState(protocol);
        AddPageViews(protocol, runner->GetApp());
        AddPageInspection(protocol);
        AddPageFetch(protocol);
        AddPageFiles(protocol);
    }

    void AddPageState(HeadlessDriver& protocol) {
        protocol.State().Add("page", [this](App&, Json& state) {
            const Rect safe = canvas.SafeArea();
            state["frames"] = runner->Frames();
            state["width"] = canvas.Width();
            state["height"] = canvas.Height();
            state["pixelRatio"] = canvas.PixelRatio();
            state["safeArea"] = {safe.x, safe.y, safe.width, safe.height};
            state["webgl"] = canvas.HasContext();
            state["paused"] = runner->Hidden();
            state["storageMounted"] = storage.Mounted();
            // The key, when one is in the address, is the player's credential: shortened here.
            state["saveServer"] = saveServer ? Json(WithoutSecrets(*saveServer)) : Json(nullptr);
            GameStateComponent* store = FindStore(runner->GetApp().GetEngine());
            state["saveAddress"] =
                store ? WithoutSecrets(store->SaveServerAddress()) : std::string();
            state["savesInStep"] = SavesInStep();
            state["sprites"] = atlas.Size();
        });
    }

    // What the page received and drew.
    void AddPageInspection(HeadlessDriver& protocol) {
        protocol.AddCommand("screenshot", "screenshot FILE", [](const Arguments&) -> Json {
            throw CommandError(
                "the page's pictures are the browser's to take (a screenshot of the page)");
        });
        protocol.AddCommand("events", "events", [this](const Arguments&) {
            Json events = Json::array();
            for (const PlatformEvent& event : received) {
                events.push_back({{"kind", PlatformEventKindName(event.kind)},
                                  {"pointer", event.pointer},
                                  {"x", event.position.x},
                                  {"y", event.position.y}});
            }
            return events;
        });
        // "sprites all" first asks for every page, which arrive over the next frames.
        protocol.AddCommand("sprites", "sprites [all]", [this](const Arguments& arguments) {
            if (!arguments.empty() && arguments[0] == "all")
                for (const std::string& group : atlasGroups) atlas.Prefetch(group);
            Json sprites = Json::array();
            if (!pageSource) return sprites;
            for (const auto& sample : pageSource->Samples()) {
                sprites.push_back({{"name", sample.name},
                                   {"density", sample.density},
                                   {"coverage", sample.coverage},
                                   {"colour", {sample.red, sample.green, sample.blue}}});
            }
            return sprites;
        });
        protocol.AddCommand("frameTimes", "frameTimes", [](const Arguments&) {
            return Json(WebPage::RecentFrameMilliseconds());
        });
    }

    void AddPageFetch(HeadlessDriver& protocol) {
        // "METHOD URL" or "METHOD URL\nBODY": starts a request (1.5 s timeout) and answers its id;
        // "fetchResults" answers what completed, "fetchCancel ID" stops one.
        protocol.AddTextCommand(
            "fetch", "fetch METHOD URL[\\nBODY]", [this](const Arguments& args) -> Json {
                const std::string argument = args.empty() ? "" : args[0];
                auto space = argument.find(' ');
                auto newline = argument.find('\n');
                if (space == std::string::npos || space > newline)
                    throw CommandError("expected METHOD URL");
                std::string method = argument.substr(0, space);
                std::string url = argument.substr(
                    space + 1, newline == std::string::npos ? newline : newline - space - 1);
                std::string body = newline == std::string::npos ? "" : argument.substr(newline + 1);
                int id = fetch.Start(method, url, body, body.empty() ? "" : "application/json",
                                     1500, [this, method, url](const WebFetchResult& result) {
                                         fetchResults.push_back({{"request", method + " " + url},
                                                                 {"succeeded", result.succeeded},
                                                                 {"status", result.status},
                                                                 {"body", result.body},
                                                                 {"error", result.error}});
                                     });
                return {{"id", id}};
            });
        protocol.AddCommand("fetchResults", "fetchResults", [this](const Arguments&) {
            return Json{{"pending", fetch.PendingCount()}, {"results", fetchResults}};
        });
        protocol.AddCommand("fetchCancel", "fetchCancel ID", [this](const Arguments& args) {
            if (args.size() != 1) throw CommandError("usage: fetchCancel ID");
            fetch.Cancel(std::atoi(args[0].c_str()));
            return Json::object();
        });
    }

    void AddPageFiles(HeadlessDriver& protocol) {
        // "name\ntext": writes a file of the data directory and syncs it out, as a save does.
        protocol.AddTextCommand("save", "save NAME\\nTEXT", [this](const Arguments& args) -> Json {
            const std::string argument = args.empty() ? "" : args[0];
            auto newline = argument.find('\n');
            std::string name = argument.substr(0, newline);
            if (newline == std::string::npos || !IsPlainFileName(name))
                throw CommandError("expected name\\ntext");
            // Written before the storage is in, the file would be replaced by what it holds.
            if (!storageReady) throw CommandError("the storage is not mounted yet");
            try {
                WriteFileAtomically(storage.Directory() + "/" + name,
                                    std::string_view(argument).substr(newline + 1));
            } catch (const std::system_error&) {
                throw CommandError("could not write");
            }
            storage.Sync();
            return {{"saved", name}};
        });
        protocol.AddCommand("load", "load NAME", [this](const Arguments& args) -> Json {
            if (args.size() != 1 || !IsPlainFileName(args[0]))
                throw CommandError("expected a file name");
            const std::optional<std::string> text =
                ReadWholeFileOrReason(storage.Directory() + "/" + args[0], nullptr);
            if (!text) return {{"found", false}};
            return {{"found", true}, {"text", *text}};
        });
    }
#endif

    WebCanvas canvas{"#canvas"};
    WebInput input;
    WebStorage storage{kDataDirectory};
    WebFetch fetch;
#ifdef TWINLESS_PAGE_PROTOCOL
    Json fetchResults = Json::array();  // of the requests a test started
#endif
    std::optional<std::string> saveServer;
#ifdef TWINLESS_PAGE_PROTOCOL
    std::vector<PlatformEvent> received;  // for the tests' `events`
#endif
    bool storageReady = false;
    bool storageFirst = true;                  // the game waits for the storage
    LateFolderSaveLoad* lateFolder = nullptr;  // the store's, when it does not
    bool atlasReady = false;
    WebSpriteAtlas* pageSource = nullptr;  // the atlas's
    std::vector<std::string> atlasGroups;
    bool mediaReady = false;  // the renderer and the sound output are made
    bool running = false;     // the frame loop
    // In the order of their making: the renderer's textures go before the device, and the game,
    // whose scene holds sprites and clips, before both.
    std::unique_ptr<GlesGpuDevice> gpu;
    std::unique_ptr<BatchRenderer> renderer;
    SpriteAtlas atlas;
    std::unique_ptr<OpenAlAudioDevice> audio;
    std::unique_ptr<WebHttpClient> http;
    WebShareSheet shareSheet;  // outlives the runner, whose engine holds it
    std::unique_ptr<Runner> runner;
#ifdef TWINLESS_PAGE_PROTOCOL
    std::unique_ptr<HeadlessDriver> driver;
#endif
    std::chrono::steady_clock::time_point lastFrame;
    double waitingFor = 0;   // what the runner said when the page began to skip frames
    bool audioHeld = false;  // the output waits for the first gesture
};

}  // namespace
}  // namespace twinless

int main() {
    // The browser keeps calling into the app after main returns, so it lives for the page's life.
    static auto app = std::make_unique<twinless::WebApp>();
    app->Start();
    return 0;
}
