#include "platform/ui/Switch.h"

namespace twinless {

void Switch::SetOn(bool value) {
    on = value;
    Show();
}

void Switch::SetColors(Color whenOn, Color whenOff) {
    onColor = whenOn;
    offColor = whenOff;
    Show();
}

void Switch::Show() {
    if (Image* image = track.Get()) image->SetColor(on ? onColor : offColor);
    if (Node* m = mark.Get()) m->SetActive(on);
    Node* k = knob.Get();
    if (!k) return;
    // The track is twice as wide as it is high: the knob takes the half at one end.
    const float from = on ? 0.5f : 0.0f;
    k->SetAnchors({from, 0}, {from + 0.5f, 1});
    k->SetOffsetMin({inset, inset});
    k->SetOffsetMax({-inset, -inset});
}

}  // namespace twinless
