#include "presentation/ViewTemplate.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/Image.h"

namespace twinless {

namespace {

// A copy is built by the same builder as the prototype, so the two subtrees have the same shape:
// walking them side by side pairs each image with its counterpart.
void CopyLooks(const Node& from, Node& to) {
    const size_t components = std::min(from.ComponentCount(), to.ComponentCount());
    for (size_t i = 0; i < components; ++i) {
        const auto* source = dynamic_cast<const Image*>(&from.ComponentAt(i));
        auto* target = dynamic_cast<Image*>(&to.ComponentAt(i));
        if (!source || !target) continue;
        target->SetSprite(source->GetSprite());
        target->SetColor(source->GetColor());
        target->SetMaterial(source->GetMaterial());
    }
    const size_t children = std::min(from.ChildCount(), to.ChildCount());
    for (size_t i = 0; i < children; ++i) CopyLooks(from.Child(i), to.Child(i));
}

}  // namespace

ViewTemplate::ViewTemplate(Template<CollectableView> builder) : builder(std::move(builder)) {}

ViewTemplate::ViewTemplate(Template<CollectableView> viewBuilder, Node& holder)
    : builder(std::move(viewBuilder)) {
    if (holder.ActiveInHierarchy())
        throw std::logic_error("view template prototypes need an inactive holder");
    prototype = builder.Instantiate(holder);
}

CollectableView& ViewTemplate::Prototype() const {
    CollectableView* view = prototype.Get();
    if (!view) throw std::logic_error("view template " + Name() + " has no prototype");
    return *view;
}

CollectableView& ViewTemplate::Instantiate(Node& parent) const {
    CollectableView& copy = builder.Instantiate(parent);
    if (CollectableView* view = prototype.Get()) CopyLooks(view->GetNode(), copy.GetNode());
    return copy;
}

}  // namespace twinless
