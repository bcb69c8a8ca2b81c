#include "scenes/SharedMenus.h"
#include "scenes/OrientedPlacement.h"

#include "menus/AccessOptionsMenu.h"
#include "menus/CollectableScoreMenu.h"
#include "menus/ExitGameMenu.h"
#include "menus/MenuManager.h"
#include "menus/NewBestBanner.h"
#include "menus/OptionsMenu.h"
#include "menus/PauseGameMenu.h"
#include "menus/PauseMenu.h"
#include "menus/StatisticsMenu.h"
#include "menus/WarningMenu.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "presentation/TimerReadout.h"
#include "scenes/Dialog.h"
#include "scenes/SceneWidgets.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

// The switches' tracks are this high: a knob of a finger's size.
constexpr float kSwitchUnits = kMinTouchUnits * 0.8f;

template <class M, class F>
void Bind(Button& button, M& menu, F action) {
    Ref<M> target = menu;
    button.OnClick().Subscribe([target, action] {
        if (M* m = target.Get()) (m->*action)();
    });
}

// A tall card whose rim and face the menu paints in the palette's colours, and whose heading
// takes the palette's text colour.
template <class M>
Dialog AddPaintedTallCard(Node& root, M& menu, const char* headingKey, Anchors portrait) {
    DialogPlan plan;
    plan.headingKey = headingKey;
    plan.portrait = portrait;
    plan.landscape = kLandscapeTallCard;
    Dialog dialog = AddDialog(root, plan);
    menu.background = *dialog.rim;
    menu.forground = *dialog.face;
    dialog.heading->AddComponent<ColoredText>();
    return dialog;
}

}  // namespace

WarningMenuConfig ProceedWarning(std::vector<std::string> description) {
    WarningMenuConfig config;
    WarningMenu::MenuSettings& warning = config.menuSettings;
    warning.description = std::move(description);
    warning.leftButton.buttonType = WarningMenu::ButtonType::cancel;
    warning.leftButton.buttonCommand = WarningMenu::ButtonCommand::cancel;
    warning.rightButton.buttonType = WarningMenu::ButtonType::destructive;
    warning.rightButton.buttonCommand = WarningMenu::ButtonCommand::proceed;
    warning.showClose = false;
    return config;
}

Template<Menu> WarningMenuTemplate() {
    return Template<ColoredWarningMenu>(
        "ColoredWarningMenu", [](Node& root) -> ColoredWarningMenu& {
            ColoredWarningMenu& menu = root.AddComponent<ColoredWarningMenu>();
            Dialog dialog = AddDialog(root, {});
            menu.warningBackground = *dialog.rim;
            menu.warningInside = *dialog.face;
            menu.description = AddText(*dialog.body, "", TextRole::Body);
            dialog.body->AddComponent<ReportedLabel>("warning");
            // The menu paints its own buttons: cancel in the accent, a destructive choice in the
            // negative accent.
            Button& left = AddDialogButton(dialog, DialogSlot::Left, "Left", "UI/Cancel",
                                           ButtonKind::Secondary, false);
            menu.leftButton = left;
            menu.leftButtonText = left.GetNode().Find("Label")->GetComponent<Text>();
            Button& right = AddDialogButton(dialog, DialogSlot::Right, "Right", "UI/Proceed",
                                            ButtonKind::Secondary, false);
            menu.rightButton = right;
            menu.rightButtonText = right.GetNode().Find("Label")->GetComponent<Text>();
            Button& close =
                AddIconButton(*dialog.card, "Close", "close", {kMinTouchUnits, kMinTouchUnits});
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
        // Raised on the table with the soft shadow: where a palette's accent is its mid base too
        // (the tea sets' blue), the odd rows keep their shape on the table's plate.
        Plate(*label.scoreBackground, kPillCorner);
        Node& number = row.AddChild("Number");
        Place(number, {0, 0}, {0.25f, 1});
        label.scoreNumber = AddText(number, "", TextRole::Body);
        Node& score = row.AddChild("Score");
        Place(score, {0.25f, 0}, {0.85f, 1});
        label.scoreText = AddText(score, "", TextRole::Body);
        Node& icon = row.AddChild("Current");
        Place(icon, {0.87f, 0.2f}, {0.97f, 0.8f});
        Image& star = icon.AddComponent<Image>();
        star.SetSprite(UiSprite(star.GetEngine(), "medal"));
        star.SetPreserveAspect(true);
        label.currentScoreIcon = star;
        return label;
    });
}

