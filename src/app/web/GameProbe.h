#pragma once
// What the web tests read of the game in play: the scene, the stage of the game's loop, the score,
// the time left, the menus open, the points saved, and the board's pieces with their places on
// screen in CSS pixels (as the page's pointer takes them) and which one is unique.
#include <nlohmann/json.hpp>

namespace twinless {

class Engine;

nlohmann::ordered_json ProbeGame(Engine& engine, double pixelRatio);

}  // namespace twinless
