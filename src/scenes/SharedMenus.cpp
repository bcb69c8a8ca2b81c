#include "scenes/SharedMenus.h"
#include "scenes/OrientedPlacement.h"

#include "menus/CollectableScoreMenu.h"
#include "menus/MenuManager.h"
#include "menus/OptionsMenu.h"
#include "menus/PauseMenus.h"
#include "menus/WarningMenu.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "scenes/SceneWidgets.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// A leave confirmation: cancel on the left (the safe choice), a destructive proceed on the right.
WarningMenuConfig LeaveWarning(const std::string& question) {
    WarningMenuConfig config;
    WarningMenu::MenuSettings& warning = config.menuSettings;
    warning.description = {"Pause/LeaveGame", question};
    warning.leftButton.buttonType = WarningMenu::ButtonType::cancel;
    warning.leftButton.buttonCommand = WarningMenu::ButtonCommand::cancel;
    warning.rightButton.buttonType = WarningMenu::ButtonType::destructive;
    warning.rightButton.buttonCommand = WarningMenu::ButtonCommand::proceed;
    warning.showClose = false;
    return config;
}

// A shaded plate a little larger than the rectangle between the anchors, behind a button whose
// colour is the panel's own (a cancel button in the accent on an accent panel).
// Dialogs on a landscape screen: a card of most of the height above the home bar, so its buttons
// stay finger-sized.
const Anchors kLandscapeDialog{{0.22f, 0.05f}, {0.78f, 0.93f}};

void AddPlate(Node& panel, Vec2 anchorMin, Vec2 anchorMax) {
    Node& plate = panel.AddChild("Plate");
    Place(plate, anchorMin, anchorMax, {-10, -10}, {10, 10});
    ColoredMenuBackground& shade = plate.AddComponent<ColoredMenuBackground>();
    shade.backgroundImage = plate.AddComponent<Image>();
    shade.backgroundImage->SetRaycastTarget(false);
}

template <class M, class F>
void Bind(Button& button, M& menu, F action) {
    Ref<M> target = menu;
    button.OnClick().Subscribe([target, action] {
        if (M* m = target.Get()) (m->*action)();
    });
}

}  // namespace

Template<Menu> WarningMenuTemplate() {
    return Template<
        ColoredWarningMenu>("ColoredWarningMenu", [](Node& root) -> ColoredWarningMenu& {
        ColoredWarningMenu& menu = root.AddComponent<ColoredWarningMenu>();
        Node& panel = MenuPanel(root, &menu.warningBackground);
        PlaceOriented(panel, {{0.1f, 0.33f}, {0.9f, 0.67f}}, kLandscapeDialog);
        Node& inside = panel.AddChild("Inside");
        Place(inside, {0, 0}, {1, 1}, {12, 12}, {-12, -12});
        menu.warningInside = inside.AddComponent<Image>();
        Node& text = panel.AddChild("Description");
        Place(text, {0.05f, 0.2f}, {0.95f, 0.6f});
        menu.description = AddText(text, "", TextRole::Body);
        text.AddComponent<ReportedLabel>("warning");
        // The menu paints its own buttons: cancel in the accent, a destructive choice in the
        // negative accent. The cancel button has the inside's colour, so each button sits on a
        // shaded plate.
        for (float left : {0.05f, 0.55f}) AddPlate(panel, {left, 0.66f}, {left + 0.4f, 0.94f});
        Button& left = AddButton(panel, "Left", "UI/Cancel", {360, 130}, false);
        Place(left.GetNode(), {0.05f, 0.66f}, {0.45f, 0.94f});
        menu.leftButton = left;
        menu.leftButtonText = left.GetNode().Find("Label")->GetComponent<Text>();
        Button& right = AddButton(panel, "Right", "UI/Proceed", {360, 130}, false);
        Place(right.GetNode(), {0.55f, 0.66f}, {0.95f, 0.94f});
        menu.rightButton = right;
        menu.rightButtonText = right.GetNode().Find("Label")->GetComponent<Text>();
        Button& close = AddIconButton(panel, "Close", "close", {kMinTouchUnits, kMinTouchUnits});
        close.GetNode().SetAnchors({1, 0}, {1, 0});
        close.GetNode().SetLocalPosition({-kMinTouchUnits / 2 - 10, kMinTouchUnits / 2 + 10});
        menu.closeButton = close;
        return menu;
    });
}

