// The web build's entry point: it brings up the page's canvas, input, saved data and sprites, then
// runs the game's App in the browser's frame loop with the shared GL ES 2 renderer and OpenAL.
// The commands of window.twinlessTest are the web tests' view of the game.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/web/GameProbe.h"
#include "content/BuiltInAudio.h"
#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/backends/openal/OpenAlAudioDevice.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebEvents.h"
#include "platform/backends/web/WebFetch.h"
#include "platform/backends/web/WebHttpClient.h"
#include "platform/backends/web/WebInput.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebSpriteAtlas.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/core/Log.h"
#include "platform/io/DataWritten.h"
#include "platform/media/BatchRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/media/SpriteAtlas.h"
#include "flow/InteruptHandling.h"
#include "persistence/GameStateComponent.h"
#include "persistence/NetworkedSaveLoad.h"
#include "presentation/SpriteCatalog.h"
#include "scenes/SceneCatalog.h"

namespace twinless {
namespace {

// JSON string literal of `text` (the test commands answer small JSON documents).
std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[c >> 4];
            quoted += hex[c & 15];
        } else {
            quoted += char(c);
        }
    }
    return quoted + "\"";
}

// Test files may only be plain names inside the data directory.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The engine follows one pointer: with several fingers down, the first one to touch leads until it
// lifts. A touch the browser takes over ends as a release outside the screen, so that it clicks
// nothing.
class PrimaryPointer {
public:
    void Feed(const WebEvent& event, Input& input) {
        const Vec2 position{event.x, event.y};
        switch (event.kind) {
            case WebEventKind::PointerDown:
                if (current) return;
                current = event.pointer;
                input.PointerDown(position);
                break;
            case WebEventKind::PointerMove:
                if (current == event.pointer) input.PointerMove(position);
                break;
            case WebEventKind::PointerUp:
                if (current != event.pointer) return;
                current.reset();
                input.PointerUp(position);
                break;
            case WebEventKind::PointerCancel:
                if (current != event.pointer) return;
                current.reset();
                input.PointerUp({-1, -1});
                break;
            default:
                break;
        }
    }

private:
    std::optional<int> current;
};