// The high-score effect: a warm red ribbon between two stars, over the table's title, its white
// letters ringed in ink.
void AddNewBestBanner(ScoreMenu& table, Node& title) {
    Node& banner = title.Parent()->AddChild("NewBest");
    // Over the title and the gap under it, its stars small at the ends: longer words (Nouveau
    // record !) keep to one line in larger text, or have the height of a second.
    Place(banner, {0.02f, 0}, {0.98f, 0.15f});
    Image& pill = banner.AddComponent<Image>();
    pill.SetColor(kTimerWarningColor);
    pill.SetRaycastTarget(false);
    Plate(pill, kPillCorner);
    for (float left : {0.01f, 0.94f}) {
        Node& star = banner.AddChild("Star");
        Place(star, {left, 0.1f}, {left + 0.05f, 0.9f});
        Image& image = star.AddComponent<Image>();
        image.SetSprite(UiSprite(image.GetEngine(), "star"));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }
    Node& text = banner.AddChild("Text");
    Place(text, {0.07f, 0}, {0.93f, 1});
    table.highScoreText = AddLabel(text, "Game/NewBest", TextRole::Button);
    text.AddComponent<ReportedLabel>("newBest");
    banner.AddComponent<NewBestBanner>().replaces = title;
    banner.SetActive(false);
    table.highScore = banner;
}

ScoreMenu& AddScoreTable(Node& tableNode) {
    ScoreMenu& table = tableNode.AddComponent<ScoreMenu>();
    // The rows lie on a plate of their own, inside the card.
    table.forground = tableNode.AddComponent<Image>();
    table.forground->SetRaycastTarget(false);
    InsetPlate(*table.forground, kPanelCorner - 8);
    Node& title = tableNode.AddChild("Title");
    Place(title, {0, 0}, {1, 0.12f});
    table.scoreTitle = AddLabel(title, "Game/BestScores", TextRole::Body);
    Node& rows = tableNode.AddChild("Rows");
    Place(rows, {0, 0.16f}, {1, 1}, {16, 0}, {-16, -16});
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
    lock.SetSprite(UiSprite(lock.GetEngine(), "lock"));
    lock.SetPreserveAspect(true);
    locked.SetActive(false);
    table.lockedImage = locked;
    AddNewBestBanner(table, title);
    return table;
}

// The best scores of every set, browsed with previous and next beside the set's name.
Template<Menu> CollectableScoreMenuTemplate() {
    return Template<CollectableScoreMenu>(
        "CollectableScoreMenu", [](Node& root) -> CollectableScoreMenu& {
            CollectableScoreMenu& menu = root.AddComponent<CollectableScoreMenu>();
            DialogPlan plan;
            plan.heading = "";
            plan.portrait = kTallCard;
            plan.landscape = kLandscapeTallCard;
            plan.face = false;
            Dialog dialog = AddDialog(root, plan);
            dialog.rim->SetColor(Color::FromBytes(0x2c, 0x3e, 0x50));
            menu.collectableTitle = *dialog.headingText;
            dialog.heading->AddComponent<ReportedLabel>("scoreSetName");
            Node& tableNode = dialog.body->AddChild("Scores");
            tableNode.Stretch();
            menu.scoreMenu = AddScoreTable(tableNode);
            Bind(AddHeadingButton(dialog, DialogSlot::Left, "Previous", "arrow_left"), menu,
                 &CollectableScoreMenu::PrevCollectable);
            Bind(AddHeadingButton(dialog, DialogSlot::Right, "Next", "arrow_right"), menu,
                 &CollectableScoreMenu::NextCollectable);
            Bind(AddDialogButton(dialog, DialogSlot::Single, "Close", "UI/Close"), menu,
                 static_cast<void (CollectableScoreMenu::*)()>(&CollectableScoreMenu::Close));
            return menu;
        });
}

