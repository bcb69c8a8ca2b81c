#include "scenes/SceneWidgets.h"

#include "audio/AdaptableMusicPlayer.h"
#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "gameplay/PlayerInputManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "menus/PlayerInputCoordinator.h"
#include "menus/ScreenFitting.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"
#include "platform/ui/Canvas.h"
#include "presentation/SpriteCatalog.h"
#include "scenes/GameSceneContent.h"
#include "scenes/LocalizedLabel.h"
#include "scenes/ProgressionScene.h"
#include "theme/ColorContextManager.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {
// Canvas units between a button's label and its plate's sides.
constexpr float kLabelPadding = 4;

// A label larger than the body size shrinks at most to it; body text and smaller to the floor.
float SmallestFor(float normal) {
    const float body = TextSize(TextRole::Body);
    return normal > body ? body : kSmallestTextUnits;
}
}  // namespace

Text& AddText(Node& node, const std::string& text, float size) {
    Text& label = node.AddComponent<Text>();
    const float normal = std::max(size, kSmallestTextUnits);
    const bool larger = LargerText(node.GetEngine());
    const float smallest = SmallestFor(normal);
    // Where the palette makes a label's face dark (an accent), its edge turns light.
    label.SetText(text).SetFontSize(StepUp(normal, larger)).SetOutline(Ink());
    label.SetDarkFaceOutline(Color{1, 1, 1, 1});
    label.SetSmallestSize(StepUp(smallest, larger));
    LocalizedLabel& follow = node.AddComponent<LocalizedLabel>();
    follow.normalSize = normal;
    follow.normalSmallest = smallest;
    follow.text = label;
    return label;
}

Text& AddText(Node& node, const std::string& text, TextRole role) {
    return AddText(node, text, TextSize(role));
}

Text& AddLabel(Node& node, const std::string& key, TextRole role) {
    return AddLabel(node, key, TextSize(role));
}

Text& AddLabel(Node& node, const std::string& key, float size) {
    if (key.empty()) return AddText(node, "", size);
    Text& label = AddText(node, Texts(node.GetEngine()).Get(key), size);
    node.GetComponent<LocalizedLabel>()->key = key;
    return label;
}

void Place(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsetMin(offsetMin);
    node.SetOffsetMax(offsetMax);
}

void PlaceColumn(const std::vector<Node*>& nodes, float gap, const std::vector<float>& weights) {
    const size_t n = nodes.size();
    float total = 0;
    for (size_t i = 0; i < n; ++i) total += i < weights.size() ? weights[i] : 1.0f;
    // Node i starts after the shares and the whole gaps above it: its top is at the fraction of
    // the shares above it, less that fraction of all gaps, plus its own gaps above it.
    float above = 0;
    for (size_t i = 0; i < n; ++i) {
        const float weight = i < weights.size() ? weights[i] : 1.0f;
        const float top = above / total, bottom = (above + weight) / total;
        const float allGaps = gap * float(n - 1);
        Place(*nodes[i], {0, top}, {1, bottom}, {0, gap * float(i) - allGaps * top},
              {0, gap * float(i) - allGaps * bottom});
        above += weight;
    }
}

SpritePtr UiSprite(Engine& engine, const std::string& name) {
    return Sprites(engine).Find("ui/" + name);
}

void PlaceHudButton(Node& node, float centreX) {
    const float half = kHudButtonUnits / 2;
    Place(node, {centreX, 0}, {centreX, 0}, {-half, 14}, {half, 14 + kHudButtonUnits});
}

void RingHudButton(Image& disc) {
    disc.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
}

void InsetPlate(Image& image, float cornerPixels) {
    image.SetSprite(UiSprite(image.GetEngine(), "round"));
    image.SetSliced(0.5f, cornerPixels * kUnitsPerReferencePixel);
}

void SolidMiddle(Image& plate) {
    plate.SetSliced(0.5f, plate.SliceCorner(), true);
}

void Plate(Image& image, float cornerPixels) {
    InsetPlate(image, cornerPixels);
    // One soft shadow under every panel and button: 6 px down, 14 px of blur, black at 22 %.
    image.SetShadow(UiSprite(image.GetEngine(), "soft"), 6 * kUnitsPerReferencePixel,
                    14 * kUnitsPerReferencePixel, {0, 0, 0, 0.22f});
}

