#pragma once
// EndMessages: the encouragement shown at the end of a game, chosen by the score.
#include <string>

#include "model/CollectableType.h"
#include "platform/core/Component.h"

namespace twinless {

struct EndMessageData {
    CollectableType type = CollectableType::seashell;  // not consulted when choosing
    std::string littleCollectable;
    std::string someCollectable;
    std::string mostCollectables;
    const std::string& EncourageKey(int score) const;
};

class EndMessages : public Component {
  public:
    std::string EncouringText(int score, CollectableType type) const;
    const std::string& EncouringKey(int score, CollectableType type) const;

    // Set in the scene.
    std::string noCollectables;
    EndMessageData endMessages;
};

}  // namespace twinless
