/*
 * Follows the menu stack's count each frame and hides by alpha alone, so the node stays active.
 */
#include "menus/HiddenUnderMenus.h"

#include "menus/MenuStack.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace twinless {

void HiddenUnderMenus::Awake() {
    group = GetNode().GetComponent<CanvasGroup>();
    if (!group) group = GetNode().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // Settles the alpha at once, before the first regular update.
    Update();
}

void HiddenUnderMenus::Update() {
    const MenuStack* menus = stack.Get();
    hidden = menus && menus->Count() > 0;
    if (CanvasGroup* fade = group.Get()) fade->SetAlpha(hidden ? 0 : 1);
}

}  // namespace twinless
