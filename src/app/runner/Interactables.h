#pragma once
// Every element a finger can press now: the buttons and sliders on active nodes, except the pieces
// of the collection screen, which answer no tap. The layout is brought up to date first, so their
// nodes' rectangles are where they are drawn.
#include <vector>

namespace twinless {

class Component;
class Engine;

struct InteractableElement {
    Component* element;
    bool interactable;
};

std::vector<InteractableElement> InteractableElements(Engine& engine);

}  // namespace twinless