constexpr const char* kDataDirectory = "/twinless";
constexpr const char* kAssetsDirectory = "/assets";
constexpr const char* kFontFile = "/assets/fonts/Comfortaa-Regular.ttf";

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
        saveServer = WebPage::SaveServer();
        if (saveServer) Log::Message(Log::Format("Save server {0}", *saveServer));
        AddTestCommands();
        Log::Message("Page started");
        // The saved documents are read when the game starts, so it waits for the first sync-in;
        // the sprites are drawn meanwhile.
        storage.Mount([this](bool) {
            Log::Message("Storage ready");
            storageReady = true;
            StartWhenReady();
        });
        WebSpriteAtlas::Draw(kAssetsDirectory, [this](std::optional<AtlasFiles> files, const std::string& error) {
            if (!files) Log::Warning("Cannot load the sprite atlas: " + error);
            Log::Message("Sprites ready");
            if (files) spriteSamples = WebSpriteAtlas::SampleSprites(*files);
            atlasFiles = std::move(files);
            atlasReady = true;
            StartWhenReady();
        });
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

    void StartWhenReady() {
        if (!storageReady || !atlasReady) return;
        Log::Message("Storage and sprites ready");
        std::string error;
        gpu = GlesGpuDevice::Create(&error);
        if (!gpu) {
            WebPage::ShowFailure("Twinless cannot draw with this browser's WebGL: " + error);
            return;
        }
        std::unique_ptr<Font> font = Font::Load(kFontFile, &error);
        if (!font) Log::Warning("Cannot load the font: " + error);
        renderer = std::make_unique<BatchRenderer>(*gpu, std::move(font));
        // The canvas keeps showing the last frame drawn; one like it is not drawn again.
        renderer->SetSkipUnchangedFrames(true);
        if (atlasFiles) atlas = SpriteAtlas::Upload(std::move(*atlasFiles), *renderer);
        atlasFiles.reset();
        // The scenes take their pictures from the catalogue, which must know the atlas before the
        // first scene is built.
        SpriteCatalog::Current().UseAtlas(atlas);
        audio = OpenAlAudioDevice::Open();
        // Nothing can be heard before the first gesture: the output waits for it instead of
        // scheduling silence every 25 ms.
        audioHeld = WebPage::AudioLocked();
        if (audioHeld) audio->HoldOutput(true);
        SetDataWrittenListener([this] { storage.Sync(); });
        if (saveServer) {
            // The documents live on the server, at SERVER/NAME.php.
            http = std::make_unique<WebHttpClient>(fetch);
            GameStateComponent::SetBackEndMaker([this](GameState& store) {
                auto networked = std::make_unique<NetworkedSaveLoad>(*http, *saveServer + "/{0}.php");
                networked->Construct(store);
                return networked;
            });
        }
        app = std::make_unique<App>(AppOptions{StartScene(), kDataDirectory, kAssetsDirectory, std::nullopt, ""});
        app->UseBackends(renderer.get(), audio.get());
        Log::Message("Game made");
        lastFrame = std::chrono::steady_clock::now();
        WebPage::RunFrameLoop([this] { Frame(); });
    }

    void Frame() {
        Engine& engine = app->GetEngine();
        if (canvas.Refresh() || frames == 0) {
            Log::Message(Log::Format("Canvas {0}x{1} at pixel ratio {2}", canvas.Width(), canvas.Height(),
                                     canvas.PixelRatio()));
            engine.SetScreen({float(canvas.Width()), float(canvas.Height())}, canvas.SafeArea());
        }
        for (const WebEvent& event : input.TakeEvents()) Handle(event, engine.GetInput());
        fetch.Pump();
        const auto now = std::chrono::steady_clock::now();
        // Frames on demand: while nothing would change, the browser's frames return here, before
        // any GL work, until input arrives or the next timed change is due.
        const double sinceLast = std::chrono::duration<double>(now - lastFrame).count();
        if (frames > 2) {
            const double next = engine.NextChangeIn();
            if (waitingFor == 0) waitingFor = next;
            if (next != 0 && waitingFor > sinceLast) {
                // Longer than a few frames: the browser need not call at all until then.
                if (waitingFor - sinceLast > 0.05) WebPage::SleepFrames(waitingFor - sinceLast);
                return;
            }
        }
        const float elapsed = std::min(Engine::LongestStepAfter(waitingFor), float(sinceLast));
        waitingFor = 0;
        lastFrame = now;
        app->Frame(frames == 0 ? 1.0f / 60 : elapsed);
        if (++frames == 1) {
            WebPage::FirstFrameShown();
        } else if (frames == 2) {
            // The music is made after the first frame is on screen, so the player sees the game
            // while it is being made; the effects are made with it.
            const auto started = std::chrono::steady_clock::now();
            GetBuiltInAudio();
            audio->Music().SetStems(SynthesiseMusicStems());
            Log::Message(Log::Format("Sounds made in {0} ms",
                                     std::lround(std::chrono::duration<double, std::milli>(
                                                     std::chrono::steady_clock::now() - started).count())));
        }
    }

    // The page's visibility notice goes to the scene's interruption handling, which logs it; a
    // scene without one logs the same line here.
    void NoticeVisibility(const std::string& state) {
        if (InteruptHandling* handling = app->GetEngine().FindFirst<InteruptHandling>()) {
            handling->OnVisibilityChange(state);
        } else {
            Log::Message("Visablity Updated! " + state);
        }
    }

    void Handle(const WebEvent& event, Input& engineInput) {
        received.push_back(event);
        switch (event.kind) {
            case WebEventKind::Back:
                engineInput.PressBack();
                break;
            case WebEventKind::AudioUnlocked:
                if (audioHeld) audio->HoldOutput(false);
                audioHeld = false;
                break;
            case WebEventKind::Paused:
            case WebEventKind::Resumed:
                paused = event.kind == WebEventKind::Paused;
                engineInput.SetApplicationPaused(paused);
                NoticeVisibility(paused ? "hidden" : "visible");
                break;
            default:
                pointer.Feed(event, engineInput);
                break;
        }
        if (event.kind != WebEventKind::PointerMove) {
            Log::Message(Log::Format("Web event {0} {1} at {2},{3}", WebEventKindName(event.kind), event.pointer,
                                     std::lround(event.x), std::lround(event.y)));
        }
    }

    // A rectangle of the screen (canvas pixels) in the page's CSS pixels, as JSON [x, y, w, h].
    std::string CssRect(const Rect& rect) const {
        const double ratio = canvas.PixelRatio();
        std::ostringstream json;
        json << "[" << rect.x / ratio << "," << rect.y / ratio << "," << rect.width / ratio << "," << rect.height / ratio
             << "]";
        return json.str();
    }

    void AddTestCommands() {
        WebPage::AddTestCommand("state", [this](const std::string&) {
            std::ostringstream json;
            json << "{\"frames\":" << frames << ",\"width\":" << canvas.Width() << ",\"height\":" << canvas.Height()
                 << ",\"pixelRatio\":" << canvas.PixelRatio() << ",\"safeArea\":[" << canvas.SafeArea().x << ","
                 << canvas.SafeArea().y << "," << canvas.SafeArea().width << "," << canvas.SafeArea().height << "]" << ",\"webgl\":" << (canvas.HasContext() ? "true" : "false")
                 << ",\"paused\":" << (paused ? "true" : "false")
                 << ",\"storageMounted\":" << (storage.Mounted() ? "true" : "false")
                 << ",\"saveServer\":" << (saveServer ? JsonString(*saveServer) : "null")
                 << ",\"scene\":" << (app ? JsonString(app->GetEngine().SceneName()) : "null")
                 << ",\"sprites\":" << atlas.Size() << "}";
            return json.str();
        });
        WebPage::AddTestCommand("events", [this](const std::string&) {
            std::ostringstream json;
            json << "[";
            for (size_t i = 0; i < received.size(); ++i) {
                const WebEvent& event = received[i];
                json << (i ? "," : "") << "{\"kind\":\"" << WebEventKindName(event.kind) << "\",\"pointer\":"
                     << event.pointer << ",\"x\":" << event.x << ",\"y\":" << event.y << "}";
            }
            json << "]";
            return json.str();
        });
        WebPage::AddTestCommand("sprites", [this](const std::string&) {
            std::ostringstream json;
            json << "[";
            for (size_t i = 0; i < spriteSamples.size(); ++i) {
                const auto& sample = spriteSamples[i];
                json << (i ? "," : "") << "{\"name\":" << JsonString(sample.name) << ",\"coverage\":" << sample.coverage
                     << ",\"colour\":[" << sample.red << "," << sample.green << "," << sample.blue << "]}";
            }
            json << "]";
            return json.str();
        });
        // The buttons a player could press now, with their places in CSS pixels (as the page's
        // input takes them): name, the label's text, [x, y, width, height].
        WebPage::AddTestCommand("buttons", [this](const std::string&) -> std::string {
            if (!app) return "[]";
            std::ostringstream json;
            json << "[";
            bool first = true;
            for (Button* button : app->GetEngine().FindAll<Button>()) {
                if (!button->Interactable()) continue;
                const Node& node = button->GetNode();
                const Text* label = node.GetComponentInChildren<Text>();
                json << (first ? "" : ",") << "{\"name\":" << JsonString(node.Name()) << ",\"path\":"
                     << JsonString(node.Path()) << ",\"text\":" << JsonString(label ? label->GetText() : "")
                     << ",\"rect\":" << CssRect(node.WorldRect()) << "}";
                first = false;
            }
            json << "]";
            return json.str();
        });
        // The texts on screen: the node's name, its text, [x, y, width, height] in CSS pixels.
        WebPage::AddTestCommand("texts", [this](const std::string&) -> std::string {
            if (!app) return "[]";
            std::ostringstream json;
            json << "[";
            bool first = true;
            for (Text* text : app->GetEngine().FindAll<Text>()) {
                const Node& node = text->GetNode();
                json << (first ? "" : ",") << "{\"name\":" << JsonString(node.Name()) << ",\"text\":"
                     << JsonString(text->GetText()) << ",\"rect\":" << CssRect(node.WorldRect()) << "}";
                first = false;
            }
            json << "]";
            return json.str();
        });
        WebPage::AddTestCommand("game", [this](const std::string&) -> std::string {
            return app ? ProbeGame(app->GetEngine(), canvas.PixelRatio()).dump() : "null";
        });
        WebPage::AddTestCommand("frameTimes", [](const std::string&) {
            std::ostringstream json;
            json << "[";
            auto times = WebPage::RecentFrameMilliseconds();
            for (size_t i = 0; i < times.size(); ++i) json << (i ? "," : "") << times[i];
            json << "]";
            return json.str();
        });
        // "METHOD URL" or "METHOD URL\nBODY": starts a request (1.5 s timeout) and answers its id;
        // "fetchResults" answers what completed, "fetchCancel ID" stops one.
        WebPage::AddTestCommand("fetch", [this](const std::string& argument) -> std::string {
            auto space = argument.find(' ');
            auto newline = argument.find('\n');
            if (space == std::string::npos || space > newline) return "{\"error\":\"expected METHOD URL\"}";
            std::string method = argument.substr(0, space);
            std::string url = argument.substr(space + 1, newline == std::string::npos ? newline : newline - space - 1);
            std::string body = newline == std::string::npos ? "" : argument.substr(newline + 1);
            int id = fetch.Start(method, url, body, body.empty() ? "" : "application/json", 1500,
                                 [this, method, url](const WebFetchResult& result) {
                                     std::ostringstream json;
                                     json << "{\"request\":" << JsonString(method + " " + url)
                                          << ",\"succeeded\":" << (result.succeeded ? "true" : "false")
                                          << ",\"status\":" << result.status << ",\"body\":" << JsonString(result.body)
                                          << ",\"error\":" << JsonString(result.error) << "}";
                                     fetchResults.push_back(json.str());
                                 });
            return "{\"id\":" + std::to_string(id) + "}";
        });
        WebPage::AddTestCommand("fetchResults", [this](const std::string&) {
            std::string json = "{\"pending\":" + std::to_string(fetch.PendingCount()) + ",\"results\":[";
            for (size_t i = 0; i < fetchResults.size(); ++i) json += (i ? "," : "") + fetchResults[i];
            return json + "]}";
        });
        WebPage::AddTestCommand("fetchCancel", [this](const std::string& id) {
            fetch.Cancel(std::atoi(id.c_str()));
            return std::string("{}");
        });
        // "name\ntext": writes a file of the data directory and syncs it out, as a save does.
        WebPage::AddTestCommand("save", [this](const std::string& argument) -> std::string {
            auto newline = argument.find('\n');
            std::string name = argument.substr(0, newline);
            if (newline == std::string::npos || !IsPlainFileName(name)) return "{\"error\":\"expected name\\ntext\"}";
            std::ofstream file(storage.Directory() + "/" + name, std::ios::binary | std::ios::trunc);
            file << argument.substr(newline + 1);
            file.close();
            if (!file) return "{\"error\":\"could not write\"}";
            storage.Sync();
            return "{\"saved\":" + JsonString(name) + "}";
        });
        WebPage::AddTestCommand("load", [this](const std::string& name) -> std::string {
            if (!IsPlainFileName(name)) return "{\"error\":\"expected a file name\"}";
            std::ifstream file(storage.Directory() + "/" + name, std::ios::binary);
            if (!file) return "{\"found\":false}";
            std::ostringstream text;
            text << file.rdbuf();
            return "{\"found\":true,\"text\":" + JsonString(text.str()) + "}";
        });
    }

    WebCanvas canvas{"#canvas"};
    WebInput input;
    WebStorage storage{kDataDirectory};
    WebFetch fetch;
    std::vector<std::string> fetchResults;
    std::optional<std::string> saveServer;
    std::vector<WebEvent> received;
    PrimaryPointer pointer;
    bool storageReady = false;
    bool atlasReady = false;
    std::optional<AtlasFiles> atlasFiles;
    std::vector<WebSpriteAtlas::Sample> spriteSamples;
    // In the order of their making: the renderer's textures go before the device, and the app,
    // whose scene holds sprites and clips, before both.
    std::unique_ptr<GlesGpuDevice> gpu;
    std::unique_ptr<BatchRenderer> renderer;
    SpriteAtlas atlas;
    std::unique_ptr<OpenAlAudioDevice> audio;
    std::unique_ptr<WebHttpClient> http;
    std::unique_ptr<App> app;
    std::chrono::steady_clock::time_point lastFrame;
    double waitingFor = 0;
    bool audioHeld = false;  // the output waits for the first gesture  // what NextChangeIn said when the page began to skip frames
    int frames = 0;
    bool paused = false;
};

}  // namespace
}  // namespace twinless

int main() {
    // The browser keeps calling into the app after main returns, so it lives for the page's life.
    static auto app = std::make_unique<twinless::WebApp>();
    app->Start();
    return 0;
}
