/*
 * Subscribes to the text options on waking and applies sizes and words again at each change, until
 * destruction drops the watch.
 */
#include "scenes/LocalizedLabel.h"

#include "platform/core/Engine.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"
#include "scenes/TextStyles.h"

namespace twinless {

void LocalizedLabel::Awake() {
    options = watch.Watch(GetEngine(), [this] { Refresh(); });
    // Without options nothing is applied here, and the label keeps the sizes it was built with.
    if (options) Refresh();
}

void LocalizedLabel::OnDestroy() {
    watch.Drop();
    options = nullptr;
}

void LocalizedLabel::Refresh() {
    Text* label = text.Get();
    if (!label) return;
    const bool larger = options && options->LargerText();
    label->SetFontSize(StepUp(normalSize, larger));
    label->SetSmallestSize(StepUp(normalSmallest, larger));
    if (!key.empty()) label->SetText(Texts(GetEngine()).Get(key));
}

}  // namespace twinless
