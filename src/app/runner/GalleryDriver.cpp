// The galleries' member of the `state` answer: for each set panel, its pieces in grid order with
// their values and where they lie on the screen, so a check can crop every piece of a screenshot.
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/PieceJson.h"
#include "scenes/GalleryScene.h"

namespace twinless {

namespace {

void AddGallery(App& app, nlohmann::ordered_json& state) {
    std::vector<GalleryPanel*> panels = app.GetEngine().FindAll<GalleryPanel>();
    if (panels.empty()) return;
    nlohmann::ordered_json gallery = nlohmann::ordered_json::array();
    for (GalleryPanel* panel : panels) {
        nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
        if (CollectableGridDisplay* grid = panel->grid.Get()) {
            for (const Ref<Collectable>& item : grid->BoardCollectables()) {
                const Collectable* live = item.Get();
                if (!live || !live->State()) continue;
                const Rect rect = live->Transform().WorldRect();
                pieces.push_back({{"values", PieceValues(*live->State())},
                                  {"rect", {rect.x, rect.y, rect.width, rect.height}}});
            }
        }
        gallery.push_back(
            {{"set", std::string(CollectableTypeName(panel->type))}, {"pieces", pieces}});
    }
    state["gallery"] = gallery;
}

}  // namespace

void AddGalleryDriverMembers(HeadlessDriver& driver) {
    driver.State().Add("gallery", AddGallery);
}

}  // namespace twinless
