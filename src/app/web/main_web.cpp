// The web build's entry point, for now: it brings up the page's canvas, input and saved data, then
// clears the canvas every frame and logs what the page reports. The application's frame function
// takes Frame()'s place once the engine's App exists; the commands of window.twinlessTest are the
// web tests' view of the game.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebClearRenderer.h"
#include "platform/backends/web/WebEvents.h"
#include "platform/backends/web/WebFetch.h"
#include "platform/backends/web/WebInput.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/core/Log.h"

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
        storage.Mount([this](bool) { WebPage::RunFrameLoop([this] { Frame(); }); });
    }

private:
    void Frame() {
        if (canvas.Refresh() || frames == 0) {
            Log::Message(Log::Format("Canvas {0}x{1} at pixel ratio {2}", canvas.Width(), canvas.Height(),
                                     canvas.PixelRatio()));
        }
        for (const WebEvent& event : input.TakeEvents()) Handle(event);
        fetch.Pump();
        renderer.BeginFrame(canvas.Width(), canvas.Height(), clear);
        renderer.EndFrame();
        if (++frames == 1) WebPage::FirstFrameShown();
    }

    void Handle(const WebEvent& event) {
        received.push_back(event);
        switch (event.kind) {
            case WebEventKind::PointerMove:
                return;
            case WebEventKind::PointerDown:
                // A visible answer to each press: the clear colour steps through a few shades.
                clear = shades[++shade % std::size(shades)];
                break;
            case WebEventKind::Paused:
                paused = true;
                Log::Message("Visablity Updated! hidden");
                break;
            case WebEventKind::Resumed:
                paused = false;
                Log::Message("Visablity Updated! visible");
                break;
            default:
                break;
        }
        Log::Message(Log::Format("Web event {0} {1} at {2},{3}", WebEventKindName(event.kind), event.pointer,
                                 std::lround(event.x), std::lround(event.y)));
    }

    void AddTestCommands() {
        WebPage::AddTestCommand("state", [this](const std::string&) {
            std::ostringstream json;
            json << "{\"frames\":" << frames << ",\"width\":" << canvas.Width() << ",\"height\":" << canvas.Height()
                 << ",\"pixelRatio\":" << canvas.PixelRatio() << ",\"safeArea\":[" << canvas.SafeArea().x << ","
                 << canvas.SafeArea().y << "," << canvas.SafeArea().width << "," << canvas.SafeArea().height << "]" << ",\"webgl\":" << (canvas.HasContext() ? "true" : "false")
                 << ",\"paused\":" << (paused ? "true" : "false")
                 << ",\"storageMounted\":" << (storage.Mounted() ? "true" : "false")
                 << ",\"saveServer\":" << (saveServer ? JsonString(*saveServer) : "null") << "}";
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

    static constexpr Color shades[] = {Color::FromBytes(0x25, 0x3b, 0x5e), Color::FromBytes(0x2f, 0x6f, 0x73),
                                       Color::FromBytes(0x7a, 0x4a, 0x78), Color::FromBytes(0x8c, 0x5a, 0x2e)};

    WebCanvas canvas{"#canvas"};
    WebInput input;
    WebStorage storage{"/twinless"};
    WebClearRenderer renderer;
    WebFetch fetch;
    std::vector<std::string> fetchResults;
    std::optional<std::string> saveServer;
    std::vector<WebEvent> received;
    Color clear = shades[0];
    size_t shade = 0;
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