Template<ScoreLabel> ScoreRowTemplate() {
    return Template<ScoreLabel>("ScoreRow", [](Node& row) -> ScoreLabel& {
        // The table shares its height among the rows; this is the least a row gets.
        row.SetSize({800, 76});
        ScoreLabel& label = row.AddComponent<ScoreLabel>();
        label.scoreBackground = row.AddComponent<Image>();
        Node& number = row.AddChild("Number");
        Place(number, {0, 0}, {0.25f, 1});
        label.scoreNumber = AddText(number, "", TextRole::Body);
        Node& score = row.AddChild("Score");
        Place(score, {0.25f, 0}, {0.85f, 1});
        label.scoreText = AddText(score, "", TextRole::Body);
        Node& icon = row.AddChild("Current");
        Place(icon, {0.87f, 0.2f}, {0.97f, 0.8f});
        Image& star = icon.AddComponent<Image>();
        star.SetSprite(UiSprite("medal"));
        star.SetPreserveAspect(true);
        label.currentScoreIcon = star;
        return label;
    });
}

ScoreMenu& AddScoreTable(Node& tableNode) {
    ScoreMenu& table = tableNode.AddComponent<ScoreMenu>();
    Node& title = tableNode.AddChild("Title");
    Place(title, {0, 0}, {1, 0.12f});
    table.scoreTitle = AddLabel(title, "Game/BestScores", TextRole::Body);
    Node& rows = tableNode.AddChild("Rows");
    Place(rows, {0, 0.14f}, {1, 1});
    auto& column = rows.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;  // rows read as separate bands
    column.childAlignment = TextAlign::UpperCenter;
    // Tall screens give the rows more height; short landscape ones still fit all five.
    column.childControlHeight = true;
    column.childForceExpandHeight = true;
    table.scoreHolder = rows;
    table.scoreLabel = ScoreRowTemplate();
    Node& locked = tableNode.AddChild("Locked");
    Place(locked, {0.3f, 0.3f}, {0.7f, 0.7f});
    Image& lock = locked.AddComponent<Image>();
    lock.SetSprite(UiSprite("lock"));
    lock.SetPreserveAspect(true);
    locked.SetActive(false);
    table.lockedImage = locked;
    return table;
}

// The best scores of every set, browsed with previous and next.
Template<Menu> CollectableScoreMenuTemplate() {
    return Template<CollectableScoreMenu>(
        "CollectableScoreMenu", [](Node& root) -> CollectableScoreMenu& {
            CollectableScoreMenu& menu = root.AddComponent<CollectableScoreMenu>();
            Ref<Image> background;
            Node& panel = MenuPanel(root, &background);
            background->SetColor(Color::FromBytes(0x2c, 0x3e, 0x50));
            Node& title = panel.AddChild("SetName");
            Place(title, {0, 0}, {1, 0.1f});
            menu.collectableTitle = AddText(title, "", TextRole::Heading);
            title.AddComponent<ReportedLabel>("scoreSetName");
            Node& tableNode = panel.AddChild("Scores");
            Place(tableNode, {0.05f, 0.12f}, {0.95f, 0.85f});
            menu.scoreMenu = AddScoreTable(tableNode);
            Node& buttons = panel.AddChild("Buttons");
            Place(buttons, {0.05f, 0.87f}, {0.95f, 0.98f});
            // Round arrows browse the sets, as on the collection screen: they need no words, and
            // Close gets the room a long word needs.
            struct Arrow {
                const char* name;
                const char* sprite;
                float x, from, to;
                void (CollectableScoreMenu::*action)();
            };
            for (Arrow a : {Arrow{"Previous", "arrow_left", 0, 0, kMinTouchUnits,
                                  &CollectableScoreMenu::PrevCollectable},
                            Arrow{"Next", "arrow_right", 1, -kMinTouchUnits, 0,
                                  &CollectableScoreMenu::NextCollectable}}) {
                Button& button =
                    AddIconButton(buttons, a.name, a.sprite, {kMinTouchUnits, kMinTouchUnits});
                Place(button.GetNode(), {a.x, 0.5f}, {a.x, 0.5f}, {a.from, -kMinTouchUnits / 2},
                      {a.to, kMinTouchUnits / 2});
                Bind(button, menu, a.action);
            }
            Button& close = AddButton(buttons, "Close", "UI/Close", {300, 130});
            Place(close.GetNode(), {0.25f, 0}, {0.75f, 1});
            Bind(close, menu,
                 static_cast<void (CollectableScoreMenu::*)()>(&CollectableScoreMenu::Close));
            return menu;
        });
}