namespace {

// A row of the options: its icon on the left, whatever sets it to the right.
Node& AddOptionRow(Node& options, const char* name, Ref<Image>* icon) {
    Node& line = options.AddChild(name);
    Node& iconNode = line.AddChild("Icon");
    Place(iconNode, {0, 0.5f}, {0, 0.5f}, {0, -60}, {140, 60});
    Image& image = iconNode.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    *icon = image;
    return line;
}

// One row per volume: an icon that shows on or off, and the slider.
void AddVolumeRows(Node& options, OptionsMenu& volumes, std::vector<Node*>& rows) {
    volumes.soundOn = UiSprite(volumes.GetEngine(), "sound_on");
    volumes.soundOff = UiSprite(volumes.GetEngine(), "sound_off");
    volumes.musicOn = UiSprite(volumes.GetEngine(), "music_on");
    volumes.musicOff = UiSprite(volumes.GetEngine(), "music_off");
    struct SliderRow {
        const char* name;
        Ref<Slider>* slider;
        Ref<Image>* background;
        Ref<Image>* fill;
        Ref<Image>* icon;
    };
    for (const SliderRow& row : {SliderRow{"Sound", &volumes.soundSlider, &volumes.soundBackground,
                                           &volumes.soundFill, &volumes.soundImage},
                                 SliderRow{"Music", &volumes.musicSlider, &volumes.musicBackground,
                                           &volumes.musicFill, &volumes.musicImage}}) {
        Node& line = AddOptionRow(options, row.name, row.icon);
        SliderParts parts = AddSlider(line, "Slider");
        // Each control fills its row's height: the column gives every row a finger's height.
        Place(parts.slider->GetNode(), {0, 0}, {1, 1}, {190, 0}, {-30, 0});
        *row.slider = *parts.slider;
        *row.background = *parts.background;
        *row.fill = *parts.fill;
        rows.push_back(&line);
    }
}

// The language row shows the globe and the language's name, no words of its own: a player who
// cannot read the language on screen still finds the way back. Larger text is a switch beside its
// name.
void AddTextRows(Node& options, OptionsMenu& volumes, std::vector<Node*>& rows) {
    struct ChoiceRow {
        const char* name;
        const char* key;  // null: no label
        const char* sprite;
        Ref<Image>* icon;
        Ref<Text>* value;  // null: the row is a switch
        void (OptionsMenu::*action)();
    };
    for (const ChoiceRow& row :
         {ChoiceRow{"Language", nullptr, "language", &volumes.languageImage, &volumes.languageValue,
                    &OptionsMenu::NextLanguage},
          ChoiceRow{"LargerText", "Options/LargerText", "text_size", &volumes.textSizeImage,
                    nullptr, &OptionsMenu::ToggleLargerText}}) {
        Node& line = AddOptionRow(options, row.name, row.icon);
        (*row.icon)->SetSprite(UiSprite(options.GetEngine(), row.sprite));
        if (row.value) {
            Button& button = AddButton(line, "Button", "", {400, kMinTouchUnits});
            Place(button.GetNode(), {0, 0}, {1, 1}, {190, 0}, {-30, 0});
            *row.value = button.GetNode().Find("Label")->GetComponent<Text>();
            Bind(button, volumes, row.action);
        } else {
            // The switch takes the row beside the icon, its name left of the track: a long name
            // (Größere Schrift) keeps the room the track leaves.
            Node& toggle = line.AddChild("Button");
            Place(toggle, {0, 0}, {1, 1}, {150, 0}, {-30, 0});
            SwitchParts parts = AddSwitch(toggle, kSwitchUnits);
            Node& label = toggle.AddChild("Label");
            Place(label, {0, 0}, {1, 1}, {0, 0}, {-2 * kSwitchUnits - 16, 0});
            AddLabel(label, row.key, TextRole::Body).SetAlignment(TextAlign::MiddleLeft);
            label.AddComponent<ColoredText>();
            volumes.largerTextSwitch = *parts.toggle;
            Bind(*parts.button, volumes, row.action);
        }
        rows.push_back(&line);
    }
}

// The save server's row: its address, or a note that the server's copy of a document cannot be
// read, beside a button that replaces it (the menu places the two).
void AddSaveServerRow(Node& body, OptionsMenu& volumes) {
    Node& saveRow = body.AddChild("SaveServer");
    PlaceOriented(saveRow, {{0, 0.41f}, {1, 0.47f}}, {{0, 0.85f}, {0.5f, 1}});
    Node& saveAddress = saveRow.AddChild("SaveAddress");
    saveAddress.Stretch();
    volumes.saveAddress = AddText(saveAddress, "", 38);
    saveAddress.AddComponent<ColoredText>();
    Button& replace =
        AddButton(saveRow, "ReplaceServerCopy", "Pause/ReplaceServerCopy", {300, kMinTouchUnits});
    Place(replace.GetNode(), {0.64f, 0.5f}, {1, 0.5f}, {0, -kMinTouchUnits / 2},
          {0, kMinTouchUnits / 2});
    replace.GetNode().SetActive(false);
    Bind(replace, volumes, &OptionsMenu::ReplaceServerCopies);
    volumes.replaceServerCopy = &replace;
}

// The ways out of the game; resuming it is the dialog's main button.
void AddPauseChoices(Node& body, PauseMenu& menu) {
    Node& choices = body.AddChild("Choices");
    // In landscape the column reaches down beside the main button, which then keeps to the
    // options' side: five ways out keep a finger's height on a landscape phone.
    PlaceOriented(choices, {{0, 0.475f}, {1, 1}},
                  {{0.54f, 0}, {1, 1}, {0, 0}, {0, kDialogButtonRow}});
    Button& scores = AddButton(choices, "Scores", "Pause/Scores", {600, 150});
    Bind(scores, menu, &PauseMenu::OpenScoreboard);
    Button& statistics = AddButton(choices, "Statistics", "Pause/Statistics", {600, 150});
    Bind(statistics, menu, &PauseMenu::OpenStatistics);
    Button& access = AddButton(choices, "Access", "Pause/Access", {600, 150});
    Bind(access, menu, &PauseMenu::OpenAccessOptions);
    Button& collection = AddButton(choices, "Collection", "Pause/Collection", {600, 150});
    Bind(collection, menu, &PauseMenu::GoToCollection);
    // Leaving a running game is the one destructive way out.
    Button& home = AddButton(choices, "Home", "Pause/Home", {600, 150}, ButtonKind::Destructive);
    Bind(home, menu, &PauseMenu::GoToHomeMenu);
    // One above the other, each the card's width (beside the options in landscape): the longest
    // words of every language keep to one line at the body size, larger text too.
    PlaceColumn({&scores.GetNode(), &statistics.GetNode(), &access.GetNode(), &collection.GetNode(),
                 &home.GetNode()},
                10);
}

}  // namespace

