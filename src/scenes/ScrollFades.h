#pragma once
// Shows that a list scrolls: a soft ink shade at each cut edge of its viewport, at the top once the
// list has been scrolled down, at the bottom while more rows lie below.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace twinless {

class ScrollFades : public Component {
  public:
    Ref<ScrollView> scroll;
    Ref<Image> top;
    Ref<Image> bottom;

    void Update() override;
};

// Adds the two shades as the viewport's last children (over the content) and the component. The
// shades' outer corners are rounded to `cornerUnits` (canvas units), the radius of the viewport's
// rounded panel at the viewport's edges, so that no shade shows outside the panel.
void AddScrollFades(ScrollView& scroll, float cornerUnits);

}  // namespace twinless