Template<Menu> PauseMenuTemplate() {
    return Template<PauseMenu>("PauseMenu", [](Node& root) -> PauseMenu& {
        PauseMenu& menu = root.AddComponent<PauseMenu>();
        Node& panel = MenuPanel(root, &menu.background);
        PlaceOriented(panel, {{0.08f, 0.1f}, {0.92f, 0.9f}}, {{0.16f, 0.02f}, {0.84f, 0.94f}});
        Node& inside = panel.AddChild("Inside");
        Place(inside, {0, 0}, {1, 1}, {16, 16}, {-16, -16});
        menu.forground = inside.AddComponent<Image>();
        Node& title = inside.AddChild("Title");
        Place(title, {0, 0.02f}, {1, 0.1f});
        AddLabel(title, "Pause/Title", TextRole::Heading).SetRaycastTarget(false);
        title.AddComponent<ColoredText>();

        // The options: one row per volume, an icon that shows on or off and the slider; then the
        // language and the text size, an icon, what the row sets and a button with its value.
        Node& options = inside.AddChild("Options");
        // The rows leave a line beneath them for the save server's address; in landscape the
        // rows and the buttons stand side by side.
        PlaceOriented(options, {{0.06f, 0.11f}, {0.94f, 0.53f}}, {{0.03f, 0.13f}, {0.57f, 0.84f}});
        OptionsMenu& volumes = options.AddComponent<OptionsMenu>();
        volumes.soundOn = UiSprite("sound_on");
        volumes.soundOff = UiSprite("sound_off");
        volumes.musicOn = UiSprite("music_on");
        volumes.musicOff = UiSprite("music_off");
        auto addRow = [&options](const char* name, Ref<Image>* icon) -> Node& {
            Node& line = options.AddChild(name);
            Node& iconNode = line.AddChild("Icon");
            Place(iconNode, {0, 0.5f}, {0, 0.5f}, {0, -60}, {140, 60});
            Image& image = iconNode.AddComponent<Image>();
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            *icon = image;
            return line;
        };
        struct SliderRow {
            const char* name;
            Ref<Slider>* slider;
            Ref<Image>* background;
            Ref<Image>* fill;
            Ref<Image>* icon;
        };
        std::vector<Node*> rows;
        for (const SliderRow& row :
             {SliderRow{"Sound", &volumes.soundSlider, &volumes.soundBackground, &volumes.soundFill,
                        &volumes.soundImage},
              SliderRow{"Music", &volumes.musicSlider, &volumes.musicBackground, &volumes.musicFill,
                        &volumes.musicImage}}) {
            Node& line = addRow(row.name, row.icon);
            SliderParts parts = AddSlider(line, "Slider");
            Place(parts.slider->GetNode(), {0, 0.5f}, {1, 0.5f}, {190, -kMinTouchUnits / 2},
                  {-30, kMinTouchUnits / 2});
            *row.slider = *parts.slider;
            *row.background = *parts.background;
            *row.fill = *parts.fill;
            rows.push_back(&line);
        }
        // The language row shows the globe and the language's name, no words of its own: a player
        // who cannot read the language on screen still finds the way back. The toggle's value is a
        // short word, its button narrower.
        struct ChoiceRow {
            const char* name;
            const char* key;  // null: no label
            const char* sprite;
            float buttonFrom;
            Ref<Image>* icon;
            Ref<Text>* value;
            void (OptionsMenu::*action)();
        };
        for (const ChoiceRow& row :
             {ChoiceRow{"Language", nullptr, "language", 0, &volumes.languageImage,
                        &volumes.languageValue, &OptionsMenu::NextLanguage},
              ChoiceRow{"LargerText", "Options/LargerText", "text_size", 0.68f,
                        &volumes.textSizeImage, &volumes.largerTextValue,
                        &OptionsMenu::ToggleLargerText}}) {
            Node& line = addRow(row.name, row.icon);
            (*row.icon)->SetSprite(UiSprite(row.sprite));
            if (row.key) {
                Node& label = line.AddChild("Label");
                Place(label, {0, 0}, {row.buttonFrom, 1}, {150, 0}, {0, 0});
                AddLabel(label, row.key, TextRole::Body);
                label.AddComponent<ColoredText>();
            }
            Button& button = AddButton(line, "Button", "", {400, kMinTouchUnits});
            Place(button.GetNode(), {row.buttonFrom, 0.5f}, {1, 0.5f},
                  {row.key ? 10.0f : 190.0f, -kMinTouchUnits / 2 - 4},
                  {-30, kMinTouchUnits / 2 + 4});
            *row.value = button.GetNode().Find("Label")->GetComponent<Text>();
            Bind(button, volumes, row.action);
            rows.push_back(&line);
        }
        PlaceColumn(rows, 16);

        Node& saveAddress = inside.AddChild("SaveAddress");
        PlaceOriented(saveAddress, {{0.02f, 0.53f}, {0.98f, 0.59f}},
                      {{0.02f, 0.85f}, {0.58f, 0.97f}});
        volumes.saveAddress = AddText(saveAddress, "", 38);
        saveAddress.AddComponent<ColoredText>();

        Node& buttons = inside.AddChild("Buttons");
        PlaceOriented(buttons, {{0.1f, 0.6f}, {0.9f, 0.98f}}, {{0.61f, 0.12f}, {0.97f, 0.98f}});
        Button& resume = AddButton(buttons, "Resume", "Pause/Resume", {600, 150});
        Bind(resume, menu, &PauseMenu::CloseMenu);
        Button& scores = AddButton(buttons, "Scores", "Pause/Scores", {600, 150});
        Bind(scores, menu, &PauseMenu::OpenScoreboard);
        Button& collection = AddButton(buttons, "Collection", "Pause/Collection", {600, 150});
        Bind(collection, menu, &PauseMenu::GoToCollection);
        Button& home = AddButton(buttons, "Home", "Pause/Home", {600, 150});
        home.GetNode().GetComponent<ColoredButton>()->buttonType = ButtonType::Negitive;
        Bind(home, menu, &PauseMenu::GoToHomeMenu);
        PlaceColumn({&resume.GetNode(), &scores.GetNode(), &collection.GetNode(), &home.GetNode()},
                    24);

        menu.goToMainMenuWarning = LeaveWarning("Pause/LeaveToMainMenu");
        menu.goToCollectionWarning = LeaveWarning("Pause/LeaveToCollection");
        return menu;
    });
}

