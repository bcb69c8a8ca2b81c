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

class IMenuStack {
public:
    virtual ~IMenuStack() = default;
    virtual int Count() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual Menu& PushMenu(const Template<Menu>& menu) = 0;
    virtual void RemoveMenu(Menu& menu) = 0;
    virtual void PopMenu() = 0;
    virtual Menu* PeekMenu() const = 0;
    virtual void CloseMenuStack() = 0;
    // By class: the stack holds copies of the templates that callers know.
    virtual bool Contains(const std::type_info& menuClass) const = 0;
};

class MenuStack : public Component, public IMenuStack {
public:
    int Count() const override { return int(menuStack.size()); }
    bool IsEmpty() const override { return menuStack.empty(); }
    Menu& PushMenu(const Template<Menu>& menu) override;
    void RemoveMenu(Menu& menu) override;
    void PopMenu() override;
    Menu* PeekMenu() const override;
    void CloseMenuStack() override;
    bool Contains(const std::type_info& menuClass) const override;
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
