#pragma once
// Shows that a list scrolls: a soft ink shade at each cut edge of its viewport, at the top once the
// list has been scrolled down, at the bottom while more rows lie below.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace twinless {

class ScrollFades : public Component {
  public:
    Ref<ScrollView> scroll;
    Ref<Image> top;
    Ref<Image> bottom;
    // Optional: the images of a hint that more lies below (a chevron on an ink disc), shown with
    // the lower shade.
    std::vector<Ref<Image>> moreBelow;

    void Update() override;
};

// Adds the two shades as the viewport's last children (over the content) and the component. The
// shades' outer corners are rounded to `cornerUnits` (canvas units), the radius of the viewport's
// rounded panel at the viewport's edges, so that no shade shows outside the panel.
ScrollFades& AddScrollFades(ScrollView& scroll, float cornerUnits);
// Makes `hint` (placed by its owner beside the list, not over the words that scroll) a round button
// with a chevron pointing down that shows while more lies below and turns most of a viewport's
// height further when tapped.
void AddMoreBelowHint(ScrollFades& fades, Node& hint);

}  // namespace twinless
