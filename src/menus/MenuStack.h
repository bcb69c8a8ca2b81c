#pragma once
// MenuStack: the open menus of a scene. Pushing copies a template, hides the menu beneath and
// opens the copy; popping closes the top menu (destroying it) and opens the one beneath again.
// A backdrop shows while any menu is open. StackStarted and StackEnded mark the first push and
// the last pop, which pause and resume the game's input.
#include <typeinfo>
#include <vector>

#include "menus/Menu.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"

namespace twinless {

class MenuStack : public Component {
  public:
    int Count() const { return int(menuStack.size()); }
    bool IsEmpty() const { return menuStack.empty(); }
    Menu& PushMenu(const Template<Menu>& menu);
    void RemoveMenu(Menu& menu);
    void PopMenu();
    Menu* PeekMenu() const;
    void CloseMenuStack();
    bool Contains(const std::type_info& menuClass) const;
    bool Contains(const Template<Menu>& menu) const { return Contains(menu.RootType()); }
    // The menus, bottom first.
    std::vector<Menu*> Menus() const;

    // Set in the scene.
    Ref<Node> menuStackBackground;

    Event<> StackStarted;
    Event<> StackEnded;
    Event<> MenuAdded;
    Event<> MenuRemoved;

  protected:
    void OnDestroy() override;

  private:
    void StartStack();
    void EndStack();

    std::vector<Ref<Menu>> menuStack;  // the top is the back
};

}  // namespace twinless
