/*
 * Gives a button its press sound and palette colours.
 */
#include "menus/GameViewButton.h"

#include "audio/AudioManager.h"

namespace twinless {

void GameViewButton::Start() {
    ColoredView::Start();
    // A button set in the scene wins; otherwise the one on this node is used, and with neither no
    // sound is attached.
    if (!button) button = GetComponent<Button>();
    if (Button* target = button.Get())
        target->OnClick().Subscribe(
            [engine = &GetEngine()] { PlayGameSound(*engine, AudioManager::Sound::menuPositive); });
}

void GameViewButton::DisplayColors(const ColorSettings& colors) {
    PaintImage(buttonImage, colors.accent);
    PaintImage(buttonIcon, colors.highlight);
}

}  // namespace twinless
