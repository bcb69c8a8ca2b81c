#pragma once
// GameScoreLabel: the running score during a game, told by the score manager.
#include <string>

#include "gameplay/ScoreManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace twinless {

class GameScoreLabel : public Component, public IScoreListener {
  public:
    void SetScore(int currentScore) override;

    // Set in the scene.
    std::string scoreKey;
    Ref<Text> scoreText;
};

}  // namespace twinless