Button& AddButton(Node& parent, const std::string& name, const std::string& key, Vec2 size,
                  ButtonKind kind, bool colored) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    Image& image = node.AddComponent<Image>();
    image.SetColor(Color::FromBytes(0x4a, 0x90, 0xd9));
    Plate(image, kButtonCorner);
    Button& button = node.AddComponent<Button>();
    Node& label = node.AddChild("Label");
    // The words keep clear of the rim: a long word shrinks before it touches the plate's edge.
    Place(label, {0, 0}, {1, 1}, {kLabelPadding, kLabelPadding / 3},
          {-kLabelPadding, -kLabelPadding / 3});
    Text& text = AddLabel(label, key, TextRole::Button);
    text.SetRaycastTarget(false);
    if (colored) {
        ColoredButton& colors = node.AddComponent<ColoredButton>();
        colors.background = image;
        colors.text = text;
    }
    node.AddComponent<KitButton>();
    SetButtonKind(button, kind);
    return button;
}

void SetButtonKind(Button& button, ButtonKind kind) {
    Node& node = button.GetNode();
    KitButton* kit = node.GetComponent<KitButton>();
    if (!kit) kit = &node.AddComponent<KitButton>();
    kit->kind = kind;
    if (ColoredButton* colors = node.GetComponent<ColoredButton>()) {
        colors->buttonType =
            kind == ButtonKind::Destructive ? ButtonType::Negitive : ButtonType::Positive;
        if (colors->ContextManager())
            colors->DisplayColors(colors->ContextManager()->CurrentColorSettings());
    }
    const bool primary = kind == ButtonKind::Primary;
    if (Image* plate = node.GetComponent<Image>())
        plate->SetRim((primary ? kPrimaryRimPixels : kRimPixels) * kUnitsPerReferencePixel, Ink());
    Node* labelNode = node.Find("Label");
    LocalizedLabel* label = labelNode ? labelNode->GetComponent<LocalizedLabel>() : nullptr;
    if (!label) return;
    label->normalSize = TextSize(primary ? TextRole::Heading : TextRole::Button);
    label->normalSmallest = SmallestFor(label->normalSize);
    label->Refresh();
}

SwitchParts AddSwitch(Node& node, float trackHeight) {
    // An unseen graphic over the whole row takes the touches.
    node.AddComponent<Image>().SetColor({0, 0, 0, 0});
    Button& button = node.AddComponent<Button>();
    Node& trackNode = node.AddChild("Track");
    Place(trackNode, {1, 0.5f}, {1, 0.5f}, {-2 * trackHeight, -trackHeight / 2},
          {0, trackHeight / 2});
    Image& track = trackNode.AddComponent<Image>();
    track.SetRaycastTarget(false);
    InsetPlate(track, kPillCorner);
    track.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
    Node& tick = AddTick(trackNode, {0.1f, 0.2f}, {0.45f, 0.8f});
    Node& knobNode = trackNode.AddChild("Knob");
    Image& knob = knobNode.AddComponent<Image>();
    knob.SetRaycastTarget(false);
    Plate(knob, kPillCorner);
    knob.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
    knob.SetColor({1, 1, 1, 1});
    Switch& toggle = node.AddComponent<Switch>();
    toggle.knob = knobNode;
    toggle.track = track;
    toggle.mark = tick;
    toggle.inset = 0.08f * trackHeight;
    ColoredSwitch& colors = node.AddComponent<ColoredSwitch>();
    colors.toggle = toggle;
    return {&button, &toggle};
}

Node& AddTick(Node& node, Vec2 anchorMin, Vec2 anchorMax) {
    Node& tick = node.AddChild("Tick");
    Place(tick, anchorMin, anchorMax);
    Image& image = tick.AddComponent<Image>();
    image.SetSprite(UiSprite(image.GetEngine(), "tick"));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.SetColor({1, 1, 1, 1});
    tick.SetActive(false);
    return tick;
}

Button& AddIconButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                      bool colored) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    Image& image = node.AddComponent<Image>();
    // Round, with the shadow and the kit's rim: the disc keeps its shape where its colour is the
    // background's.
    Plate(image, kPillCorner);
    image.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
    Button& button = node.AddComponent<Button>();
    Node& iconNode = node.AddChild("Icon");
    Place(iconNode, {0.2f, 0.2f}, {0.8f, 0.8f});
    Image& icon = iconNode.AddComponent<Image>();
    icon.SetSprite(UiSprite(icon.GetEngine(), sprite));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    if (!colored) return button;
    ColoredButton& colors = node.AddComponent<ColoredButton>();
    colors.background = image;
    colors.icon = icon;
    return button;
}