Template<Menu> PauseMenuTemplate() {
    return Template<PauseMenu>("PauseMenu", [](Node& root) -> PauseMenu& {
        PauseMenu& menu = root.AddComponent<PauseMenu>();
        Dialog dialog =
            AddPaintedTallCard(root, menu, "Pause/Title", {{0.06f, 0.07f}, {0.94f, 0.95f}});
        Node& body = *dialog.body;

        // The options: the volumes, then the language and the text size.
        Node& options = body.AddChild("Options");
        // The rows leave a line beneath them for the save server's address; in landscape the
        // rows and the ways out stand side by side.
        PlaceOriented(options, {{0, 0}, {1, 0.41f}}, {{0, 0}, {0.5f, 0.84f}});
        OptionsMenu& volumes = options.AddComponent<OptionsMenu>();
        std::vector<Node*> rows;
        AddVolumeRows(options, volumes, rows);
        AddTextRows(options, volumes, rows);
        PlaceColumn(rows, 8);
        AddSaveServerRow(body, volumes);
        AddPauseChoices(body, menu);

        Button& resume = AddDialogButton(dialog, DialogSlot::Single, "Resume", "Pause/Resume",
                                         ButtonKind::Primary);
        PlaceOriented(resume.GetNode(), {{0.15f, 0}, {0.85f, 1}}, {{0, 0}, {0.5f, 1}});
        Bind(resume, menu, &PauseMenu::CloseMenu);

        menu.goToMainMenuWarning = ProceedWarning({"Pause/LeaveGame", "Pause/LeaveToMainMenu"});
        menu.goToCollectionWarning = ProceedWarning({"Pause/LeaveGame", "Pause/LeaveToCollection"});
        return menu;
    });
}

