#pragma once
// Menu: the base of every overlay screen. Opening activates the node and plays the animator's
// "OpenMenu" state, whose end calls DidOpen; closing plays "CloseMenu", whose end calls
// DestoryMenu, which destroys the menu or only hides it. A menu without an animator shows and
// hides at once (and never hears DidOpen).
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

namespace twinless {

class MenuManager;

class Menu : public Component {
  public:
    virtual void Open(bool animate);
    virtual void DidOpen() {}
    virtual void Close(bool shouldDestroy, bool animate);
    void DestoryMenu();

    bool shouldDestroy = false;
    // The scene's menu manager: it hands itself to every menu it opens, before the menu starts.
    Ref<MenuManager> menuManager;
};

// The opening and closing every menu of the game plays: a quick swell in and shrink out on
// unscaled time (menus animate while the game is frozen), whose ends call the menu back.
AnimatorControllerPtr MenuAnimatorController();
// Adds an animator with that controller to a menu's root node.
Animator& AddMenuAnimator(Node& menuRoot);

}  // namespace twinless
