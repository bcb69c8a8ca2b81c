#include "scenes/CreditsScene.h"
#include "scenes/OrientedPlacement.h"
#include "scenes/ScrollFades.h"

#include <cmath>

#include "flow/BackButton.h"
#include "menus/CreditsView.h"
#include "navigation/SceneCoordinator.h"
#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"
#include "platform/media/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/SceneWidgets.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// One heading line, then what it credits; each a localization key under "Credits/". The page
// credits what the page carries: no window library, no HTTP library, no test libraries, and
// Emscripten's runtime, sound and libraries where the desktop has its own.
enum class CreditedIn { Both, Desktop, Web };
struct CreditEntry {
    const char* heading;
    const char* text;
    CreditedIn where;
};
constexpr CreditEntry kCredits[] = {
    {"Credits/GameHeading", "Credits/Game", CreditedIn::Both},
    {"Credits/SDLHeading", "Credits/SDL", CreditedIn::Desktop},
    {"Credits/EmscriptenHeading", "Credits/Emscripten", CreditedIn::Web},
    {"Credits/StbHeading", "Credits/Stb", CreditedIn::Both},
    {"Credits/JsonHeading", "Credits/Json", CreditedIn::Both},
    {"Credits/CurlHeading", "Credits/Curl", CreditedIn::Desktop},
    {"Credits/FontHeading", "Credits/Font", CreditedIn::Both},
    {"Credits/TestsHeading", "Credits/Tests", CreditedIn::Desktop},
};
#ifdef __EMSCRIPTEN__
constexpr CreditedIn kThisBuild = CreditedIn::Web;
#else
constexpr CreditedIn kThisBuild = CreditedIn::Desktop;
#endif

// The entries of this build, a heading and its text each, in `content`; returns their height.
float AddCreditEntries(Node& content) {
    Engine& engine = content.GetEngine();
    // Each entry is as tall as its words need on the narrowest phone (870 units of line, letters
    // 0.6 of their size wide on average), with a line to spare: the languages and the text sizes
    // differ in length.
    const bool larger = LargerText(engine);
    // A landscape screen's list is at least 1600 units wide (4:3 and wider): the entries take
    // fewer lines there, so more of them show at once, and the wide lines leave less to spare.
    const Vec2 screen = engine.ScreenSize();
    const bool wide = screen.x > screen.y;
    const float lineUnits = wide ? 1600 : 870;
    const float spare = wide ? 0.4f : 1;
    auto tall = [lineUnits, spare](const std::string& words, float size) {
        const float perLine = std::floor(lineUnits / (0.6f * size));
        const float lines = std::ceil(float(DecodeUtf8(words).size()) / perLine) + spare;
        return lines * 1.25f * size;
    };
    Localization& texts = Texts(engine);
    float height = 60;
    for (const CreditEntry& entry : kCredits) {
        if (entry.where != CreditedIn::Both && entry.where != kThisBuild) continue;
        Node& heading = content.AddChild("Heading");
        const float headingHeight =
            tall(texts.Get(entry.heading), StepUp(TextSize(TextRole::Body), larger));
        heading.SetSize({900, headingHeight});
        OnLightPlate(AddLabel(heading, entry.heading, TextRole::Body));
        Node& line = content.AddChild("Text");
        const float lineHeight = tall(texts.Get(entry.text), StepUp(kSmallestTextUnits, larger));
        line.SetSize({900, lineHeight});
        OnLightPlate(AddLabel(line, entry.text, kSmallestTextUnits));
        line.AddComponent<ReportedLabel>(std::string(entry.text).substr(8));
        height += headingHeight + lineHeight + 28;
    }
    return height;
}

// The credits scroll inside a masked viewport: the licence lines are longer than a phone.
ScrollFades& AddCreditsList(Node& safe) {
    Node& viewport = safe.AddChild("List");
    PlaceOriented(viewport, {{0.06f, 0.17f}, {0.94f, 0.86f}}, {{0.06f, 0.17f}, {0.94f, 0.82f}});
    // A light plate, whatever the palette: the lines are written on it in ink.
    Image& plate = viewport.AddComponent<Image>();
    plate.SetColor({1, 1, 1, 0.9f});
    InsetPlate(plate, kPanelCorner);
    Plate(plate, kPanelCorner);
    viewport.AddComponent<RectMask>();
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Node& content = viewport.AddChild("Content");
    content.SetAnchors({0, 0}, {1, 0});
    content.SetPivot({0.5f, 0});
    content.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = {40, 40, 30, 30};
    column.spacing = 14;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    content.SetSizeDelta({0, AddCreditEntries(content)});
    scroll.SetContent(&content);
    return AddScrollFades(scroll, kPanelCorner * kUnitsPerReferencePixel);
}

void BuildCredits(Node& root) {
    AddSharedObjects(root);
    Ref<Image> background;
    Node& canvasNode = AddSceneCanvas(root, &background);
    Node& managers = root.AddChild("Managers");
    SceneCoordinator& scenes = managers.AddComponent<SceneCoordinator>();

    CreditsView& view = canvasNode.AddComponent<CreditsView>();
    view.background = background;
    view.sceneCoordinator = scenes;

    Node& safe = AddSafeArea(canvasNode);

    Node& logo = safe.AddChild("Logo");
    Place(logo, {0.2f, 0.02f}, {0.8f, 0.15f});
    // The title's art: its rim in the dark base, its face in the light base, the word white in
    // its ink ring.
    AddTitleArt(logo, &view.logoBackground, &view.logoInsideMenu, nullptr);

    ScrollFades& fades = AddCreditsList(safe);

    Button& home = AddButton(safe, "MainMenu", "Credits/MainMenu", {500, 150});
    PlaceOriented(home.GetNode(), {{0.25f, 0.88f}, {0.75f, 0.97f}},
                  {{0.3f, 0.84f}, {0.7f, 0.995f}});
    // The list is longer than the screen: a chevron beside the way back, under the list's lower
    // right corner, says so and turns the page.
    Node& more = safe.AddChild("MoreBelow");
    constexpr float kHint = kMinTouchUnits;
    PlaceOriented(
        more, {{0.88f, 0.925f}, {0.88f, 0.925f}, {-kHint / 2, -kHint / 2}, {kHint / 2, kHint / 2}},
        {{0.84f, 0.9175f}, {0.84f, 0.9175f}, {-kHint / 2, -kHint / 2}, {kHint / 2, kHint / 2}});
    AddMoreBelowHint(fades, more);
    Ref<CreditsView> target = view;
    home.OnClick().Subscribe([target] {
        if (target) target->GoToMainMenu();
    });

    BackButtonSubSceneCoordinator& back = managers.AddComponent<BackButtonSubSceneCoordinator>();
    back.sceneCoordinator = scenes;
    managers.AddComponent<BackButtonManager>();
}

}  // namespace

void RegisterCreditsScene(SceneRegistry& registry) {
    registry.Register(CreditsSceneName, BuildCredits);
}

}  // namespace twinless
