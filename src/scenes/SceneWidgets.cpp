#include "scenes/SceneWidgets.h"

#include "menus/Menu.h"
#include "platform/l10n/Localization.h"
#include "theme/ColoredView.h"

namespace twinless {

Text& AddText(Node& node, const std::string& text, float size) {
    Text& label = node.AddComponent<Text>();
    label.SetText(text).SetFontSize(size);
    return label;
}

void Place(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsetMin(offsetMin);
    node.SetOffsetMax(offsetMax);
}

Button& AddButton(Node& parent, const std::string& name, const std::string& key, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    ColoredButton& colors = node.AddComponent<ColoredButton>();
    colors.background = node.AddComponent<Image>();
    Button& button = node.AddComponent<Button>();
    Node& label = node.AddChild("Label");
    label.Stretch();
    colors.text = AddText(label, Localization::Current().Get(key), 56);
    colors.text->SetRaycastTarget(false);
    return button;
}

Node& MenuPanel(Node& root, Ref<Image>* background) {
    root.Stretch();
    AddMenuAnimator(root);
    Node& panel = root.AddChild("Panel");
    Place(panel, {0.06f, 0.14f}, {0.94f, 0.8f});
    Image& image = panel.AddComponent<Image>();
    if (background) *background = image;
    return panel;
}

}  // namespace twinless