Template<Menu> PauseGameMenuTemplate() {
    return Template<PauseGameMenu>("PauseGameMenu", [](Node& root) -> PauseGameMenu& {
        PauseGameMenu& menu = root.AddComponent<PauseGameMenu>();
        Ref<Image> background;
        Node& panel = MenuPanel(root, &background);
        PlaceOriented(panel, {{0.1f, 0.3f}, {0.9f, 0.7f}}, kLandscapeDialog);
        background->SetColor(Color::FromBytes(0x2c, 0x3e, 0x50));
        Node& title = panel.AddChild("Title");
        Place(title, {0.05f, 0.08f}, {0.95f, 0.3f});
        AddLabel(title, "PauseGame/Title", TextRole::Heading);
        title.AddComponent<ColoredText>();
        Node& text = panel.AddChild("Text");
        Place(text, {0.05f, 0.32f}, {0.95f, 0.6f});
        AddLabel(text, "PauseGame/Text", TextRole::Body);
        text.AddComponent<ColoredText>();
        Button& resume = AddButton(panel, "Continue", "PauseGame/Continue", {500, 150});
        Place(resume.GetNode(), {0.2f, 0.66f}, {0.8f, 0.92f});
        Ref<PauseGameMenu> target = menu;
        resume.OnClick().Subscribe([target] {
            if (target) target->Close();
        });
        return menu;
    });
}

Template<Menu> ExitGameMenuTemplate() {
    return Template<ExitGameMenu>("ExitGameMenu", [](Node& root) -> ExitGameMenu& {
        ExitGameMenu& menu = root.AddComponent<ExitGameMenu>();
        Node& panel = MenuPanel(root, &menu.background);
        PlaceOriented(panel, {{0.1f, 0.32f}, {0.9f, 0.68f}}, kLandscapeDialog);
        Node& inside = panel.AddChild("Inside");
        Place(inside, {0, 0}, {1, 1}, {16, 16}, {-16, -16});
        menu.forground = inside.AddComponent<Image>();
        Node& text = inside.AddChild("Question");
        Place(text, {0.05f, 0.08f}, {0.95f, 0.55f});
        menu.text = AddLabel(text, "Exit/Question", TextRole::Body);
        text.AddComponent<ReportedLabel>("exitQuestion");
        AddPlate(inside, {0.05f, 0.62f}, {0.45f, 0.92f});
        AddPlate(inside, {0.55f, 0.62f}, {0.95f, 0.92f});
        Button& stay = AddButton(inside, "Stay", "Exit/Stay", {360, 150});
        Place(stay.GetNode(), {0.05f, 0.62f}, {0.45f, 0.92f});
        Bind(stay, menu, static_cast<void (ExitGameMenu::*)()>(&ExitGameMenu::Close));
        Button& leave = AddButton(inside, "Exit", "Exit/Leave", {360, 150});
        Place(leave.GetNode(), {0.55f, 0.62f}, {0.95f, 0.92f});
        leave.GetNode().GetComponent<ColoredButton>()->buttonType = ButtonType::Negitive;
        Bind(leave, menu, &ExitGameMenu::ExitGame);
        return menu;
    });
}

}  // namespace twinless
