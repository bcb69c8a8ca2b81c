#pragma once
// NewBestBanner: the score table's high-score effect. The table shows it when the score just made
// is the set's best; it then takes the place of the table's title, swells in with its star and
// plays the new best's fanfare, once for the life of the table (a table shown again after a menu
// above it closed does not play it twice).
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace twinless {

class NewBestBanner : public Component {
  public:
    // Set in the scene: the line the banner stands in for while it shows (may be empty).
    Ref<Node> replaces;
    float seconds = 0.3f;
    // Off where another part of the results has already rung the fanfare for this game.
    bool fanfare = true;

    bool Played() const { return played; }
    float CurrentScale() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool played = false;
    float time = 1e9f;
};

}  // namespace twinless