Template<Menu> AccessMenuTemplate() {
    return Template<AccessOptionsMenu>("AccessMenu", [](Node& root) -> AccessOptionsMenu& {
        AccessOptionsMenu& menu = root.AddComponent<AccessOptionsMenu>();
        Dialog dialog =
            AddPaintedTallCard(root, menu, "Access/Title", {{0.08f, 0.2f}, {0.92f, 0.8f}});
        Node& switches = dialog.body->AddChild("Switches");
        switches.Stretch();
        struct Entry {
            const char* name;
            const char* key;
            bool AccessSettings::*field;
        };
        std::vector<Node*> column;
        for (const Entry& e :
             {Entry{"ColorSymbols", "Access/ColorSymbols", &AccessSettings::colorSymbols},
              Entry{"RelaxedPace", "Access/RelaxedPace", &AccessSettings::relaxedPace},
              Entry{"ReducedMotion", "Access/ReducedMotion", &AccessSettings::reducedMotion}}) {
            // The name on the left, the switch on the right; the whole row takes the tap.
            Node& row = switches.AddChild(e.name);
            SwitchParts parts = AddSwitch(row, kSwitchUnits);
            Node& label = row.AddChild("Label");
            Place(label, {0, 0}, {1, 1}, {0, 0}, {-2 * kSwitchUnits - 24, 0});
            AddLabel(label, e.key, TextRole::Button).SetAlignment(TextAlign::MiddleLeft);
            label.AddComponent<ColoredText>();
            menu.rows.push_back({e.key, e.field, *parts.button, *parts.toggle});
            column.push_back(&row);
        }
        PlaceColumn(column, 24);
        Bind(AddDialogButton(dialog, DialogSlot::Single, "Close", "UI/Close"), menu,
             &AccessOptionsMenu::CloseMenu);
        return menu;
    });
}

