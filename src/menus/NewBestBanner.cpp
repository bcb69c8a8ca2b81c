#include "menus/NewBestBanner.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace twinless {

void NewBestBanner::OnEnable() {
    if (Node* line = replaces.Get(); line && !line->IsDestroyed()) line->SetActive(false);
    if (played) return;
    played = true;
    time = 0;
    GetNode().SetLocalScale({CurrentScale(), CurrentScale()});
    if (fanfare) PlayGameSound(GetEngine(), AudioManager::Sound::newBest);
}

void NewBestBanner::OnDisable() {
    if (Node* line = replaces.Get(); line && !line->IsDestroyed()) line->SetActive(true);
}

float NewBestBanner::CurrentScale() const {
    if (time >= seconds) return 1;
    // From 0.92 up a little past full size, then settling: an ease-out swell, on real time, since
    // the results' menus stand over a stopped game.
    const float t = std::clamp(time / seconds, 0.0f, 1.0f);
    const float eased = 1 - std::pow(1 - t, 3.0f);
    return 0.92f + 0.08f * eased + 0.06f * std::sin(3.14159265f * eased);
}

void NewBestBanner::Update() {
    if (time >= seconds) return;
    time += GetTime().UnscaledDeltaTime();
    const float scale = CurrentScale();
    GetNode().SetLocalScale({scale, scale});
    GetEngine().RequestFrame();
}

}  // namespace twinless
