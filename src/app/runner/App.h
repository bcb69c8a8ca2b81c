#pragma once
// App: the game as one object: the engine, its scenes, the app-lifetime services it provides to
// the engine (where the store keeps its documents, the texts, the sprites) and the backends in
// use. Frame() is the one function both loops call: the desktop loop (window events, then
// Frame, then present) and the browser's main loop, and the headless driver with fixed steps.
// A window backend plugs in by handing its renderer and audio device to UseBackends and feeding
// the engine's Input; without one the app draws and plays into the null backends, which record.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/AudioRecorder.h"
#include "persistence/GameStateComponent.h"
#include "platform/backends/null/NullAudioDevice.h"
#include "platform/backends/null/NullRenderer.h"
#include "platform/core/StopSignal.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"
#include "platform/media/Bitmap.h"
#include "platform/ui/UiEngine.h"
#include "presentation/SpriteCatalog.h"

namespace twinless {

class SpriteAtlas;

struct AppOptions {
    std::string scene;      // "" : the start scene
    std::string dataDir;    // "" : the platform's default
    std::string assetsDir;  // "" : the assets the build was made with
    std::optional<uint64_t> seed;
    std::string language;  // "" : the system's
    bool largerText = false;
    // The back-end to keep the documents with instead of files in the data folder (the web page's
    // save server); empty: files.
    StoreLocation::BackEndMaker storeBackEnd;
    // A save server that keeps the documents as well as the data folder (SERVER/saves/KEY), and
    // the client that reaches it, which outlives the app; null: none.
    IHttpClient* saveServerHttp = nullptr;
    std::string saveServerAddress;
    // Called with the data folder once it exists, before anything is read from it (the game's
    // lock on it); empty: nothing.
    StoreLocation::FolderClaim claimDataFolder;
    // The window's packed atlas, which outlives the app; null: the pieces draw as named
    // placeholders.
    const SpriteAtlas* atlas = nullptr;
};

class App {
  public:
    explicit App(AppOptions options);

    void Frame(float seconds);
    // Called at the start of every Frame: a window shows the frame drawn last (presenting before
    // drawing keeps the newest frame in the back buffer, where a screenshot reads it).
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame = std::move(hook); }
    // Called at the end of every Frame, after it was drawn.
    void SetAfterFrame(std::function<void()> hook) { afterFrame = std::move(hook); }
    // Where a runner can read the pixels of the frame drawn last (a window's back buffer between
    // frames), it says how; a headless run and the page read none. Read only when `state` asks.
    void SetFrameReader(std::function<Bitmap()> reader) { frameReader = std::move(reader); }
    std::optional<Bitmap> ReadFrame() const {
        if (!frameReader) return std::nullopt;
        return frameReader();
    }
    Engine& GetEngine() { return engine; }
    const AppOptions& Options() const { return options; }
    // The game's own quit (Engine::Quit) or the platform's.
    // Quit from within the game, or a stop signal (StopSignal.h).
    bool QuitRequested() const { return engine.QuitRequested() || StopSignalled(); }
    void RequestQuit() { engine.Quit(); }

    // Replaces the null backends (the app does not own what it is given).
    void UseBackends(IRenderer* renderer, IAudioDevice* audio);
    NullRenderer& RecordingRenderer() { return nullRenderer; }
    NullAudioDevice& RecordingAudio() { return nullAudio; }
    // What the engine asked of whichever audio device is in use (the automation reports it).
    AudioRecorder& HeardAudio() { return audioRecorder; }

    // The languages the game has texts in ("en", "fr", ...): the locale tables in the assets.
    static std::vector<std::string> Languages(const std::string& assetsDir);
    // The player's language and text size, provided as the engine's service.
    TextOptions& GetTextOptions() { return *textOptions; }

  private:
    AppOptions options;
    // Before the engine, whose services name them.
    StoreLocation storeLocation;
    Localization texts;
    SpriteCatalog sprites;
    // The backends before the engine: the scene's sprites and clips, freed with the engine, hand
    // their textures back to the renderer that made them.
    NullRenderer nullRenderer;
    NullAudioDevice nullAudio;
    AudioRecorder audioRecorder{nullAudio};
    // Before the engine: its labels unsubscribe when the scene goes.
    std::unique_ptr<TextOptions> textOptions;
    UiEngine engine;
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    std::function<Bitmap()> frameReader;
};

}  // namespace twinless
