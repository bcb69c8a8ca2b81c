/*
 * Builds the menus for choosing and unlocking collectable sets and for reading tutorials, the two
 * HUD buttons that open the set and tutorial lists, and the table of tutorial pages. Each menu is
 * a template whose builder assembles a dialog, hands its nodes to the menu component and
 * subscribes the clicks. List rows come from templates of their own, which the menu receives
 * together with the scrolling content node. Row sizes and content heights are worked out
 * separately and have to agree. They are read from the screen at build time, whereas anchors given
 * through PlaceInLandscape go on following the screen's shape.
 */
#include "scenes/ProgressionScene.h"

#include "presentation/PieceTemplates.h"
#include "presentation/TutorialIllustration.h"
#include "scenes/OrientedPlacement.h"
#include "scenes/ScrollFades.h"

#include "menus/CollectableSelectionMenu.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/TutorialListMenu.h"
#include "menus/TutorialMenu.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/ScrollView.h"
#include "presentation/SpriteCatalog.h"
#include "scenes/Dialog.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TutorialCard.h"
#include "theme/ColoredView.h"

namespace twinless {

namespace {

struct BookPlan {
    TutorialType type;
    const char* key;  // "Tutorials/<key>/..."
    // Counted from 1: a value of 3 asks for Title1 to Title3 and Text1 to Text3 under the key.
    int pages;
};
// The main rules take three short pages; the collection is one thought, one page.
constexpr BookPlan kBooks[] = {{TutorialType::mainGameplay, "MainGameplay", 3},
                               {TutorialType::collection, "Collection", 1},
                               {TutorialType::pointsCollected, "PointsCollected", 2},
                               {TutorialType::switchCollectables, "SwitchCollectables", 2}};

// Sizes of the list rows: eight set rows and a margin fill a tall phone's list without crowding;
// on a screen wider than tall the rows are a little lower (still a finger's width), so that five
// and more of them show in the short list.
constexpr float kSetRowHeight = 160;
constexpr float kLandscapeSetRowHeight = kMinTouchUnits;
constexpr float kRowSpacing = 18;
// ScrollList pads its column by this, and the menus add it twice to the content height, for top
// and bottom. A change in one place alone would cut off the last row or leave a gap under it.
constexpr float kListPadding = 20;

// The answer holds for the moment of the call: a row built from it keeps its height when the
// screen turns later. A square screen counts as tall, as it does in OrientedPlacement.
bool Landscape(Engine& engine) {
    const Vec2 screen = engine.ScreenSize();
    return screen.x > screen.y;
}
float SetRowHeight(Engine& engine) {
    return Landscape(engine) ? kLandscapeSetRowHeight : kSetRowHeight;
}
// The set list passes the same value to its height sum and to ScrollList, so that the rows end
// where the content does.
float SetRowSpacing(Engine& engine) {
    return Landscape(engine) ? 12 : kRowSpacing;
}

// A label in a palette colour; `key` gives its words, or its owner writes them ("").
Text& ColoredLabel(Node& node, const std::string& key, float size,
                   ColorRelation relation = ColorRelation::highlight) {
    // An empty key must not reach AddLabel, which takes a key to look its words up by; the plain
    // text stays blank until its owner fills it in.
    Text& label = key.empty() ? AddText(node, "", size) : AddLabel(node, key, size);
    node.AddComponent<ColoredText>().colorType = relation;
    return label;
}

// A vertical list that scrolls inside `area`: the returned node is the content the rows go into.
Node& ScrollList(Node& area, float contentHeight, Ref<ScrollView>& scroll,
                 float spacing = kRowSpacing) {
    Node& viewport = area.AddChild("List");
    Place(viewport, {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    viewport.AddComponent<RectMask>();
    ScrollView& view = viewport.AddComponent<ScrollView>();
    // It scrolls once the menu has finished opening.
    view.SetEnabled(false);
    // Hands the still disabled view to the caller, whose menu needs it to turn scrolling on.
    scroll = view;
    Node& content = viewport.AddChild("Content");
    // Pinned to the top edge of the viewport at its full width. With y growing downwards, the
    // height comes wholly from the bottom offset, so contentHeight has to cover the rows, the gaps
    // and the padding.
    content.SetAnchors({0, 0}, {1, 0});
    content.SetPivot({0, 0});
    content.SetOffsetMin({0, 0});
    content.SetOffsetMax({0, contentHeight});
    view.SetContent(&content);
    // The viewport stands 10 units inside its panel's rounded plate.
    AddScrollFades(view, kPanelCorner * kUnitsPerReferencePixel - 10);
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = spacing;
    column.padding = {kListPadding, kListPadding, kListPadding, kListPadding};
    column.childAlignment = TextAlign::UpperCenter;
    // The column is asked to control the width, so the widths in the row templates are starting
    // values. Their heights are what the callers counted into contentHeight.
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    return content;
}

// On a screen wider than tall a list menu's rows need the height: the points stand at the left of
// the heading band, the button row shrinks to its right end, and the body reaches down to the
// card's bottom margin.
void PlaceHeadingSidesInLandscape(const Dialog& dialog, Node& points) {
    // The width kept free at either end of the heading band: the points fill the left one and the
    // button row the right one.
    constexpr float kSide = 420;
    Node& heading = *dialog.heading;
    Node& body = *dialog.body;
    // The heading's distance from the top of the card serves as the margin for the right and
    // bottom edges too. It is read from the built dialog, so this function has to run after
    // AddDialog has placed the heading and body.
    const float margin = heading.OffsetMin().y;
    const float bandTop = heading.OffsetMin().y, bandBottom = heading.OffsetMax().y;
    // Cutting the same width from both ends leaves the middle of the heading where it was,
    // although its neighbours differ.
    PlaceInLandscape(heading, {heading.AnchorMin(),
                               heading.AnchorMax(),
                               {heading.OffsetMin().x + kSide, bandTop},
                               {heading.OffsetMax().x - kSide, bandBottom}});
    // Anchored to the top right corner. With a margin of 40 the row runs from 460 to 40 units left
    // of the card's edge, level with the heading.
    PlaceInLandscape(*dialog.buttons,
                     {{1, 0}, {1, 0}, {-margin - kSide, bandTop}, {-margin, bandBottom}});
    // PlaceInLandscape stores these values without moving the node at once, so the body's offsets
    // read below are still those of the portrait layout.
    PlaceInLandscape(
        body,
        {body.AnchorMin(), body.AnchorMax(), body.OffsetMin(), {body.OffsetMax().x, -margin}});
    // The points are a child of the body but have to stand beside the heading, above the body's
    // top, so the band is converted into the body's coordinates. With a band from 40 to 140 and a
    // body starting at 160, they run from -120 to -20.
    const float top = body.OffsetMin().y;
    PlaceInLandscape(points, {{0, 0}, {0, 0}, {0, bandTop - top}, {kSide, bandBottom - top}});
}

Template<CollectableSelectButton> SelectButtonTemplate() {
    return Template<CollectableSelectButton>(
        "SelectButton", [](Node& root) -> CollectableSelectButton& {
            // Read inside the builder, so the height is taken when a button is made and not when
            // the template is. UnlockButtonTemplate uses the same function, because the list's
            // height counts one such row per collectable type, whichever kind of button stands
            // there.
            const float rowHeight = SetRowHeight(root.GetEngine());
            root.SetSize({820, rowHeight});
            Image& image = root.AddComponent<Image>();
            InsetPlate(image, kButtonCorner);
            Button& button = root.AddComponent<Button>();
            CollectableSelectButton& view = root.AddComponent<CollectableSelectButton>();
            view.buttonImage = image;
            Node& icon = root.AddChild("Icon");
            // A square whose side is the row height less 24: in a row of 160 it is 136 high and
            // spans 16 to 152 from the left.
            Place(icon, {0, 0}, {0, 1}, {16, 12}, {16 + rowHeight - 24, -12});
            Image& iconImage = icon.AddComponent<Image>();
            iconImage.SetPreserveAspect(true);
            iconImage.SetRaycastTarget(false);
            view.collectableIcon = iconImage;
            Node& name = root.AddChild("Name");
            // Starts just right of the icon and stops short of the tick: in a row of 160 the text
            // begins at 170 and ends 120 units from the right edge, 8 units before the tick's box.
            Place(name, {0, 0}, {1, 1}, {rowHeight + 10, 0}, {-rowHeight * 0.75f, 0});
            view.collectableText = AddText(name, "", 60).SetAlignment(TextAlign::MiddleLeft);
            // Selected: a tick at the right end and a wide rim in the accent.
            view.selectedTick = AddTick(root, {1, 0.2f}, {1, 0.8f});
            // Ties the tick's box to the row height, replacing the placement from AddTick. In a
            // row of 160 it is 92 wide and 96 high.
            Place(*view.selectedTick, {1, 0.2f}, {1, 0.8f}, {-rowHeight * 0.7f, 0}, {-20, 0});
            // Rim widths are given in reference pixels and converted to canvas units. They are
            // stored on the view instead of being set on the image, since the rim depends on
            // whether the set is selected.
            view.rim = kRimPixels * kUnitsPerReferencePixel;
            view.selectedRim = 2 * view.rim;
            view.selectedEdge = kPrimaryRimPixels * kUnitsPerReferencePixel;
            view.rimColor = Ink();
            // The click handler outlives this builder, so it captures a Ref by value and tests it
            // before use. A captured `view` reference would dangle if the component were destroyed
            // first. The other buttons here follow the same pattern.
            Ref<CollectableSelectButton> ref = view;
            button.OnClick().Subscribe([ref] {
                if (ref) ref->SelectCollectable();
            });
            return view;
        });
}

Template<CollectableUnlockButton> UnlockButtonTemplate() {
    return Template<CollectableUnlockButton>(
        "UnlockButton", [](Node& root) -> CollectableUnlockButton& {
            const float rowHeight = SetRowHeight(root.GetEngine());
            // The same height as a select button, so that the list keeps its length when a set
            // changes from one kind of row to the other.
            root.SetSize({820, rowHeight});
            Image& image = root.AddComponent<Image>();
            InsetPlate(image, kButtonCorner);
            Button& button = root.AddComponent<Button>();
            CollectableUnlockButton& view = root.AddComponent<CollectableUnlockButton>();
            view.buttonBackground = image;
            // Locked: the dark plate with the kit's rim, the lock and the price.
            image.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
            Node& lock = root.AddChild("Lock");
            // Square like the select button's icon but with wider margins: 104 by 104 in a row of
            // 160, ending 134 units from the left.
            Place(lock, {0, 0}, {0, 1}, {30, 28}, {30 + rowHeight - 56, -28});
            Image& lockImage = lock.AddComponent<Image>();
            lockImage.SetSprite(Sprites(root.GetEngine()).Find("ui/lock"));
            lockImage.SetPreserveAspect(true);
            lockImage.SetRaycastTarget(false);
            view.lockedIcon = lockImage;
            Node& name = root.AddChild("Name");
            // Begins 16 units after the lock at either row height and ends at four fifths of the
            // width, where the price takes over. The two texts therefore have separate boxes, with
            // the price aligned to the right end.
            Place(name, {0, 0}, {0.8f, 1}, {rowHeight - 10, 0}, {0, 0});
            view.collectableTitle = AddText(name, "", 60).SetAlignment(TextAlign::MiddleLeft);
            Node& cost = root.AddChild("Cost");
            Place(cost, {0.8f, 0}, {1, 1}, {0, 0}, {-24, 0});
            view.collectableCost = AddText(cost, "", 60).SetAlignment(TextAlign::MiddleRight);
            Ref<CollectableUnlockButton> ref = view;
            button.OnClick().Subscribe([ref] {
                if (ref) ref->UnlockCollectable();
            });
            return view;
        });
}

Template<TutorialSelectionButton> TutorialButtonTemplate() {
    return Template<TutorialSelectionButton>(
        "TutorialButton", [](Node& root) -> TutorialSelectionButton& {
            // The height of 140 is repeated in the content height of TutorialListMenuTemplate;
            // change both together.
            root.SetSize({700, 140});
            Image& image = root.AddComponent<Image>();
            InsetPlate(image, kButtonCorner);
            image.SetRim(kRimPixels * kUnitsPerReferencePixel, Ink());
            Button& button = root.AddComponent<Button>();
            Node& label = root.AddChild("Label");
            label.Stretch();
            Text& text = AddText(label, "", 58);
            // Holds both the plate and the words, so one component can colour the pair.
            ColoredButton& colors = root.AddComponent<ColoredButton>();
            colors.background = image;
            colors.text = text;
            TutorialSelectionButton& view = root.AddComponent<TutorialSelectionButton>();
            view.text = text;
            Ref<TutorialSelectionButton> ref = view;
            button.OnClick().Subscribe([ref] {
                if (ref) ref->TutorialSelected();
            });
            return view;
        });
}

}  // namespace

// Turns the table of books into pages of text keys and a name for each tutorial type. It appends
// to what `assets` already holds, so a second call on the same object would list every book twice.
void FillProgressionAssets(GameAssets& assets) {
    for (const BookPlan& plan : kBooks) {
        TutorialBook book;
        book.tutorialType = plan.type;
        std::string base = std::string("Tutorials/") + plan.key + "/";
        for (int page = 1; page <= plan.pages; ++page) {
            // For the collection book this gives "Tutorials/Collection/Title1" and
            // "Tutorials/Collection/Text1". The title key also chooses the page's picture in
            // TutorialMenuTemplate, so renaming one affects more than the words.
            book.pages.push_back(
                {base + "Title" + std::to_string(page), base + "Text" + std::to_string(page)});
        }
        assets.tutorialBooks.push_back(std::move(book));
        assets.tutorialTextData.tutorialNames.push_back({plan.type, base + "Name"});
    }
}

// Lays the dialog out for a tall screen first, then adds the landscape placements on top. That
// order matters, because PlaceHeadingSidesInLandscape derives its offsets from the portrait ones.
Template<Menu> CollectableSelectionMenuTemplate() {
    return Template<CollectableSelectionMenu>(
        "CollectableSelectionMenu", [](Node& root) -> CollectableSelectionMenu& {
            CollectableSelectionMenu& menu = root.AddComponent<CollectableSelectionMenu>();
            DialogPlan plan;
            plan.headingKey = "Sets/Choose";
            plan.portrait = {{0.05f, 0.06f}, {0.95f, 0.94f}};
            plan.landscape = kLandscapeTallCard;
            plan.face = false;
            Dialog dialog = AddDialog(root, plan);
            menu.background = *dialog.rim;
            dialog.heading->AddComponent<ColoredText>();
            Node& points = dialog.body->AddChild("Points");
            // On a tall screen the points take the top 90 units of the body, and the list below
            // starts at 100, which leaves a gap of 10.
            Place(points, {0, 0}, {1, 0}, {0, 0}, {0, 90});
            PointsCollectedLabel& label = points.AddComponent<PointsCollectedLabel>();
            label.pointText = ColoredLabel(points, "", TextSize(TextRole::Body));
            label.pointCollectedKey = "Game/Points";
            points.AddComponent<ReportedLabel>("selectionPoints");
            menu.pointText = label;
            Node& inside = dialog.body->AddChild("Inside");
            Place(inside, {0, 0}, {1, 1}, {0, 100}, {0, 0});
            // On a wide screen the points have moved up beside the heading, so the list takes over
            // their strip and fills the whole body.
            PlaceInLandscape(inside, {{0, 0}, {1, 1}});
            menu.forground = inside.AddComponent<Image>();
            InsetPlate(*menu.forground, kPanelCorner);
            Engine& engine = root.GetEngine();
            const float spacing = SetRowSpacing(engine);
            // Padding, rows and the gaps between them, one gap fewer than rows. Eight rows on a
            // tall screen make 40 + 1280 + 126 = 1446 units.
            float height = 2 * kListPadding + CollectableTypeCount() * SetRowHeight(engine) +
                           (CollectableTypeCount() - 1) * spacing;
            // Also fills menu.scrollRect, and returns the node that the rows made from the two
            // templates below go into.
            menu.contentHolder = ScrollList(inside, height, menu.scrollRect, spacing);
            menu.selectButtonBase = SelectButtonTemplate();
            menu.unlockButtonBase = UnlockButtonTemplate();
            // The menu paints its close button in the negative accent itself.
            Button& close = AddDialogButton(dialog, DialogSlot::Single, "Close", "UI/Close",
                                            ButtonKind::Secondary, false);
            menu.closeButton = close.GetNode().GetComponent<Image>();
            // Beside the heading it has the whole side: Schließen is long.
            PlaceInLandscape(close.GetNode(), {{0, 0}, {1, 1}});
            PlaceHeadingSidesInLandscape(dialog, points);
            Ref<CollectableSelectionMenu> ref = menu;
            close.OnClick().Subscribe([ref] {
                if (ref) ref->Close();
            });
            return menu;
        });
}

// A dialog showing one page at a time. The menu gets the title, the description and the buttons
// directly, while the picture is driven through the pageShown callback and the card's height is
// left to TutorialCardFit.
Template<Menu> TutorialMenuTemplate() {
    return Template<TutorialMenu>("TutorialMenu", [](Node& root) -> TutorialMenu& {
        TutorialMenu& menu = root.AddComponent<TutorialMenu>();
        DialogPlan plan;
        // No words yet: the heading's text is handed to the menu as its title below.
        plan.heading = "";
        // The room the card may take, which it stands in the middle of at the height of its page:
        // clear of the clock's seconds above the board (a notch's inset included); in landscape
        // over the board, clear of the column with the clock.
        plan.portrait = {{0.06f, 0.19f}, {0.94f, 0.88f}};
        plan.landscape = {{0.02f, 0.03f}, {0.56f, 0.97f}};
        plan.landscapeInSafeArea = true;
        Dialog dialog = AddDialog(root, plan);
        menu.background = *dialog.rim;
        menu.forground = *dialog.face;
        menu.title = *dialog.headingText;
        dialog.heading->AddComponent<ColoredText>();
        dialog.heading->AddComponent<ReportedLabel>("tutorialTitle");
        // The words on top, the page's picture under them; the card takes their height. The
        // card's face is the light accent: its words are in ink.
        Node& words = dialog.body->AddChild("Words");
        menu.description = OnLightPlate(AddText(words, "", TextRole::Body));
        menu.description->SetAlignment(TextAlign::UpperCenter);
        words.AddComponent<ReportedLabel>("tutorialText");
        Node& picture = dialog.body->AddChild("Picture");
        // Sits on the card itself and is given the four parts stacked in it. Words and Picture get
        // no placement here, so a part added to the body has to be made known to the fit as well.
        TutorialCardFit& fit = dialog.card->AddComponent<TutorialCardFit>();
        fit.heading = menu.title;
        fit.words = menu.description;
        fit.picture = picture;
        fit.buttons = *dialog.buttons;
        TutorialIllustration& illustration = picture.AddComponent<TutorialIllustration>();
        illustration.item = CollectableTemplate(PieceMaterials::Make());
        Ref<TutorialIllustration> drawn = illustration;
        // Keeps the menu free of any knowledge of the illustration: it passes the page, and the
        // page's title key selects what is drawn.
        menu.pageShown = [drawn](const TutorialPage& page) {
            if (drawn) drawn->Show(TutorialIllustration::ForPage(page.title));
        };
        // Back on the left, on to the next page on the right; a one-page book's lone button in
        // the middle.
        Button& previous =
            AddDialogButton(dialog, DialogSlot::Left, "Previous", "Tutorials/Previous");
        Button& next = AddDialogButton(dialog, DialogSlot::Right, "Next", "Tutorials/Next",
                                       ButtonKind::Primary);
        Button& done = AddDialogButton(dialog, DialogSlot::Single, "Continue", "Tutorials/Continue",
                                       ButtonKind::Primary);
        // All three buttons exist from the start, and the single one shares the row with the pair,
        // so the menu needs a handle on each to choose which are shown.
        menu.prevButton = previous;
        menu.nextButton = next;
        menu.continueButton = done;
        Ref<TutorialMenu> ref = menu;
        previous.OnClick().Subscribe([ref] {
            if (ref) ref->PreviousPage();
        });
        next.OnClick().Subscribe([ref] {
            if (ref) ref->NextPage();
        });
        // A one-page book: continuing is turning past its only page, which closes it.
        done.OnClick().Subscribe([ref] {
            if (ref) ref->NextPage();
        });
        return menu;
    });
}

// The same build as the set list, with a plain dialog in both orientations: one kind of row, one
// row height and the default spacing, so nothing here depends on the screen's shape at build time.
Template<Menu> TutorialListMenuTemplate() {
    return Template<TutorialListMenu>("TutorialListMenu", [](Node& root) -> TutorialListMenu& {
        TutorialListMenu& menu = root.AddComponent<TutorialListMenu>();
        DialogPlan plan;
        plan.headingKey = "Tutorials/ListTitle";
        plan.portrait = {{0.08f, 0.18f}, {0.92f, 0.82f}};
        plan.landscape = kLandscapeTallCard;
        plan.face = false;
        Dialog dialog = AddDialog(root, plan);
        menu.listBackground = *dialog.rim;
        dialog.heading->AddComponent<ColoredText>();
        Node& inside = dialog.body->AddChild("Inside");
        // No points line shares this body, so the list's plate fills it without the offset the set
        // list needs.
        inside.Stretch();
        menu.listForground = inside.AddComponent<Image>();
        InsetPlate(*menu.listForground, kPanelCorner);
        // The 140 is the row height from TutorialButtonTemplate, and the spacing is ScrollList's
        // default. Four rows give 40 + 560 + 54 = 654 units.
        float height =
            2 * kListPadding + kTutorialTypeCount * 140 + (kTutorialTypeCount - 1) * kRowSpacing;
        menu.buttonHolder = ScrollList(inside, height, menu.scrollRect);
        menu.tutorialSelectionButton = TutorialButtonTemplate();
        Button& close = AddDialogButton(dialog, DialogSlot::Single, "Close", "UI/Close");
        Ref<TutorialListMenu> ref = menu;
        close.OnClick().Subscribe([ref] {
            if (ref) ref->Close();
        });
        return menu;
    });
}

// Adds the button for the sets and the one for the tutorials to the HUD, and returns them in that
// order for the caller to keep. The handlers hold the menu manager through a Ref but the engine
// through a plain pointer, so the engine has to outlive both buttons.
std::vector<Ref<Button>> AddProgressionButtons(Node& hud, MenuManager& menus) {
    Ref<MenuManager> manager = menus;
    Engine* engine = &hud.GetEngine();
    Node& sets = hud.AddChild("SetButton");
    PlaceHudButton(sets, 0.9f);
    Image& disc = sets.AddComponent<Image>();
    disc.SetPreserveAspect(true);
    CollectableSelectionButton& icon = sets.AddComponent<CollectableSelectionButton>();
    // The button's whole face is this image, which the selection component receives as its icon;
    // the help button below is drawn from a plate and a letter instead.
    icon.iconImage = disc;
    Button& setButton = sets.AddComponent<Button>();
    // The sound comes before the check, so a press is heard even when there is no manager to open
    // a menu.
    setButton.OnClick().Subscribe([manager, engine] {
        PlayGameSound(*engine, AudioManager::Sound::menuPositive);
        if (manager) manager->ShowCollectableSelection();
    });

    Node& help = hud.AddChild("HelpButton");
    PlaceHudButton(help, 0.76f);
    Image& background = help.AddComponent<Image>();
    Plate(background, kPillCorner);
    RingHudButton(background);
    Node& mark = help.AddChild("Label");
    mark.Stretch();
    Text& text = AddText(mark, "?", 72);
    // Given the plate and the question mark together, so that they take their colours as a pair.
    ColoredButton& colors = help.AddComponent<ColoredButton>();
    colors.background = background;
    colors.text = text;
    Button& helpButton = help.AddComponent<Button>();
    helpButton.OnClick().Subscribe([manager, engine] {
        PlayGameSound(*engine, AudioManager::Sound::menuPositive);
        if (manager) manager->ShowTutorialListMenu();
    });
    return {setButton, helpButton};
}

}  // namespace twinless
