/*
 * Collects the active, enabled buttons and then the sliders from the engine, first laying out the
 * interface if it is dirty. An element that refuses input stays in the list with its flag false,
 * so callers filter on that flag themselves.
 */
#include "app/runner/Interactables.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEngine.h"
#include "presentation/Collectable.h"

namespace twinless {

std::vector<InteractableElement> InteractableElements(Engine& engine) {
    if (engine.LayoutDirty()) Ui(engine).Layout();
    std::vector<InteractableElement> elements;
    for (Button* button : engine.FindAll<Button>()) {
        if (!button->IsActiveAndEnabled()) continue;
        // A button under no collectable passes; one inside a collectable counts only while that
        // collectable has a listener.
        if (Collectable* item = button->GetComponentInParent<Collectable>();
            item && !item->CollectableListener()) {
            continue;
        }
        elements.push_back({button, button->Interactable()});
    }
    for (Slider* slider : engine.FindAll<Slider>()) {
        if (slider->IsActiveAndEnabled()) elements.push_back({slider, slider->Interactable()});
    }
    return elements;
}

}  // namespace twinless