namespace {

// A chart on a plate of its own: `slots` columns, each a bar with its number above it in the
// plot, and a caption beneath.
BarChart& AddBarChart(Node& parent, const std::string& name, int slots, float textReach,
                      Ref<Image>* plate) {
    Node& chartNode = parent.AddChild(name);
    Image& inset = chartNode.AddComponent<Image>();
    inset.SetRaycastTarget(false);
    InsetPlate(inset, kPanelCorner - 8);
    *plate = inset;
    BarChart& chart = chartNode.AddComponent<BarChart>();
    chart.textReach = textReach;
    Node& columns = chartNode.AddChild("Columns");
    Place(columns, {0, 0}, {1, 1}, {12, 12}, {-12, -8});
    for (int i = 0; i < slots; ++i) {
        Node& column = columns.AddChild("Column" + std::to_string(i));
        Place(column, {float(i) / float(slots), 0}, {float(i + 1) / float(slots), 1});
        Node& plot = column.AddChild("Plot");
        Place(plot, {0, 0}, {1, 0.8f});
        Node& bar = plot.AddChild("Bar");
        Image& image = bar.AddComponent<Image>();
        image.SetRaycastTarget(false);
        InsetPlate(image, kButtonCorner / 2);
        Node& number = plot.AddChild("Number");
        Text& value = AddText(number, "", kSmallestTextUnits);
        Node& captionNode = column.AddChild("Caption");
        Place(captionNode, {-chart.textReach, 0.8f}, {1 + chart.textReach, 1});
        Text& caption = AddText(captionNode, "", kSmallestTextUnits);
        chart.slots.push_back({column, image, value, caption});
    }
    return chart;
}

struct FigureTile {
    const char* name;
    const char* captionKey;
    Ref<Text>* value;
    const char* reported;
};

// A row of tiles, each a plate with its number above its caption; the plates join `plates`.
void AddFigureTiles(Node& row, const std::vector<FigureTile>& tiles,
                    std::vector<Ref<Image>>& plates) {
    const float half = 8;  // half the gap between two tiles, in canvas units
    for (size_t i = 0; i < tiles.size(); ++i) {
        Node& tile = row.AddChild(tiles[i].name);
        const float from = float(i) / float(tiles.size()), to = float(i + 1) / float(tiles.size());
        Place(tile, {from, 0}, {to, 1}, {i ? half : 0, 0}, {i + 1 < tiles.size() ? -half : 0, 0});
        Image& plate = tile.AddComponent<Image>();
        plate.SetRaycastTarget(false);
        InsetPlate(plate, kButtonCorner);
        plates.push_back(plate);
        Node& value = tile.AddChild("Value");
        Place(value, {0, 0.04f}, {1, 0.6f}, {8, 0}, {-8, 0});
        *tiles[i].value = AddText(value, "", TextRole::Number);
        value.AddComponent<ReportedLabel>(tiles[i].reported);
        Node& caption = tile.AddChild("Caption");
        Place(caption, {0, 0.6f}, {1, 0.96f}, {8, 0}, {-8, 0});
        AddLabel(caption, tiles[i].captionKey, kSmallestTextUnits);
    }
}

}  // namespace

