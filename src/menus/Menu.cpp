/*
 * Opens and closes menus by playing two states of one shared animator controller, whose events
 * call back into the menu. Close only records whether to destroy; DestoryMenu acts on that, at the
 * end of the closing animation or at once when nothing can play.
 */
#include "menus/Menu.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace twinless {

void Menu::Open(bool) {
    // Activate first: on an inactive node the opening would not play, and its end is what calls
    // DidOpen.
    GetNode().SetActive(true);
    if (Animator* animator = GetComponent<Animator>()) {
        animator->Play("OpenMenu", 0, 0);
    } else {
        Log::Message("No Animator on Menu Found");
    }
}

void Menu::Close(bool destroy, bool) {
    // Stored because DestoryMenu usually runs later, from an animation event that passes only the
    // node.
    shouldDestroy = destroy;
    if (Animator* animator = GetComponent<Animator>(); animator && GetNode().ActiveInHierarchy()) {
        animator->Play("CloseMenu", 0, 0);
    } else {
        // An inactive menu plays nothing, so it finishes closing at once.
        if (!animator) Log::Message("No Animator on Menu Found");
        DestoryMenu();
    }
}

void Menu::DestoryMenu() {
    if (shouldDestroy) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
}

AnimatorControllerPtr MenuAnimatorController() {
    // Built on the first call and then shared, so a change here reaches every menu using it. It
    // holds no menu itself; each event finds the menu on the node it is given.
    static AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<AnimatorController>();
        AnimatorLayer layer;
        // 0.2 s: quick enough that stepping through menus never feels slow, long enough to read as
        // motion.
        AnimationState open;
        open.name = "OpenMenu";
        open.tracks.push_back(
            {"", TrackProperty::Scale, {{0, {0.85f, 0.85f}}, {0.2f, {1, 1}}}, false});
        // Fires at the time of the last scale key, 0.2 s, so DidOpen comes at full size; change
        // both times together.
        open.events.push_back({0.2f, "DidOpen", [](Node& node) {
                                   if (Menu* menu = node.GetComponent<Menu>()) menu->DidOpen();
                               }});
        AnimationState close;
        close.name = "CloseMenu";
        close.tracks.push_back(
            {"", TrackProperty::Scale, {{0, {1, 1}}, {0.15f, {0.85f, 0.85f}}}, false});
        // Also tied to its last key: the menu shrinks from 1 to 0.85 and is hidden or destroyed
        // after 0.15 s.
        close.events.push_back({0.15f, "DestoryMenu", [](Node& node) {
                                    if (Menu* menu = node.GetComponent<Menu>()) menu->DestoryMenu();
                                }});
        layer.states = {open, close};
        made->layers.push_back(layer);
        return AnimatorControllerPtr(made);
    }();
    return controller;
}

Animator& AddMenuAnimator(Node& menuRoot) {
    Animator& animator = menuRoot.AddComponent<Animator>();
    animator.useUnscaledTime = true;
    animator.SetController(MenuAnimatorController());
    return animator;
}

}  // namespace twinless
