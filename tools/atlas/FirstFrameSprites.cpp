/*
 * Runs the real app without a window, once for each screen shape, and gathers the names of the
 * sprites it draws. The set joins both screens, so a sprite drawn on either one is included.
 */
#include "atlas/FirstFrameSprites.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "app/runner/App.h"
#include "platform/backends/null/NullRenderer.h"
#include "platform/core/Log.h"

namespace twinless {

namespace {
// Long enough for the main menu's title to drop in and its buttons to show.
constexpr float kOpeningSeconds = 0.5f;
}  // namespace

std::set<std::string> FirstFrameSprites(const std::string& assetsDir) {
    std::set<std::string> drawn;
    // Silences the log while the app runs; echo is switched on again before returning.
    Log::SetEcho(false);
    const Vec2 screens[] = {{1170, 2532}, {1920, 1080}};
    for (const Vec2& screen : screens) {
        // A first visit's data folder: nothing saved.
        std::error_code ignored;
        // The process id keeps runs at the same time out of each other's folder.
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("twinless-first-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data, ignored);
        {
            // The app lives in this inner block so that it is destroyed before its data folder is
            // removed.
            AppOptions options;
            options.assetsDir = assetsDir;
            options.dataDir = data.string();
            options.seed = 1;
            App app(options);
            app.GetEngine().SetScreen(screen);
            // One long step passes the opening; the drawing is read after the ordinary frame that
            // follows.
            app.Frame(kOpeningSeconds);
            app.Frame(1.0f / 60);
            for (const DrawCommand& command : app.RecordingRenderer().Commands())
                if (command.kind == DrawCommand::Kind::Sprite && command.sprite &&
                    !command.sprite->name.empty())
                    drawn.insert(command.sprite->name);
        }
        std::filesystem::remove_all(data, ignored);
    }
    Log::SetEcho(true);
    return drawn;
}

}  // namespace twinless
