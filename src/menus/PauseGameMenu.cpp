#include "menus/PauseGameMenu.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "platform/core/Engine.h"

namespace twinless {

void PauseGameMenu::Start() {
    ColoredMenu::Start();
    if (AudioManager* audio = FindAudio(GetEngine())) {
        audio->Mute();
        muted = true;
    }
}

void PauseGameMenu::DidOpen() {
    GetEngine().GetTime().SetTimeScale(0);
    frozen = true;
}

void PauseGameMenu::Restore() {
    if (frozen) GetEngine().GetTime().SetTimeScale(1);
    frozen = false;
    if (muted) {
        if (AudioManager* audio = FindAudio(GetEngine())) audio->UnMute();
    }
    muted = false;
}

void PauseGameMenu::Close(bool destroy, bool) {
    // Hidden beneath another menu it stays paused; only its own closing lets the game run again.
    if (destroy) {
        Restore();
        PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    }
    Menu::Close(destroy, false);
}

void PauseGameMenu::Close() {
    if (MenuManager* menus = menuManager.Get()) menus->Close();
}

void PauseGameMenu::OnDestroy() {
    // Destroyed without its closing (the whole stack or the scene torn down): the time scale and
    // the audio manager outlive the scene, so they must not stay frozen and muted.
    Restore();
    ColoredMenu::OnDestroy();
}

}  // namespace twinless
