/*
 * Finds the colour context once in Start and keeps a reference, so OnDestroy leaves the same one;
 * a subclass overriding either must call the base version.
 */
#include "menus/ColoredMenu.h"

#include "platform/core/Engine.h"

namespace twinless {

void ColoredMenu::Start() {
    if (ColorContextManager* context = GetEngine().FindFirst<ColorContextManager>()) {
        colorContextManager = context;
        context->Subscribe(*this);
    }
}

void ColoredMenu::OnDestroy() {
    if (ColorContextManager* context = colorContextManager.Get()) context->Unsubscribe(*this);
}

}  // namespace twinless
