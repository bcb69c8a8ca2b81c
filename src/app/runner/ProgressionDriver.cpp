// The progression's part of the automation protocol: the state members "tutorial" (the tutorial
// on show), "tutorialList", "selection" (the set selection's buttons), "setIcon" (the picture of
// the selected set's button) and "palette" (the set whose palette the colour context shows), and
// the command tap-menu PATH, which taps a node of the top menu.
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "menus/CollectableSelectionMenu.h"
#include "menus/MenuStack.h"
#include "menus/TutorialListMenu.h"
#include "menus/TutorialMenu.h"
#include "progression/UnlockStore.h"
#include "theme/ColorContextManager.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// An unset reference counts as not shown. The test reads the button's own active flag, while
// tap-menu below asks ActiveInHierarchy.
bool Shown(const Ref<Button>& button) {
    return button && button->GetNode().ActiveSelf();
}

Json TutorialMember(const TutorialMenu& menu) {
    // The title may be unset, so it is tested before its text is read; the three buttons go
    // through Shown for the same reason.
    return {
        {"page", menu.CurrentPageIndex()},       {"pages", menu.NumPages()},
        {"optional", menu.IsOptional()},         {"title", menu.title ? menu.title->GetText() : ""},
        {"previous", Shown(menu.prevButton)},    {"next", Shown(menu.nextButton)},
        {"continue", Shown(menu.continueButton)}};
}

Json SelectionMember(const CollectableSelectionMenu& menu) {
    Json buttons = Json::array();
    for (Component* button : menu.Buttons()) {
        // Buttons() hands out base components, so the casts sort them into the two kinds, and a
        // component of neither kind is left out.
        if (auto* select = dynamic_cast<CollectableSelectButton*>(button)) {
            buttons.push_back({{"set", std::string(CollectableTypeName(select->Type()))},
                               {"kind", "select"},
                               {"selected", select->IsSelected()},
                               {"name", select->collectableText->GetText()}});
        } else if (auto* unlock = dynamic_cast<CollectableUnlockButton*>(button)) {
            // An unlock entry carries a cost and no "selected", so a reader has to look at "kind"
            // before the other members.
            buttons.push_back({{"set", std::string(CollectableTypeName(unlock->Type()))},
                               {"kind", "unlock"},
                               {"name", unlock->collectableTitle->GetText()},
                               {"cost", unlock->collectableCost->GetText()}});
        }
    }
    return {{"buttons", buttons}, {"makingButtons", menu.MakingButtons()}};
}

// The set whose palette is on show, or null (none yet, or a palette of no set).
Json PaletteMember(const ColorSettings& shown) {
    // The set is found by comparing colours, lowest index first: if two sets shared these three
    // colours, the one with the lower index would be named.
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        ColorSettings palette =
            ColorSettingLibrary::instance().SettingsForCollectable(CollectableType(i));
        if (palette.accent == shown.accent && palette.darkBase == shown.darkBase &&
            palette.lightBase == shown.lightBase) {
            return std::string(CollectableTypeName(CollectableType(i)));
        }
    }
    // This becomes a JSON null, so "palette" is present but empty here, and missing altogether
    // when the engine has no ColorContextManager.
    return nullptr;
}

void AddProgressionMembers(App& app, Json& state) {
    Engine& engine = app.GetEngine();
    if (ColorContextManager* colors = engine.FindFirst<ColorContextManager>()) {
        state["palette"] = PaletteMember(colors->CurrentColorSettings());
    }
    MenuStack* stack = engine.FindFirst<MenuStack>();
    // The palette is written before this return and so needs no menu stack; every member below
    // does, "setIcon" included.
    if (!stack) return;
    Menu* top = stack->PeekMenu();
    // The cast of a null top gives null, so an empty stack needs no test of its own. A tutorial
    // counts only on top, whereas the loop below finds its menus at any depth.
    if (auto* tutorial = dynamic_cast<TutorialMenu*>(top))
        state["tutorial"] = TutorialMember(*tutorial);
    // Each match assigns the same key, so with two menus of one type on the stack the one visited
    // later is reported.
    for (Menu* menu : stack->Menus()) {
        if (auto* selection = dynamic_cast<CollectableSelectionMenu*>(menu))
            state["selection"] = SelectionMember(*selection);
        if (auto* list = dynamic_cast<TutorialListMenu*>(menu)) {
            Json names = Json::array();
            // Without a holder the names stay an empty array, and "tutorialList" is still written.
            if (Node* holder = list->buttonHolder.Get()) {
                for (size_t i = 0; i < holder->ChildCount(); ++i) {
                    // A destroyed child can still be among the holder's children, so it is skipped
                    // here.
                    if (!holder->Child(i).IsDestroyed()) names.push_back(holder->Child(i).Name());
                }
            }
            state["tutorialList"] = names;
        }
    }
    if (CollectableSelectionButton* button = engine.FindFirst<CollectableSelectionButton>()) {
        // The conditional makes a temporary, and binding it to a const reference keeps it alive to
        // the end of this block.
        const SpritePtr& sprite = button->iconImage ? button->iconImage->GetSprite() : nullptr;
        // A button without an image or a sprite reports null; without a button the member is
        // missing.
        state["setIcon"] = sprite ? Json(sprite->name) : Json(nullptr);
    }
}

}  // namespace

void AddProgressionDriverMembers(HeadlessDriver& driver, App& app) {
    // One contributor writes all of these members, so a state asked for by name selects them
    // together as "progression", not by their own keys.
    driver.State().Add("progression", AddProgressionMembers);
    driver.AddCommand(
        "tap-menu", "tap-menu PATH",
        [&driver, &app](const HeadlessDriver::Arguments& args) -> Json {
            if (args.size() != 1) throw HeadlessDriver::CommandError("usage: tap-menu PATH");
            // The stack is looked up afresh on each call, because the top menu can change while
            // the command waits.
            const auto topMenu = [&app]() -> Menu* {
                MenuStack* stack = app.GetEngine().FindFirst<MenuStack>();
                return stack ? stack->PeekMenu() : nullptr;
            };
            // A menu that is opening may not be on top yet: wait for the node under whichever menu
            // is.
            Node* node = driver.WaitForActive([&]() -> Node* {
                Menu* top = topMenu();
                return top ? top->GetNode().Find(args[0]) : nullptr;
            });
            // The wait can end without a node for two reasons, so the missing menu is tested first
            // and gets its own message.
            if (!topMenu()) throw HeadlessDriver::CommandError("no menu is open");
            if (!node)
                throw HeadlessDriver::CommandError("the top menu has no node at \"" + args[0] +
                                                   "\"");
            // A node that was found but is still inactive after the wait is refused here, before
            // any tap is sent.
            if (!node->ActiveInHierarchy())
                throw HeadlessDriver::CommandError("the node at \"" + args[0] + "\" is not shown");
            return {{"ok", true}, {"hit", driver.Tap(*node, args[0])}};
        });
}

}  // namespace twinless
