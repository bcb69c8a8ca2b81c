#pragma once
// GameScoreLabel: the running score during a game, told by the score manager; written again in
// the new words when the player changes the language.
#include <string>

#include "gameplay/ScoreManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/l10n/TextOptions.h"
#include "platform/ui/Text.h"

namespace twinless {

class GameScoreLabel : public Component, public IScoreListener {
  public:
    void SetScore(int currentScore) override;

    // Set in the scene.
    std::string scoreKey;
    Ref<Text> scoreText;

  protected:
    void Awake() override;
    void OnDestroy() override { watch.Drop(); }

  private:
    int shown = -1;  // none yet
    TextOptionsWatch watch;
};

}  // namespace twinless
