#pragma once
// Switch: a toggle drawn as a pill track with a round knob. Off: the knob at the left end of a
// dim track; on: the knob at the right end of a filled track, a tick beside it. The state shows by
// position and shape as well as colour, never by a label alone. The owner builds the parts and
// says which colours fill the track.
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

namespace twinless {

class Switch : public Component {
  public:
    Ref<Node> knob;  // a child of the track's node, which is twice as wide as high
    Ref<Image> track;
    Ref<Node> mark;   // shown while on
    float inset = 0;  // canvas units between the knob and the track's ends
    Color onColor{1, 1, 1, 1};
    Color offColor{0, 0, 0, 0.35f};

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetColors(Color whenOn, Color whenOff);

  protected:
    void Awake() override { Show(); }

  private:
    void Show();
    bool on = false;
};

}  // namespace twinless