SliderParts AddSlider(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    // An unseen graphic over the whole height takes the touches.
    node.AddComponent<Image>().SetColor({0, 0, 0, 0});
    Slider& slider = node.AddComponent<Slider>();
    // The track is a pill as thick as the fill, the whole height staying the touch target.
    Node& groove = node.AddChild("Track");
    Place(groove, {0, 0.3f}, {1, 0.7f});
    Image& track = groove.AddComponent<Image>();
    track.SetRaycastTarget(false);
    InsetPlate(track, kPillCorner);
    Node& fill = node.AddChild("Fill");
    Place(fill, {0, 0.3f}, {1, 0.7f});
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetRaycastTarget(false);
    InsetPlate(fillImage, kPillCorner);
    fillImage.SetRoundFill(true);
    Node& handle = node.AddChild("Handle");
    handle.SetSize({kMinTouchUnits, kMinTouchUnits});
    Image& knob = handle.AddComponent<Image>();
    // Ringed in ink: a white knob on a light track keeps its shape.
    Plate(knob, kPillCorner);
    RingHudButton(knob);
    knob.SetRaycastTarget(false);
    slider.SetFill(&fill);
    slider.SetHandle(&handle);
    // The slider anchors the handle to its whole height: the handle adds only its width.
    handle.SetSizeDelta({kMinTouchUnits, 0});
    return {&slider, &track, &fillImage};
}

void AddTitleArt(Node& node, Ref<Image>* rim, Ref<Image>* face, Ref<Image>* word) {
    Ref<Image>* painted[] = {rim, face, nullptr, word};
    const char* layers[] = {"title_back", "title_face", "title_ink", "title_word"};
    for (int i = 0; i < 4; ++i) {
        Node& layer = node.AddChild(layers[i]);
        layer.Stretch();
        Image& image = layer.AddComponent<Image>();
        image.SetSprite(UiSprite(image.GetEngine(), layers[i]));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        if (painted[i]) *painted[i] = image;
    }
}

void AddSharedObjects(Node& root) {
    root.AddChild("GameState").AddComponent<GameStateComponent>();
    // The registry lives on the audio node, so it is kept with the audio manager: sounds played
    // while a scene is torn down still find their clips.
    Node& audioNode = root.AddChild("Audio");
    GameAssets& assets = audioNode.AddComponent<GameAssets>();
    FillGameAssets(assets);
    FillProgressionAssets(assets);
    AudioManager& audio = audioNode.AddComponent<AudioManager>();
    audio.musicPlayer = &audioNode.AddComponent<AdaptableMusicPlayer>();
    // Effects sit a few decibels above the music's bed at the default volumes (sound 0.3: the
    // source at 0.375); near the top of the slider the master's limiter keeps their peaks in
    // bounds.
    audio.soundDampening = 1.25f;
    root.AddChild("Colors").AddComponent<ColorContextManager>();
}

Node& AddSceneCanvas(Node& root, Ref<Image>* background) {
    Node& canvasNode = root.AddChild("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.5f);
    CanvasScalerHelper& scaler = canvasNode.AddComponent<CanvasScalerHelper>();
    scaler.scaler = canvas;
    // Phones from 9:21 to 3:4: the reference width grows from 1080 to 1440 at a fixed 1920 height,
    // so wide screens get more room instead of bigger pieces.
    scaler.minWidthRefrence = 1080;
    scaler.maxWidthRefrence = 1440;
    scaler.heightRefrence = 1920;
    scaler.minWidthHeightRatio = 9.0f / 21;
    scaler.maxWidthHeightRatio = 3.0f / 4;
    Node& back = canvasNode.AddChild("Background");
    back.Stretch();
    Image& image = back.AddComponent<Image>();
    image.SetRaycastTarget(false);
    if (background) *background = image;
    return canvasNode;
}

Node& AddSafeArea(Node& parent, const std::string& name) {
    Node& safe = parent.AddChild(name);
    safe.Stretch();
    safe.AddComponent<SafeAreaRect>();
    return safe;
}

MenuManager& AddMenuLayer(Node& canvas, Node& managers) {
    Node& menusNode = canvas.AddChild("Menus");
    menusNode.Stretch();
    MenuStack& stack = menusNode.AddComponent<MenuStack>();
    Node& backdrop = menusNode.AddChild("Backdrop");
    backdrop.Stretch();
    // A card stands on the screen dimmed by 40 %: what lies behind still shows where the player is.
    backdrop.AddComponent<Image>().SetColor({0, 0, 0, 0.4f});
    backdrop.SetActive(false);
    stack.menuStackBackground = backdrop;
    MenuManager& menus = managers.AddComponent<MenuManager>();
    menus.menuStack = stack;
    managers.AddComponent<PlayerInputCoordinator>().menuStack = stack;
    return menus;
}

}  // namespace twinless
