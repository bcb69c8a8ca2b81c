#pragma once
// LocalizedLabel: keeps a label in the player's language and text size. It holds the key of its
// words (none where the label's owner writes them) and its size at normal text, and sets both
// again whenever the text options change, so an open menu and the scene beneath it switch
// language and size at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/l10n/TextOptions.h"
#include "platform/ui/Text.h"

namespace twinless {

class LocalizedLabel : public Component {
  public:
    std::string key;       // "" : the owner writes the words
    float normalSize = 0;  // canvas units at normal text
    float normalSmallest = 0;
    Ref<Text> text;

    void Refresh();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    TextOptions* options = nullptr;
    TextOptionsWatch watch;
};

}  // namespace twinless
