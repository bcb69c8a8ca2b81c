#pragma once
// The small building blocks the scenes share: labels, placed rectangles, plain buttons and the
// panel every menu of the game is drawn on.
#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

Text& AddText(Node& node, const std::string& text, float size);
// Anchors the node between two fractions of its parent, with pixel offsets at the corners.
void Place(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
// A child button with an image and a label of the key's text (its child "Label"), painted by a
// ColoredButton on its node.
Button& AddButton(Node& parent, const std::string& name, const std::string& key, Vec2 size);
// Makes root cover the screen with the menus' opening animation, and adds its panel filling most
// of the screen; the panel's image goes to *background when asked for.
Node& MenuPanel(Node& root, Ref<Image>* background);

}  // namespace twinless
