#pragma once
// ViewTemplate: a view template as the display information uses it. It is one object per view
// shape: a prototype view, built once under an inactive holder node (never woken, drawn or found),
// which the display information configures in place for each piece with the view's own
// operations. Instantiate builds a fresh copy and gives it the prototype's looks as they are at
// that moment (every image's sprite, colour and material), so a copy keeps the piece it was made
// for while the template moves on to the next piece. Copies of a ViewTemplate value share the
// prototype.
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "presentation/CollectableView.h"

namespace twinless {

class ViewTemplate {
  public:
    ViewTemplate() = default;
    // A template without a prototype: its copies look as the builder makes them (overlays).
    explicit ViewTemplate(Template<CollectableView> builder);
    // Builds the prototype under `holder`, which must be inactive.
    ViewTemplate(Template<CollectableView> builder, Node& holder);

    bool Empty() const { return builder.Empty(); }
    const std::string& Name() const { return builder.Name(); }
    // The prototype, to be configured; an error when the template has none.
    CollectableView& Prototype() const;
    template <class V>
    V& PrototypeAs() const {
        V* view = dynamic_cast<V*>(&Prototype());
        if (!view)
            throw std::logic_error("view template " + Name() +
                                   " is not of the view class asked for");
        return *view;
    }

    // Builds a copy under parent, with the prototype's current looks.
    CollectableView& Instantiate(Node& parent) const;

  private:
    Template<CollectableView> builder;
    Ref<CollectableView> prototype;
};

}  // namespace twinless
