#pragma once
// The `texts` member of `state`: every text drawn on the screen, in drawing order, with what a
// legibility check needs (its size at the 540 x 960 reference, its face and outline, and the
// plate under it as the frame shows it).
#include <nlohmann/json.hpp>

namespace twinless {

class App;

nlohmann::ordered_json ReportTexts(App& app);

}  // namespace twinless
