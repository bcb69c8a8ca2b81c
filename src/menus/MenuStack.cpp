/*
 * Runs the scene's menus as a stack in which the back entry is the one on show. A push closes the
 * old top without destroying it, and a pop opens it again. Entries are Refs tested before use, so
 * one that yields null still counts towards the size until it is taken off.
 */
#include "menus/MenuStack.h"

#include <typeinfo>

#include "audio/AudioManager.h"
#include "platform/core/Node.h"

namespace twinless {

void MenuStack::StartStack() {
    if (AudioManager* audio = FindAudio(GetEngine())) audio->MenusShown(true);
    StackStarted.Notify();
    if (Node* backdrop = menuStackBackground.Get()) backdrop->SetActive(true);
}

void MenuStack::EndStack() {
    if (AudioManager* audio = FindAudio(GetEngine())) audio->MenusShown(false);
    StackEnded.Notify();
    if (Node* backdrop = menuStackBackground.Get()) backdrop->SetActive(false);
}

void MenuStack::OnDestroy() {
    // A scene left with menus open takes them along: the music need not stay lowered for them.
    if (!menuStack.empty())
        if (AudioManager* audio = FindAudio(GetEngine())) audio->MenusShown(false);
}

Menu& MenuStack::PushMenu(const Template<Menu>& menu) {
    // StackStarted is raised before the new menu is stored, so its listeners still see a Count()
    // of 0.
    if (menuStack.empty()) {
        StartStack();
    } else if (Menu* top = menuStack.back().Get()) {
        top->Close(false, true);
    }
    Menu& clone = menu.Instantiate(GetNode());
    // A menu opens at its own size, whatever scale its template was left at.
    clone.GetNode().SetLocalScale({1, 1});
    clone.Open(true);
    menuStack.emplace_back(clone);
    MenuAdded.Notify();
    return clone;
}

void MenuStack::PopMenu() {
    if (menuStack.empty()) return;
    // Taken off the stack before it closes, so anything its closing sets off already sees the
    // stack without it.
    Ref<Menu> top = menuStack.back();
    menuStack.pop_back();
    if (Menu* menu = top.Get()) menu->Close(true, true);
    if (!menuStack.empty()) {
        if (Menu* next = menuStack.back().Get()) next->Open(true);
    } else {
        EndStack();
    }
    MenuRemoved.Notify();
}

Menu* MenuStack::PeekMenu() const {
    return menuStack.empty() ? nullptr : menuStack.back().Get();
}

void MenuStack::CloseMenuStack() {
    if (menuStack.empty()) return;
    std::vector<Ref<Menu>> menus;
    // The member is emptied before any menu closes, so a PopMenu or CloseMenuStack called
    // meanwhile returns at once.
    menus.swap(menuStack);
    if (Menu* top = menus.back().Get()) top->Close(true, true);
    menus.pop_back();
    // These lie hidden beneath the top, so their nodes are destroyed directly, with neither Close
    // nor MenuRemoved.
    for (const Ref<Menu>& ref : menus) {
        if (Menu* menu = ref.Get()) menu->GetNode().Destroy();
    }
    EndStack();
}

void MenuStack::RemoveMenu(Menu& menu) {
    auto it = menuStack.end();
    for (auto i = menuStack.begin(); i != menuStack.end(); ++i) {
        if (i->Get() == &menu) it = i;
    }
    if (it == menuStack.end()) return;
    // Worked out before the erase, which invalidates the iterator.
    bool wasTop = it + 1 == menuStack.end();
    menuStack.erase(it);
    menu.Close(true, wasTop);
    MenuRemoved.Notify();
}

// Compares the exact runtime class: a menu derived from menuClass does not match.
bool MenuStack::Contains(const std::type_info& menuClass) const {
    for (const Ref<Menu>& ref : menuStack) {
        if (Menu* menu = ref.Get(); menu && typeid(*menu) == menuClass) return true;
    }
    return false;
}

// Null entries are left out, so the result can be shorter than Count().
std::vector<Menu*> MenuStack::Menus() const {
    std::vector<Menu*> menus;
    for (const Ref<Menu>& ref : menuStack) {
        if (Menu* menu = ref.Get()) menus.push_back(menu);
    }
    return menus;
}

}  // namespace twinless
