/*
 * Registers three argument-free commands that answer with reshaped views of the running game. One
 * view is cut from a partial state report, while the other two walk the engine's buttons and texts
 * directly. All of them divide canvas rectangles by the page's pixel ratio, which is read afresh
 * for each answer. The views run inside the command call, so they show the game as it stands
 * between frames and advance nothing.
 */
#include "app/runner/PageViews.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Interactables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEngine.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// [x, y, width, height] in canvas pixels, as CSS pixels.
Json CssRect(const Json& rect, double ratio) {
    // Takes any array of numbers and keeps its order: at ratio 2, [100, 40, 60, 60] becomes [50,
    // 20, 30, 30].
    Json css = Json::array();
    for (const Json& figure : rect) css.push_back(figure.get<double>() / ratio);
    return css;
}

Json CssRect(const Node& node, double ratio) {
    const Rect rect = node.WorldRect();
    return CssRect(Json{rect.x, rect.y, rect.width, rect.height}, ratio);
}

// The page reports its pixel ratio in the state; 1 elsewhere.
double PixelRatio(HeadlessDriver& driver, App& app) {
    // When no contributor named "page" is registered, or it adds no ratio, the object lacks the
    // key and value() falls back to 1.
    return driver.State().Build(app, {"page"}).value("pixelRatio", 1.0);
}

// From the state's members that take neither the sounds nor the log.
Json GameView(HeadlessDriver& driver, App& app) {
    // Naming the contributors matters: a full build would empty the sounds and log that the next
    // `state` command is due to report.
    const Json state = driver.State().Build(app, {"scene", "menus", "progress", "game", "page"});
    Json view = {{"scene", state.at("scene")}};
    if (state.contains("points")) view["points"] = state.at("points");
    view["menus"] = state.value("menus", Json::array());
    // Outside a game the answer ends here, so the members below are absent instead of null.
    if (!state.contains("board")) return view;
    if (state.contains("flow")) view["flow"] = state.at("flow");
    // A board in the state is taken to imply a "play" member: at() throws if it is missing, unlike
    // the optional flow and timeLeft.
    view["score"] = state.at("play").at("score");
    view["lastAction"] = state.at("play").at("lastAction");
    if (state.contains("timeLeft")) view["timeLeft"] = state.at("timeLeft");
    const double ratio = state.value("pixelRatio", 1.0);
    const int unique = state.at("board").at("uniqueIndex").get<int>();
    Json pieces = Json::array();
    int twin = -1;
    for (const Json& piece : state.at("board").at("pieces")) {
        pieces.push_back(CssRect(piece.at("rect"), ratio));
        const int index = int(pieces.size()) - 1;
        // The twin is the first visible piece other than the unique one. With unique 0 and piece 1
        // hidden, a visible piece 2 gives twin 2; with no such piece it stays -1.
        if (twin < 0 && index != unique && !piece.at("hidden").get<bool>()) twin = index;
    }
    view["pieces"] = pieces;
    view["unique"] = unique;
    view["twin"] = twin;
    return view;
}

Json ButtonsView(HeadlessDriver& driver, App& app) {
    const double ratio = PixelRatio(driver, app);
    Json buttons = Json::array();
    for (const InteractableElement& entry : InteractableElements(app.GetEngine())) {
        // Sliders share the list, so the cast drops them along with buttons that refuse a press.
        if (!entry.interactable || !dynamic_cast<Button*>(entry.element)) continue;
        const Node& node = entry.element->GetNode();
        const Text* label = node.GetComponentInChildren<Text>();
        buttons.push_back({{"name", node.Name()},
                           {"path", node.Path()},
                           {"text", label ? label->GetText() : ""},
                           {"rect", CssRect(node, ratio)}});
    }
    return buttons;
}

Json TextsView(HeadlessDriver& driver, App& app) {
    const double ratio = PixelRatio(driver, app);
    Engine& engine = app.GetEngine();
    // Rectangles are read straight from the nodes here, so a pending layout has to run first; the
    // buttons view gets this from InteractableElements.
    if (engine.LayoutDirty()) Ui(engine).Layout();
    Json texts = Json::array();
    for (Text* text : engine.FindAll<Text>()) {
        const Node& node = text->GetNode();
        texts.push_back(
            {{"name", node.Name()}, {"text", text->GetText()}, {"rect", CssRect(node, ratio)}});
    }
    return texts;
}

}  // namespace

void AddPageViews(HeadlessDriver& driver, App& app) {
    using View = Json (*)(HeadlessDriver&, App&);
    auto add = [&driver, &app](const std::string& name, View view) {
        // The stored command copies the name and view, since both are gone once add returns, but
        // refers to the driver and app, which must outlive the command table.
        driver.AddCommand(name, name,
                          [&driver, &app, name, view](const HeadlessDriver::Arguments& args) {
                              if (!args.empty())
                                  throw HeadlessDriver::CommandError("usage: " + name);
                              return view(driver, app);
                          });
    };
    add("game", GameView);
    add("buttons", ButtonsView);
    add("texts", TextsView);
}

}  // namespace twinless