Template<Menu> StatisticsMenuTemplate() {
    return Template<StatisticsMenu>("StatisticsMenu", [](Node& root) -> StatisticsMenu& {
        StatisticsMenu& menu = root.AddComponent<StatisticsMenu>();
        Dialog dialog = AddPaintedTallCard(root, menu, "Stats/Title", kTallCard);
        Node& body = *dialog.body;

        // All games and the daily ones on top (the left half in landscape); one set below it (the
        // right half). Figures stand on tiles, a number over a one-word caption: a sentence of
        // them would not keep to its line in every language with larger text.
        Node& all = body.AddChild("All");
        PlaceOriented(all, {{0, 0}, {1, 0.45f}}, {{0, 0}, {0.49f, 1}});
        Node& totals = all.AddChild("Totals");
        Place(totals, {0, 0}, {1, 0.3f});
        std::vector<Ref<Image>> plates;
        AddFigureTiles(totals,
                       {{"Games", "Stats/Games", &menu.games, "statsGames"},
                        {"Found", "Stats/Found", &menu.found, "statsFound"}},
                       plates);
        Node& streaks = all.AddChild("Streaks");
        Place(streaks, {0, 0.32f}, {1, 0.45f});
        menu.streaks = AddText(streaks, "", TextRole::Body);
        streaks.AddComponent<ReportedLabel>("statsStreaks");
        Ref<Image> dailyPlate;
        BarChart& daily = AddBarChart(all, "DailyChart", 14, 0.5f, &dailyPlate);
        Place(daily.GetNode(), {0, 0.47f}, {1, 1});
        menu.dailyChart = daily;

        Node& one = body.AddChild("Set");
        PlaceOriented(one, {{0, 0.47f}, {1, 1}}, {{0.51f, 0}, {1, 1}});
        Node& header = one.AddChild("Header");
        Place(header, {0, 0}, {1, 0.22f});
        const float arrow = kMinTouchUnits;
        Button& previous = AddIconButton(header, "Previous", "arrow_left", {arrow, arrow});
        Place(previous.GetNode(), {0, 0.5f}, {0, 0.5f}, {0, -arrow / 2}, {arrow, arrow / 2});
        Bind(previous, menu, &StatisticsMenu::PreviousSet);
        Button& next = AddIconButton(header, "Next", "arrow_right", {arrow, arrow});
        Place(next.GetNode(), {1, 0.5f}, {1, 0.5f}, {-arrow, -arrow / 2}, {0, arrow / 2});
        Bind(next, menu, &StatisticsMenu::NextSet);
        Node& name = header.AddChild("Name");
        Place(name, {0, 0}, {1, 1}, {arrow + 16, 0}, {-arrow - 16, 0});
        menu.setName = AddText(name, "", TextRole::Button);
        name.AddComponent<ReportedLabel>("statsSet");
        Node& figures = one.AddChild("Figures");
        Place(figures, {0, 0.25f}, {1, 0.5f});
        // The set's games are the sum of its chart's bars.
        AddFigureTiles(figures,
                       {{"Best", "Stats/Best", &menu.best, "statsBest"},
                        {"Average", "Stats/Average", &menu.average, "statsAverage"}},
                       plates);
        Ref<Image> scoresPlate;
        BarChart& scores = AddBarChart(one, "ScoreChart", 4, 0, &scoresPlate);
        Place(scores.GetNode(), {0, 0.53f}, {1, 1});
        menu.scoreChart = scores;
        plates.push_back(dailyPlate);
        plates.push_back(scoresPlate);
        menu.chartPlates = plates;

        Bind(AddDialogButton(dialog, DialogSlot::Single, "Close", "UI/Close"), menu,
             static_cast<void (StatisticsMenu::*)()>(&StatisticsMenu::Close));
        return menu;
    });
}

Template<Menu> PauseGameMenuTemplate() {
    return Template<PauseGameMenu>("PauseGameMenu", [](Node& root) -> PauseGameMenu& {
        PauseGameMenu& menu = root.AddComponent<PauseGameMenu>();
        DialogPlan plan;
        plan.headingKey = "PauseGame/Title";
        plan.face = false;
        Dialog dialog = AddDialog(root, plan);
        dialog.rim->SetColor(Color::FromBytes(0x2c, 0x3e, 0x50));
        dialog.heading->AddComponent<ColoredText>();
        AddLabel(*dialog.body, "PauseGame/Text", TextRole::Body);
        dialog.body->AddComponent<ColoredText>();
        Button& resume = AddDialogButton(dialog, DialogSlot::Single, "Continue",
                                         "PauseGame/Continue", ButtonKind::Primary);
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
        Dialog dialog = AddDialog(root, {});
        menu.background = *dialog.rim;
        menu.forground = *dialog.face;
        menu.text = AddLabel(*dialog.body, "Exit/Question", TextRole::Heading);
        dialog.body->AddComponent<ReportedLabel>("exitQuestion");
        Bind(AddDialogButton(dialog, DialogSlot::Left, "Stay", "Exit/Stay"), menu,
             static_cast<void (ExitGameMenu::*)()>(&ExitGameMenu::Close));
        Bind(AddDialogButton(dialog, DialogSlot::Right, "Exit", "Exit/Leave",
                             ButtonKind::Destructive),
             menu, &ExitGameMenu::ExitGame);
        return menu;
    });
}

}  // namespace twinless
